// Title screen: background with the instruction box, the five language buttons and the start button.
#include <cmath>
#include <string>

#include "tools/asset_generator/art.h"
#include "tools/asset_generator/draw.h"
#include "tools/asset_generator/palette.h"
#include "tools/asset_generator/picture.h"
#include "tools/asset_generator/text.h"

namespace zx::assets {

namespace {

using namespace palette;

// Paints the title screen and registers it together with five language buttons and the start
// button. The background is built from back to front: backdrop, floating tokens, name, then the
// instruction box, so moving a call changes what covers what. The buttons are pictures of their
// own and are not painted into the background; the language buttons share one function that
// differs by its label.
void DrawTitleBackground(cairo_t* cr) {
    Backdrop(cr, 640, 480, Hex(0xCBE3E6), Hex(0xE6DFD0), 11);
    Sunburst(cr, 320, 80, 420);
    Waves(cr, 408);

    // Floating tokens of the game around the name.
    const struct {
        double x, y, r;
        int n;
    } tokens[] = {{70, 78, 26, 1}, {570, 64, 22, 2}, {574, 222, 26, 3}, {72, 222, 20, 4}, {606, 140, 16, 5}};
    for (const auto& t : tokens) {
        // The number also selects the colour, at index n - 1, so n has to start at 1.
        NumberToken(cr, t.x, t.y, t.r, t.n, WithAlpha(kPieces[t.n - 1], 1.0));
    }
    CoverToken(cr, 34, 150, 16, false);
    CoverToken(cr, 470, 86, 18, true);

    Emblem(cr, 320, 70, 96, kBlue);
    DrawOutlinedText(cr, Font{76, true}, "Zenthorix", 320, 158, Align::Centre, kPlum, Hex(0xFFFFFF), 5);
    DrawText(cr, Font{20, false}, "Mental exercise for every day", 320, 210, Align::Centre, Hex(0x4E5E66));
    FillRoundedRect(cr, 270, 232, 100, 22, 11, WithAlpha(kTeal, 0.9));
    DrawText(cr, Font{13, true}, "DEMO", 320, 243, Align::Centre, Hex(0xFFFFFF));

    DrawText(cr, Font{11, false}, "© Pebblewick Games", 632, 470, Align::Right, Hex(0x7A7268));

    // The instruction box the language buttons sit in.
    SoftShadow(cr, 28, 272, 584, 104, 16, 6, 0.18);
    FillRoundedRect(cr, 28, 272, 584, 104, 16, Hex(0xFFFFFF, 0.94));
    RoundedRectPath(cr, 28, 272, 584, 104, 16);
    // The same shape a second time, clear at the top and tinted at the bottom. The nearly solid
    // white beneath keeps the backdrop from disturbing the text.
    FillPathVertical(cr, 272, 376, Hex(0xFFFFFF, 0.0), Hex(0xE9F1F1, 0.9));
    RoundedRectPath(cr, 28.5, 272.5, 583, 103, 16);
    SetColor(cr, WithAlpha(kBlue, 0.35));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // Heading tab.
    FillRoundedRect(cr, 40, 281, 560, 32, 10, WithAlpha(kBlue, 0.12));
    // The headings follow the same language order as the button codes e, g, f, s and i.
    DrawText(cr, Font{15, true}, "How to play  ·  Spielregeln  ·  Règles  ·  Reglas  ·  Regole", 320, 297,
             Align::Centre, kBlue);
}

void DrawLanguageButton(cairo_t* cr, const std::string& name) {
    ButtonFace(cr, 0.5, 0.5, 104, 37, 12, Hex(0x3C7F91));
    // A target width of 92 on a face of 104 allows for 6 on each side of the label.
    Font font = FitWidth(cr, Font{15, true}, name, 92);
    DrawText(cr, font, name, 52.5, 17.5, Align::Centre, Hex(0xFFFFFF));
}

void DrawStartButton(cairo_t* cr) {
    SoftShadow(cr, 6, 6, 278, 58, 26, 4, 0.22);
    ButtonFace(cr, 4, 3, 282, 61, 28, kCoral);
    FillCircle(cr, 44, 33, 19, Hex(0xFFFFFF, 0.95));
    cairo_new_path(cr);
    // The triangle spans 11 above and below the disc's centre at y 33, and its centre of mass, x
    // 43.3, is close to the disc's 44.
    cairo_move_to(cr, 38, 22);
    cairo_line_to(cr, 54, 33);
    cairo_line_to(cr, 38, 44);
    cairo_close_path(cr);
    SetColor(cr, kCoral);
    cairo_fill(cr);
    // The word is centred at 165, to the right of the picture's middle at 145, because the disc
    // takes up the left part as far as x 63.
    DrawOutlinedText(cr, Font{30, true}, "START", 165, 33, Align::Centre, Hex(0xFFFFFF), Darker(kCoral, 0.35),
                     1.5);
}

} // namespace

void AddTitlePictures(PictureList& out) {
    out.push_back({"data/tq/texture/trialzentho/bg_demo_00.png", 640, 480, DrawTitleBackground});
    // The two arrays are matched by index, and the loop's 5 must equal the length of both.
    const char* codes[] = {"e", "g", "f", "s", "i"};
    const char* names[] = {"English", "Deutsch", "Français", "Español", "Italiano"};
    for (int i = 0; i < 5; ++i) {
        // The copy into a string lets the callback own its label.
        std::string name = names[i];
        out.push_back({std::string("data/tq/texture/1_1/bu_language_menu_") + codes[i] + ".png", 105, 38,
                       [name](cairo_t* cr) { DrawLanguageButton(cr, name); }});
    }
    out.push_back({"data/tq/texture/trialzentho/bu_exercise_start.png", 290, 69, DrawStartButton});
}

} // namespace zx::assets
