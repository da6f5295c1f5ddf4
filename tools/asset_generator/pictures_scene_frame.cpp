// The frame of the mini-game scene: bars, background, emblems, the game's icons and its rules picture.
#include <cmath>
#include <string>
#include <utility>

#include "tools/asset_generator/art.h"
#include "tools/asset_generator/draw.h"
#include "tools/asset_generator/palette.h"
#include "tools/asset_generator/picture.h"
#include "tools/asset_generator/text.h"

namespace zx::assets {

namespace {

using namespace palette;

// Builds the coloured bars, the scene background, two sizes of emblem, the game icon and the rules
// picture. AddSceneFramePictures runs through small tables of tones, colours and sizes, and binds
// each combination to a drawing function by value, so an entry does not depend on loop variables.
// The larger pictures are composed from helpers such as the board, badge and arrow, which take
// their position from the caller. Painting goes from back to front, so the order of calls matters.
struct BarTones {
    const char* name;
    Rgba top, bottom;
};

// The name goes into the file names, and each row yields a top and a bottom picture.
const BarTones kBars[] = {
    {"yellow", kOrangeBarTop, kOrangeBarBottom},
    {"green", kGreenBarTop, kGreenBarBottom},
    {"blue", kBlueBarTop, kBlueBarBottom},
};

// The bands and discs may run past the bar, so everything is clipped to it. The save and restore
// pair is needed because a cairo clip can otherwise only shrink, and it also gives the caller back
// its line width.
void BarTexture(cairo_t* cr, double w, double h, unsigned seed) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    // Faint diagonal bands and soft light.
    cairo_set_line_width(cr, 18);
    // Each band leans right by h over the full height, so the first starts at -h: for h = 80 it
    // runs from (-80, 80) to (0, 0). Starting at 0 would leave the upper left corner bare. One
    // stroke for the whole path keeps the faint alpha even.
    for (double x = -h; x < w + h; x += 48) {
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + h, 0);
    }
    cairo_set_source_rgba(cr, 1, 1, 1, 0.035);
    cairo_stroke(cr);
    SoftDiscs(cr, w, h * 3, 5, seed, Hex(0xFFFFFF), 0.10);
    cairo_restore(cr);
}

void DrawBarTop(cairo_t* cr, const BarTones& t) {
    cairo_rectangle(cr, 0, 0, 640, 80);
    FillPathVertical(cr, 0, 80, t.top, t.bottom);
    BarTexture(cr, 640, 80, 5);
    cairo_rectangle(cr, 0, 0, 640, 1);
    SetColor(cr, WithAlpha(Lighter(t.top, 0.5), 0.6));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 76, 640, 2);
    SetColor(cr, WithAlpha(Lighter(t.top, 0.45), 0.55));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 78, 640, 2);
    SetColor(cr, Darker(t.bottom, 0.35));
    cairo_fill(cr);
}

void DrawBarBottom(cairo_t* cr, const BarTones& t) {
    cairo_rectangle(cr, 0, 0, 640, 39);
    // Starts from the tone the top bar ends with and darkens from there, so the two bars of a set
    // belong together.
    FillPathVertical(cr, 0, 39, t.bottom, Darker(t.bottom, 0.15));
    BarTexture(cr, 640, 39, 9);
    // The top bar's edge mirrored: there the light line comes first and the dark one lies
    // outermost at 78, here the dark one is at 0 and the light one follows. Both dark lines thus
    // face the scene.
    cairo_rectangle(cr, 0, 0, 640, 2);
    SetColor(cr, Darker(t.bottom, 0.35));
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 2, 640, 2);
    SetColor(cr, WithAlpha(Lighter(t.top, 0.45), 0.55));
    cairo_fill(cr);
}

