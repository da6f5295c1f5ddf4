/*
 * Draws the motifs that screens share, as vector shapes into whatever cairo context the caller
 * passes. Sizes follow from a centre and a size or radius, except in the waves, which are fixed to
 * a 640 x 480 screen. Shapes are painted back to front, shadow and rim before face and face before
 * details, so the order of calls decides what stays visible. Colours are mostly lighter or darker
 * mixes of one base colour. The functions leave their last source, and in places line width and
 * cap, set on the context.
 */
#include "tools/asset_generator/art.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "tools/asset_generator/draw.h"
#include "tools/asset_generator/palette.h"
#include "tools/asset_generator/text.h"

namespace zx::assets {

namespace {

// A brain seen from the left: frontal lobe to the left, the cerebellum and stem under the back.
void BrainPath(cairo_t* cr, double cx, double cy, double s) {
    // Maps the outline's own coordinates, about -0.5 to 0.5 around the centre, to the canvas. With
    // cx = 50 and s = 100 the x of -0.44 lands on 6.
    auto P = [&](double x, double y) { return std::pair{cx + x * s, cy + y * s}; };
    auto M = [&](double x, double y) {
        auto [px, py] = P(x, y);
        cairo_move_to(cr, px, py);
    };
    auto C = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
        auto [a1, b1] = P(x1, y1);
        auto [a2, b2] = P(x2, y2);
        auto [a3, b3] = P(x3, y3);
        cairo_curve_to(cr, a1, b1, a2, b2, a3, b3);
    };
    // Drops any earlier path and leaves the new outline as the current path; the caller chooses
    // how to fill it.
    cairo_new_path(cr);
    M(-0.44, 0.06);
    C(-0.5, -0.16, -0.36, -0.36, -0.12, -0.38);
    C(0.02, -0.44, 0.2, -0.4, 0.32, -0.28);
    C(0.46, -0.18, 0.5, 0.02, 0.4, 0.14);
    C(0.3, 0.22, 0.14, 0.2, 0.04, 0.18);
    C(-0.06, 0.28, -0.24, 0.28, -0.3, 0.2);
    // Ends exactly on the starting point, so closing the path adds no visible edge.
    C(-0.4, 0.18, -0.44, 0.12, -0.44, 0.06);
    cairo_close_path(cr);
}

// Strokes one cubic curve. k must hold eight numbers, the x, y pairs of start, two control points
// and end, in the same coordinates as BrainPath. Colour, line width and cap are whatever the
// caller has set.
void Fold(cairo_t* cr, double cx, double cy, double s, std::initializer_list<double> k) {
    const double* v = k.begin();
    cairo_new_path(cr);
    cairo_move_to(cr, cx + v[0] * s, cy + v[1] * s);
    cairo_curve_to(cr, cx + v[2] * s, cy + v[3] * s, cx + v[4] * s, cy + v[5] * s, cx + v[6] * s,
                   cy + v[7] * s);
    cairo_stroke(cr);
}

} // namespace

