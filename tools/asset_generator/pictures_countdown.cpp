// Count-down: the ring sheet (5 x 3 cells of 100 x 100, cell 0 empty, cell 14 closed) and the digits.
#include <cmath>
#include <string>

#include "tools/asset_generator/draw.h"
#include "tools/asset_generator/palette.h"
#include "tools/asset_generator/picture.h"
#include "tools/asset_generator/text.h"

namespace zx::assets {

namespace {

using namespace palette;

// Registers one sheet with every ring frame and a separate picture for each of the digits 3, 2 and
// 1. AddCountdownPictures appends a path, a size and a drawing callback per picture. The frame
// count drives both the loop over the cells and the angle step of the ring, so changing it also
// means checking the 500 x 300 sheet and its five columns.
constexpr int kRingFrames = 15;
constexpr double kRingRadius = 43;

void RingCell(cairo_t* cr, double cx, double cy, int frame) {
    if (frame == 0) {
        return;
    }
    // A faint track shows the whole circle the ring is closing on.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, kRingRadius, 0, 2 * M_PI);
    cairo_set_line_width(cr, 8);
    SetColor(cr, WithAlpha(kBlue, 0.18));
    cairo_stroke(cr);
    const double start = -M_PI / 2;
    // Dividing by 14 rather than 15 lets the last frame close: frame 7 ends at pi/2, the bottom,
    // and frame 14 makes a full turn.
    const double end = start + 2 * M_PI * frame / (kRingFrames - 1);
    cairo_set_line_cap(cr, frame == kRingFrames - 1 ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_ROUND);
    // White halo so the ring reads on any background.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, kRingRadius, start, end);
    // 13 against the ring's 8 leaves 2.5 of white on each side. The outer edge lies at 43 + 6.5 =
    // 49.5, just inside the 50 of a half cell.
    cairo_set_line_width(cr, 13);
    SetColor(cr, Hex(0xFFFFFF, 0.85));
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, kRingRadius, start, end);
    cairo_set_line_width(cr, 8);
    cairo_pattern_t* p = cairo_pattern_create_linear(cx, cy - kRingRadius, cx, cy + kRingRadius);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.25, 0.62, 0.70);
    cairo_pattern_add_color_stop_rgb(p, 1, kBlue.r, kBlue.g, kBlue.b);
    cairo_set_source(cr, p);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
}

void DrawRingSheet(cairo_t* cr) {
    for (int f = 0; f < kRingFrames; ++f) {
        // Cells fill row by row, using integer division: frame 7 has its centre at x 250, y 150.
        RingCell(cr, 100 * (f % 5) + 50, 100 * (f / 5) + 50, f);
    }
}

void DrawDigit(cairo_t* cr, int digit) {
    FillCircle(cr, 50, 52, 35, Hex(0x000000, 0.12));
    cairo_new_path(cr);
    cairo_arc(cr, 50, 50, 35, 0, 2 * M_PI);
    FillPathRadial(cr, 42, 40, 48, Hex(0xFFFFFF), Hex(0xE7EEF0));
    DrawText(cr, Font{58, true}, std::to_string(digit), 50, 50, Align::Centre, kPlum);
}

} // namespace

void AddCountdownPictures(PictureList& out) {
    out.push_back({"data/tq/texture/6_3/game_djs_round.png", 500, 300, DrawRingSheet});
    for (int d : {3, 2, 1}) {
        out.push_back({"data/tq/texture/6_3/game_djs_" + std::to_string(d) + ".png", 100, 100,
                       [d](cairo_t* cr) { DrawDigit(cr, d); }});
    }
}

} // namespace zx::assets