void DrawSceneBackground(cairo_t* cr) {
    Backdrop(cr, 640, 480, Hex(0xEDE8DE), Hex(0xD6CFBF), 23);
    Waves(cr, 418);
    // A quiet dot grid for texture.
    for (int y = 12; y < 480; y += 24) {
        // y / 24 is the row number, and odd rows start half a step earlier: y = 12 begins at x 24,
        // y = 36 at x 12.
        for (int x = (y / 24) % 2 ? 12 : 24; x < 640; x += 24) {
            FillCircle(cr, x, y, 1.2, Hex(0xFFFFFF, 0.35));
        }
    }
}

// The halo every emblem stands on; soft and light, because the age label is written across it.
void DrawEmblemBase(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A unit circle scaled this way becomes an ellipse that stays 1 inside the picture's edge.
    // Scaling by the radii needs both above zero, so w and h must exceed 2.
    cairo_scale(cr, w / 2 - 1, h / 2 - 1);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, w / 2);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.0);
    // Stretch the circular gradient to the ellipse.
    cairo_matrix_t m;
    // A pattern matrix maps drawing coordinates to pattern coordinates, so the stretch is the
    // inverse of what one might expect: y becomes cy + (y - cy) * w / h. For 142 x 103, y = 0 maps
    // to -19.5, which is 71 from the centre, exactly the gradient's radius. The translation keeps
    // the centre in place.
    cairo_matrix_init_translate(&m, 0, cy - cy * w / h);
    cairo_matrix_scale(&m, 1, w / h);
    cairo_pattern_set_matrix(p, &m);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // A thin ring of dots.
    const int dots = w > 100 ? 36 : 18;
    for (int i = 0; i < dots; ++i) {
        double a = 2 * M_PI * i / dots;
        // The dots follow an ellipse at 0.4 of the width and height. Their radius is 1.29 at width
        // 142; at width 51 it would be 0.46, so the lower limit of 0.6 applies.
        FillCircle(cr, cx + (w / 2 - w * 0.1) * std::cos(a), cy + (h / 2 - h * 0.1) * std::sin(a),
                   std::max(0.6, w / 110), WithAlpha(kPlum, 0.22));
    }
}

void DrawEmblemFor(cairo_t* cr, double w, double h, Rgba colour) {
    Emblem(cr, w / 2, h * 0.52, w * 0.58, colour);
}

// The order-memory game's icon: tokens on a board, one covered.
void DrawGameIcon(cairo_t* cr, double size) {
    cairo_save(cr);
    // All coordinates below belong to a 52-unit design. At size 36 they shrink by about 0.69, so
    // both icon sizes share one layout.
    cairo_scale(cr, size / 52.0, size / 52.0);
    ButtonFace(cr, 1, 1, 50, 50, 11, Hex(0x3D83C6));
    FillRoundedRect(cr, 6, 6, 40, 38, 7, Hex(0xFFFFFF, 0.9));
    NumberToken(cr, 17, 17, 8, 1, kPieces[0]);
    NumberToken(cr, 35, 33, 8, 2, kPieces[2]);
    CoverToken(cr, 35, 17, 8, true);
    CoverToken(cr, 17, 33, 8, false);
    cairo_restore(cr);
}

void StepBadge(cairo_t* cr, double cx, double cy, int n) {
    FillCircle(cr, cx, cy, 13, kBlue);
    DrawText(cr, Font{15, true}, std::to_string(n), cx, cy, Align::Centre, Hex(0xFFFFFF));
}

void MiniBoard(cairo_t* cr, double x, double y, double cell, int cols, int rows) {
    SoftShadow(cr, x, y, cell * cols, cell * rows, 8, 3, 0.15);
    FillRoundedRect(cr, x, y, cell * cols, cell * rows, 8, Hex(0xFBF8F1));
    cairo_set_line_width(cr, 1);
    SetColor(cr, Hex(0xD3C9B6));
    // Starting at 1 and stopping before cols draws the inner lines alone: five columns give four.
    // The 0.5 centres each line on a pixel when the cell edges are whole numbers.
    for (int i = 1; i < cols; ++i) {
        cairo_move_to(cr, x + i * cell + 0.5, y + 4);
        cairo_line_to(cr, x + i * cell + 0.5, y + rows * cell - 4);
    }
    for (int j = 1; j < rows; ++j) {
        cairo_move_to(cr, x + 4, y + j * cell + 0.5);
        cairo_line_to(cr, x + cols * cell - 4, y + j * cell + 0.5);
    }
    cairo_stroke(cr);
}