// Layers run from the stem and cerebellum through the brain's shadow and body to the folds and the
// highlight. RoundedRectPath appends to the current path, so the path has to be empty on entry.
void Emblem(cairo_t* cr, double cx, double cy, double size, Rgba colour) {
    const double s = size;
    // Everything below uses this raised centre, so the parts stay aligned with each other.
    cy -= s * 0.02;
    const Rgba dark = Darker(colour, 0.3);
    // Stem and cerebellum behind the brain.
    RoundedRectPath(cr, cx + 0.1 * s, cy + 0.12 * s, 0.1 * s, 0.24 * s, 0.05 * s);
    SetColor(cr, dark);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, cx + 0.27 * s, cy + 0.2 * s);
    // A unit circle under this scale becomes an ellipse with half-axes 0.16 s and 0.1 s. The path
    // keeps its shape after the restore, and the fill then runs in normal coordinates.
    cairo_scale(cr, 0.16 * s, 0.1 * s);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColor(cr, Darker(colour, 0.15));
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The lower limit keeps the lines visible on small emblems: at s = 20 the product is 0.5, so
    // 0.8 is used.
    cairo_set_line_width(cr, std::max(0.8, s * 0.025));
    SetColor(cr, WithAlpha(Lighter(colour, 0.6), 0.8 * colour.a));
    Fold(cr, cx, cy, s, {0.16, 0.2, 0.22, 0.18, 0.32, 0.18, 0.4, 0.2});
    Fold(cr, cx, cy, s, {0.2, 0.25, 0.26, 0.24, 0.32, 0.24, 0.38, 0.26});

    // The same outline, 2.5% of the size lower, shows as a thin shadow below the body drawn over
    // it.
    BrainPath(cr, cx, cy + s * 0.025, s);
    SetColor(cr, WithAlpha(Darker(colour, 0.5), 0.3 * colour.a));
    cairo_fill(cr);
    BrainPath(cr, cx, cy, s);
    FillPathVertical(cr, cy - s * 0.4, cy + s * 0.28, Lighter(colour, 0.3), Darker(colour, 0.05));

    // Folds: the central and lateral fissures and a few turns of the surface.
    cairo_set_line_width(cr, std::max(1.0, s * 0.04));
    SetColor(cr, WithAlpha(Lighter(colour, 0.8), 0.95 * colour.a));
    Fold(cr, cx, cy, s, {0.04, -0.39, -0.04, -0.22, 0.08, -0.1, 0.02, 0.06});
    Fold(cr, cx, cy, s, {-0.3, 0.1, -0.16, 0.02, 0.04, 0.1, 0.26, 0.04});
    Fold(cr, cx, cy, s, {-0.34, -0.16, -0.24, -0.28, -0.12, -0.18, -0.16, -0.06});
    Fold(cr, cx, cy, s, {0.18, -0.32, 0.14, -0.18, 0.26, -0.12, 0.38, -0.14});
    Fold(cr, cx, cy, s, {-0.22, 0.18, -0.12, 0.14, -0.04, 0.2, 0.06, 0.16});
    // Highlight.
    FillCircle(cr, cx - s * 0.22, cy - s * 0.24, s * 0.035, WithAlpha(Hex(0xFFFFFF), 0.6 * colour.a));
}

void NumberToken(cairo_t* cr, double cx, double cy, double radius, int number, Rgba colour) {
    FillCircle(cr, cx, cy + radius * 0.07, radius, WithAlpha(Darker(colour, 0.5), 0.45));
    FillCircle(cr, cx, cy, radius, Darker(colour, 0.2));
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius * 0.92, 0, 2 * M_PI);
    // The gradient starts up and left of the centre, as if lit from there. The far rim is about
    // 0.92 + 0.46 = 1.38 radii from that point, so a reach of 1.4 lets the tone run nearly to the
    // full base colour.
    FillPathRadial(cr, cx - radius * 0.3, cy - radius * 0.35, radius * 1.4, Lighter(colour, 0.35), colour);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius * 0.7, 0, 2 * M_PI);
    SetColor(cr, WithAlpha(Hex(0xFFFFFF), 0.92));
    cairo_fill(cr);
    // The font size depends on the radius alone; the number of digits does not shrink it.
    Font font{radius * 1.05, true};
    DrawText(cr, font, std::to_string(number), cx, cy, Align::Centre, Darker(colour, 0.25));
}

