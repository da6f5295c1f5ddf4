/*
 * Provides the basic fills, shadows, button faces and seeded discs from which pictures are
 * composed. The path helpers only add outlines; the fill helpers paint the current path and clear
 * it, so a shape needed twice must be built twice. Random numbers come from a small generator of
 * its own, which makes the output depend on the seed alone.
 */
#include "tools/asset_generator/draw.h"

#include <algorithm>
#include <cmath>

namespace zx::assets {

void SetColor(cairo_t* cr, Rgba c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // Half the shorter side is the limit, so the corner arcs cannot overlap: 20 x 10 with radius 8
    // gets 5.
    double r = std::min({radius, w / 2, h / 2});
    // Starts without a current point, so no line runs in from an earlier shape. Cairo itself joins
    // the four arcs with the straight sides.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void FillRoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba c) {
    RoundedRectPath(cr, x, y, w, h, radius);
    SetColor(cr, c);
    cairo_fill(cr);
}

void FillCircle(cairo_t* cr, double cx, double cy, double radius, Rgba c) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    SetColor(cr, c);
    cairo_fill(cr);
}

// y0 and y1 are canvas positions, not bounds of the path; beyond them the end colours continue.
void FillPathVertical(cairo_t* cr, double y0, double y1, Rgba top, Rgba bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void FillPathRadial(cairo_t* cr, double cx, double cy, double radius, Rgba inner, Rgba outer) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double spread,
                double alpha) {
    // Spread 6 with alpha 0.3 gives six layers of 0.05, the largest first. They overlap towards
    // the middle, so the shadow is densest near the rectangle and fades outwards. A spread below 2
    // gives a single layer.
    const int layers = std::max(1, static_cast<int>(spread));
    for (int i = layers; i >= 1; --i) {
        double grow = spread * i / layers;
        RoundedRectPath(cr, x - grow, y - grow, w + 2 * grow, h + 2 * grow, radius + grow);
        cairo_set_source_rgba(cr, 0.1, 0.06, 0.1, alpha / layers);
        cairo_fill(cr);
    }
}

void ButtonFace(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba base) {
    RoundedRectPath(cr, x, y, w, h, radius);
    SetColor(cr, Darker(base, 0.35));
    cairo_fill(cr);
    // Inset by 1.5 px at the top and sides but 3 px at the bottom, which leaves the dark rim
    // thicker below.
    RoundedRectPath(cr, x + 1.5, y + 1.5, w - 3, h - 4.5, radius - 1.5);
    FillPathVertical(cr, y, y + h, Lighter(base, 0.22), Darker(base, 0.08));
    // Light upper half for a gentle sheen.
    cairo_save(cr);
    // The fill above cleared the path, so the face is built again as a clip that holds the sheen
    // inside it. The restore lifts the clip.
    RoundedRectPath(cr, x + 1.5, y + 1.5, w - 3, h - 4.5, radius - 1.5);
    cairo_clip(cr);
    RoundedRectPath(cr, x + 3, y + 2.5, w - 6, (h - 4) * 0.48, radius - 3);
    FillPathVertical(cr, y, y + h * 0.5, WithAlpha(Hex(0xFFFFFF), 0.32), WithAlpha(Hex(0xFFFFFF), 0.06));
    cairo_restore(cr);
}

void SoftDiscs(cairo_t* cr, double w, double h, int count, std::uint32_t seed, Rgba tint, double maxAlpha) {
    Random rnd(seed);
    for (int i = 0; i < count; ++i) {
        // The order of these four draws fixes the picture; an added or moved draw changes the
        // discs for every seed. Centres may lie up to 10% outside the area.
        double cx = rnd.Uniform(-0.1 * w, 1.1 * w);
        double cy = rnd.Uniform(-0.1 * h, 1.1 * h);
        double r = rnd.Uniform(0.06, 0.22) * std::max(w, h);
        double a = rnd.Uniform(0.35, 1.0) * maxAlpha;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        FillPathRadial(cr, cx, cy, r, WithAlpha(tint, a), WithAlpha(tint, 0));
    }
}

std::uint32_t Random::Next() {
    // xorshift32
    state_ ^= state_ << 13;
    // Zero would stay zero through all three steps, which is why the constructor replaces a seed
    // of 0 with 1.
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

double Random::Uniform(double lo, double hi) {
    // Keeps the upper 24 bits and divides by 2^24, so the fraction is at most 16777215 / 16777216
    // and stays below 1.
    return lo + (hi - lo) * ((Next() >> 8) / 16777216.0);
}

} // namespace zx::assets