void Arrow(cairo_t* cr, double x0, double y0, double cx, double cy, double x1, double y1, Rgba c) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    // Both control points are the same, so the curve is pulled towards (cx, cy) and arrives at its
    // end along the line from there.
    cairo_curve_to(cr, cx, cy, cx, cy, x1, y1);
    SetColor(cr, c);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The head takes its direction from the control point, not the start, to match the curve's
    // final direction.
    double a = std::atan2(y1 - cy, x1 - cx);
    // The tip lies 2 beyond the end and the back corners 9 behind it, 0.5 radians to either side.
    // For an arrow pointing right the corners are about 7.9 back and 4.3 up and down.
    cairo_move_to(cr, x1 + 2 * std::cos(a), y1 + 2 * std::sin(a));
    cairo_line_to(cr, x1 - 9 * std::cos(a - 0.5), y1 - 9 * std::sin(a - 0.5));
    cairo_line_to(cr, x1 - 9 * std::cos(a + 0.5), y1 - 9 * std::sin(a + 0.5));
    cairo_close_path(cr);
    cairo_fill(cr);
}

void DrawHelpPicture(cairo_t* cr) {
    Backdrop(cr, 640, 361, Hex(0xE9E4D9), Hex(0xDCD6C8), 31);

    constexpr double kCell = 34, kLeft = 50, kTop1 = 24, kTop2 = 142;
    auto at = [&](double top, int col, int row) {
        // Gives the centre of a cell, not its corner: column 3, row 0 on the first board is (169,
        // 41).
        return std::pair{kLeft + kCell * col + kCell / 2, top + kCell * row + kCell / 2};
    };
    // Column and row of the numbers 1 to 4. Both boards read this table, so the covers lie where
    // the numbers were; entries must stay within 5 columns and 3 rows.
    const int cells[4][2] = {{0, 0}, {3, 0}, {2, 2}, {4, 1}};

    // Step 1: remember where the numbers are.
    StepBadge(cr, 28, kTop1 + 12, 1);
    MiniBoard(cr, kLeft, kTop1, kCell, 5, 3);
    for (int i = 0; i < 4; ++i) {
        auto [x, y] = at(kTop1, cells[i][0], cells[i][1]);
        NumberToken(cr, x, y, 13.5, i + 1, kPieces[i]);
    }

    // Step 2: the covers move; follow them, then click in order.
    StepBadge(cr, 28, kTop2 + 12, 2);
    MiniBoard(cr, kLeft, kTop2, kCell, 5, 3);
    for (int i = 0; i < 4; ++i) {
        auto [x, y] = at(kTop2, cells[i][0], cells[i][1]);
        CoverToken(cr, x, y, 13.5, false);
    }
    {
        auto [x0, y0] = at(kTop2, 0, 0);
        auto [x1, y1] = at(kTop2, 1, 2);
        // Both arrows lead to empty cells. The offsets start this one 16 below the cover's centre,
        // clear of its 13.5 radius, and end it 15 short of the target's centre.
        Arrow(cr, x0, y0 + 16, x0 - 4, y1, x1 - 15, y1, kCoral);
        auto [x2, y2] = at(kTop2, 3, 0);
        auto [x3, y3] = at(kTop2, 3, 1);
        Arrow(cr, x2 + 12, y2 + 10, x2 + 20, y3 - 6, x3 + 14, y3 + 2, kCoral);
    }

    // The light boxes the two rule texts are written in.
    for (const auto& box : {std::pair{28.0, 104.0}, std::pair{136.0, 114.0}}) {
        // first is the top edge and second the height, so the boxes span 28 to 132 and 136 to 250.
        // They start at x 266, clear of the boards, which end at 220.
        SoftShadow(cr, 266, box.first, 358, box.second, 12, 4, 0.12);
        FillRoundedRect(cr, 266, box.first, 358, box.second, 12, Hex(0xFFFFFF, 0.96));
        RoundedRectPath(cr, 266.5, box.first + 0.5, 357, box.second - 1, 12);
        SetColor(cr, WithAlpha(kBlue, 0.3));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // The accent stops 12 short of the top and bottom, the same as the corner radius, so it
        // does not stick out of the rounded corners.
        FillRoundedRect(cr, 266, box.first + 12, 5, box.second - 24, 2.5, WithAlpha(kBlue, 0.7));
    }

    // The order to click in, along the bottom.
    FillRoundedRect(cr, 20, 268, 400, 62, 31, Hex(0xFFFFFF, 0.7));
    for (int i = 0; i < 5; ++i) {
        double cx = 52 + i * 84;
        NumberToken(cr, cx, 299, 20, i + 1, kPieces[i]);
        if (i < 4) {
            // The arrow fits between tokens 84 apart: it starts 8 past this token's edge, and its
            // tip at cx + 57 stops 7 before the next one.
            cairo_move_to(cr, cx + 28, 299);
            cairo_line_to(cr, cx + 50, 299);
            SetColor(cr, Hex(0x9A8F80));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            cairo_move_to(cr, cx + 57, 299);
            cairo_line_to(cr, cx + 48, 293);
            cairo_line_to(cr, cx + 48, 305);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
    }
}

} // namespace