void CoverToken(cairo_t* cr, double cx, double cy, double radius, bool question) {
    const Rgba base = question ? Hex(0x6B8FA8) : Hex(0x5A3B5B);
    FillCircle(cr, cx, cy + radius * 0.07, radius, WithAlpha(Darker(base, 0.5), 0.45));
    FillCircle(cr, cx, cy, radius, Darker(base, 0.25));
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius * 0.92, 0, 2 * M_PI);
    FillPathRadial(cr, cx - radius * 0.3, cy - radius * 0.35, radius * 1.4, Lighter(base, 0.3), base);
    if (question) {
        Font font{radius * 1.15, true};
        DrawOutlinedText(cr, font, "?", cx, cy, Align::Centre, Hex(0xFFFFFF), Darker(base, 0.3),
                         radius * 0.05);
        // The question face ends here; the star and the dots belong to the other face.
        return;
    }
    // A five-pointed star.
    cairo_new_path(cr);
    // Ten corners, 36 degrees apart, alternate between the outer and the inner radius. The first
    // sits at -90 degrees, which is straight up because y grows downwards.
    for (int i = 0; i < 10; ++i) {
        double a = -M_PI / 2 + i * M_PI / 5;
        double r = (i % 2 == 0) ? radius * 0.5 : radius * 0.22;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    SetColor(cr, palette::kGold);
    cairo_fill(cr);
    // Ring of dots around the edge.
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        FillCircle(cr, cx + radius * 0.74 * std::cos(a), cy + radius * 0.74 * std::sin(a), radius * 0.045,
                   WithAlpha(Hex(0xFFFFFF), 0.5));
    }
}

// Soft light rays around the emblem, fading outwards.
void Sunburst(cairo_t* cr, double cx, double cy, double radius) {
    // The rays go to a separate layer first, so that the fade can be applied to all of them at
    // once.
    cairo_push_group(cr);
    for (int i = 0; i < 24; ++i) {
        // Each ray starts 15 degrees after the last and is 7.5 degrees wide, leaving gaps of equal
        // width.
        const double a0 = 2 * M_PI * i / 24, a1 = a0 + M_PI / 24;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + radius * std::cos(a0), cy + radius * std::sin(a0));
        cairo_line_to(cr, cx + radius * std::cos(a1), cy + radius * std::sin(a1));
        cairo_close_path(cr);
    }
    SetColor(cr, Hex(0xFFFFFF, 0.5));
    cairo_fill(cr);
    cairo_pattern_t* rays = cairo_pop_group(cr);
    cairo_pattern_t* fade = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    // A mask uses only the alpha of its pattern, so the black does not show. At the centre the
    // rays reach 0.5 * 0.5 = 0.25 opacity, falling to 0 at the radius.
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0.5);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0.0);
    cairo_set_source(cr, rays);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
    cairo_pattern_destroy(rays);
}

void Waves(cairo_t* cr, double top) {
    const struct {
        double base, amp, phase;
        Rgba c;
    } waves[] = {{top, 14, 0.6, Hex(0x9CC9C4, 0.35)}, {top + 24, 10, 2.2, Hex(0x7FB3AE, 0.3)}};
    for (const auto& w : waves) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 480);
        // One full sine period spans the width, sampled every 8 px. The first wave crests at y =
        // top - 14, near x = 99; the area below is closed along the bottom edge.
        for (int x = 0; x <= 640; x += 8) {
            cairo_line_to(cr, x, w.base - w.amp * std::sin(x / 640.0 * 2 * M_PI + w.phase));
        }
        cairo_line_to(cr, 640, 480);
        cairo_close_path(cr);
        SetColor(cr, w.c);
        cairo_fill(cr);
    }
}

void Backdrop(cairo_t* cr, double w, double h, Rgba top, Rgba bottom, unsigned seed) {
    cairo_rectangle(cr, 0, 0, w, h);
    FillPathVertical(cr, 0, h, top, bottom);
    SoftDiscs(cr, w, h, 14, seed, Hex(0xFFFFFF), 0.35);
    // A second seed derived from the first gives the darker discs other places than the light
    // ones: seed 5 leads to 38.
    SoftDiscs(cr, w, h, 6, seed * 7 + 3, Darker(bottom, 0.2), 0.12);
}

} // namespace zx::assets
