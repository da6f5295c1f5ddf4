// Green buttons (captions are drawn by the game), the instruction bar's inline icons and the cursor.
#include <array>
#include <cmath>

#include "tools/asset_generator/draw.h"
#include "tools/asset_generator/palette.h"
#include "tools/asset_generator/picture.h"
#include "tools/asset_generator/text.h"

namespace zx::assets {

namespace {

using namespace palette;

// rightMargin leaves the picture's right edge clear: the assistant's button sits 10 pixels past the
// screen's right edge, and its face must still show whole.
void DrawGreenButton(cairo_t* cr, double w, double h, double rightMargin = 3) {
    SoftShadow(cr, 4, 5, w - 5 - rightMargin, h - 9, 20, 3, 0.2);
    // The face starts at x = 3 and ends at w - rightMargin: 201 with margin 14 ends at 187, 163
    // with the default at 160. Below it, 5 pixels stay free for the shadow.
    ButtonFace(cr, 3, 2, w - 3 - rightMargin, h - 7, 22, kButtonGreen);
}

void IconTile(cairo_t* cr, Rgba c) {
    // Leaves a one pixel border on each side of the 32 pixel icon.
    ButtonFace(cr, 1, 1, 30, 30, 7, c);
}

void DrawDummyIcon(cairo_t* cr) {
    IconTile(cr, Hex(0x8C8C8C));
    DrawText(cr, Font{18, true}, "?", 16, 15.5, Align::Centre, Hex(0xFFFFFF));
}

// Draws a tilted ticket with a dashed tear line, and right of it either a star or three text
// lines, as the flag says.
void Ticket(cairo_t* cr, Rgba paper, Rgba ink, bool star) {
    IconTile(cr, Hex(0x6B8FA8));
    cairo_save(cr);
    // With the origin at the tile's centre, the ticket turns around its own middle, about 14
    // degrees anticlockwise.
    cairo_translate(cr, 16, 16);
    cairo_rotate(cr, -0.25);
    FillRoundedRect(cr, -11, -7, 22, 14, 2.5, paper);
    cairo_set_line_width(cr, 1);
    SetColor(cr, ink);
    // The temporary array lives until the call returns, which is enough because cairo keeps its
    // own copy of the dash pattern.
    cairo_set_dash(cr, std::array<double, 2>{1.5, 1.5}.data(), 2, 0);
    cairo_move_to(cr, -4.5, -6);
    cairo_line_to(cr, -4.5, 6);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    if (star) {
        cairo_new_path(cr);
        for (int i = 0; i < 10; ++i) {
            // Ten points 36 degrees apart, starting at the top and alternating between outer
            // radius 5.5 and inner 2.4. The first is (3, -5.5); the shift by 3 centres the star on
            // the part right of the tear line.
            double a = -M_PI / 2 + i * M_PI / 5;
            double r = (i % 2 == 0) ? 5.5 : 2.4;
            double x = 3 + r * std::cos(a), y = r * std::sin(a);
            i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
        SetColor(cr, ink);
        cairo_fill(cr);
    } else {
        for (int i = 0; i < 3; ++i) {
            // The bars start at y = -3.5, -0.5 and 2.5, each 1.5 high.
            FillRoundedRect(cr, -1, -3.5 + i * 3, 9, 1.5, 0.75, ink);
        }
    }
    cairo_restore(cr);
}

void DrawMultiplyIcon(cairo_t* cr) {
    IconTile(cr, kOrange);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, Hex(0xFFFFFF));
    cairo_move_to(cr, 10, 10);
    cairo_line_to(cr, 22, 22);
    cairo_move_to(cr, 22, 10);
    cairo_line_to(cr, 10, 22);
    // Both diagonals are separate sub-paths of one stroke.
    cairo_stroke(cr);
}

void DrawCursor(cairo_t* cr) {
    cairo_new_path(cr);
    // The tip sits at (2, 2), which leaves room for the half of the outline, 0.8 pixels, that
    // falls outside the shape.
    const double pts[][2] = {{2, 2}, {2, 24}, {8, 19}, {12.5, 28.5}, {16.5, 26.5}, {12, 17.5}, {19.5, 17.5}};
    cairo_move_to(cr, pts[0][0], pts[0][1]);
    for (const auto& p : pts) {
        cairo_line_to(cr, p[0], p[1]);
    }
    cairo_close_path(cr);
    SetColor(cr, Hex(0xFFFFFF));
    // Keeps the path for the outline, which is stroked last so that the white fill does not cover
    // its inner half.
    cairo_fill_preserve(cr);
    SetColor(cr, kPlum);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

} // namespace

void AddControlPictures(PictureList& out) {
    // The margin of 14 is for the assistant's button, which runs past the screen edge; the
    // narrower button below uses the default of 3.
    out.push_back({"data/tq/texture/control/bu_green_201x64.png", 201, 64,
                   [](cairo_t* cr) { DrawGreenButton(cr, 201, 64, 14); }});
    out.push_back({"data/tq/texture/5_1/bu_green_163x64.png", 163, 64,
                   [](cairo_t* cr) { DrawGreenButton(cr, 163, 64); }});
    const std::string icons = "data/tq/texture/icon/icon_message/";
    out.push_back({icons + "icon_dummy.png", 32, 32, DrawDummyIcon});
    // The two tickets differ in colours and in the star flag; the lambdas fix these arguments to
    // match the single-parameter draw signature.
    out.push_back({icons + "icon_gokaku_00_0.png", 32, 32,
                   [](cairo_t* cr) { Ticket(cr, Hex(0xFFFFFF), Hex(0x6D656D), false); }});
    out.push_back({icons + "icon_gokaku_00_1.png", 32, 32,
                   [](cairo_t* cr) { Ticket(cr, Hex(0xFFF1C4), Hex(0xD0892A), true); }});
    out.push_back({icons + "icon_keisan_x.png", 32, 32, DrawMultiplyIcon});
    out.push_back({"data/tq/cursor/cursor.png", 32, 32, DrawCursor});
}

} // namespace zx::assets