void AddSceneFramePictures(PictureList& out) {
    for (const BarTones& t : kBars) {
        // The std::string wrapper is required, since two plain character pointers cannot be added.
        out.push_back({std::string("data/tq/texture/bar/bg_img_") + t.name + "_top.png", 640, 80,
                       [t](cairo_t* cr) { DrawBarTop(cr, t); }});
        out.push_back({std::string("data/tq/texture/bar/bg_img_") + t.name + "_bottom.png", 640, 39,
                       [t](cairo_t* cr) { DrawBarBottom(cr, t); }});
    }
    out.push_back({"data/tq/texture/bg/bg_000.png", 640, 480, DrawSceneBackground});

    // The position here becomes the number in the file name, so reordering the colours would swap
    // the pictures behind zentho0, zentho1 and zentho2.
    const Rgba categories[] = {kOrange, kGreen, kBlue};
    struct Size {
        const char* folder;
        int w, h;
    };
    for (Size s : {Size{"zentho_142x103", 142, 103}, Size{"zentho_51x38", 51, 38}}) {
        std::string dir = std::string("data/tq/texture/icon/") + s.folder + "/";
        // The whole-number sizes turn into doubles in the call, so halving 103 inside gives 51.5
        // rather than 51.
        out.push_back({dir + "zenthobase.png", s.w, s.h, [s](cairo_t* cr) { DrawEmblemBase(cr, s.w, s.h); }});
        for (int k = 0; k < 3; ++k) {
            Rgba c = categories[k];
            out.push_back({dir + "zentho" + std::to_string(k) + ".png", s.w, s.h,
                           [s, c](cairo_t* cr) { DrawEmblemFor(cr, s.w, s.h, c); }});
        }
    }
    // The size is stated twice, for the picture and for the drawing scale, and both must change
    // together.
    out.push_back({"data/tq/texture/icon/minigame_52x52/pic_mekakushi.png", 52, 52,
                   [](cairo_t* cr) { DrawGameIcon(cr, 52); }});
    out.push_back({"data/tq/texture/icon/minigame_36x36/pic_mekakushi.png", 36, 36,
                   [](cairo_t* cr) { DrawGameIcon(cr, 36); }});
    out.push_back({"data/tq/old/MiniGame/help/game_help_mekakushi.png", 640, 361, DrawHelpPicture});
}

} // namespace zx::assets
