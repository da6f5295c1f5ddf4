#include "tools/asset_generator/art.h"

#include <cmath>
#include <string>

#include "tools/asset_generator/draw.h"
#include "tools/asset_generator/palette.h"
#include "tools/asset_generator/text.h"

namespace zx::assets {

namespace {

void BrainPath(cairo_t* cr, double cx, double cy, double s) {
    // Four bumps on top, a flatter base: the silhouette of a brain seen from the side.
    const double r = s * 0.2;
    cairo_new_path(cr);
    cairo_arc(cr, cx - s * 0.28, cy - s * 0.02, r * 1.05, M_PI * 0.5, M_PI * 1.45);
    cairo_arc(cr, cx - s * 0.12, cy - s * 0.2, r, M_PI * 1.05, M_PI * 1.8);
    cairo_arc(cr, cx + s * 0.1, cy - s * 0.2, r, M_PI * 1.2, M_PI * 1.95);
    cairo_arc(cr, cx + s * 0.28, cy - s * 0.02, r * 1.05, M_PI * 1.55, M_PI * 2.5);
    cairo_arc(cr, cx + s * 0.05, cy + s * 0.12, r * 1.1, M_PI * 0.1, M_PI * 0.75);
    cairo_arc(cr, cx - s * 0.16, cy + s * 0.14, r * 0.9, M_PI * 0.2, M_PI * 0.9);
    cairo_close_path(cr);
}

} // namespace

void Emblem(cairo_t* cr, double cx, double cy, double size, Rgba colour) {
    const double s = size;
    BrainPath(cr, cx, cy + s * 0.03, s);
    SetColor(cr, WithAlpha(Darker(colour, 0.45), 0.35 * colour.a));
    cairo_fill(cr);
    BrainPath(cr, cx, cy, s);
    FillPathVertical(cr, cy - s * 0.4, cy + s * 0.35, Lighter(colour, 0.25), Darker(colour, 0.12));
    // Fold lines.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, std::max(1.0, s * 0.045));
    SetColor(cr, WithAlpha(Lighter(colour, 0.75), 0.9 * colour.a));
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.02, cy - s * 0.3);
    cairo_curve_to(cr, cx - s * 0.12, cy - s * 0.14, cx + s * 0.1, cy - s * 0.06, cx - s * 0.02,
                   cy + s * 0.12);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.34, cy + s * 0.02);
    cairo_curve_to(cr, cx - s * 0.24, cy - s * 0.06, cx - s * 0.18, cy + s * 0.06, cx - s * 0.1,
                   cy - s * 0.02);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + s * 0.34, cy + s * 0.02);
    cairo_curve_to(cr, cx + s * 0.26, cy - s * 0.08, cx + s * 0.18, cy + s * 0.04, cx + s * 0.1,
                   cy - s * 0.06);
    cairo_stroke(cr);
    // Highlight.
    FillCircle(cr, cx - s * 0.16, cy - s * 0.2, s * 0.05, WithAlpha(Hex(0xFFFFFF), 0.55 * colour.a));
}

void NumberToken(cairo_t* cr, double cx, double cy, double radius, int number, Rgba colour) {
    FillCircle(cr, cx, cy + radius * 0.07, radius, WithAlpha(Darker(colour, 0.5), 0.45));
    FillCircle(cr, cx, cy, radius, Darker(colour, 0.2));
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius * 0.92, 0, 2 * M_PI);
    FillPathRadial(cr, cx - radius * 0.3, cy - radius * 0.35, radius * 1.4, Lighter(colour, 0.35), colour);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius * 0.7, 0, 2 * M_PI);
    SetColor(cr, WithAlpha(Hex(0xFFFFFF), 0.92));
    cairo_fill(cr);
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
        return;
    }
    // A five-pointed star.
    cairo_new_path(cr);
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

void Backdrop(cairo_t* cr, double w, double h, Rgba top, Rgba bottom, unsigned seed) {
    cairo_rectangle(cr, 0, 0, w, h);
    FillPathVertical(cr, 0, h, top, bottom);
    SoftDiscs(cr, w, h, 14, seed, Hex(0xFFFFFF), 0.35);
    SoftDiscs(cr, w, h, 6, seed * 7 + 3, Darker(bottom, 0.2), 0.12);
}

} // namespace zx::assets
