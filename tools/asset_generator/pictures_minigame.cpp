// Order-memory game: the pieces and covers, the correct and wrong marks, the finish banners in five
// languages.
#include <array>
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

// Seven 100 x 100 tiles at a pitch of 101: numbers 1-5, the cover during input, the cover while moving.
// They are shown at 64 x 64, so shapes are bold and keep a margin.
void DrawPieces(cairo_t* cr) {
    for (int k = 0; k < 5; ++k) {
        NumberToken(cr, k * 101 + 50, 48, 44, k + 1, kPieces[k]);
    }
    CoverToken(cr, 505 + 50, 48, 44, true);
    CoverToken(cr, 606 + 50, 48, 44, false);
}

void DrawCorrect(cairo_t* cr) {
    // Drawn in the 305 x 302 box that starts at x 23.
    const double cx = 23 + 152.5, cy = 151;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 128, 0, 2 * M_PI);
    SetColor(cr, Hex(0xFFFFFF, 0.55));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 118, 0, 2 * M_PI);
    cairo_set_line_width(cr, 34);
    SetColor(cr, Hex(0xFFFFFF, 0.9));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 24);
    SetColor(cr, Hex(0x3E9B5E));
    cairo_stroke(cr);
    // A soft inner highlight on the ring.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 118, M_PI * 1.1, M_PI * 1.55);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, Hex(0xFFFFFF, 0.45));
    cairo_stroke(cr);
}

void DrawWrong(cairo_t* cr) {
    // The 264-pixel source is stretched to 305 on screen, so the cross is drawn narrower here.
    cairo_save(cr);
    cairo_translate(cr, 474, 0);
    cairo_scale(cr, 264.0 / 305.0, 1.0);
    const double cx = 152.5, cy = 151, d = 98;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - d, cy - d);
        cairo_line_to(cr, cx + d, cy + d);
        cairo_move_to(cr, cx + d, cy - d);
        cairo_line_to(cr, cx - d, cy + d);
        cairo_set_line_width(cr, pass == 0 ? 46 : 32);
        SetColor(cr, pass == 0 ? Hex(0xFFFFFF, 0.9) : Hex(0xE0604C));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void DrawMarks(cairo_t* cr) {
    DrawCorrect(cr);
    DrawWrong(cr);
}

struct FinishWords {
    const char* infix;
    const char* done;
    const char* timeUp;
};

const FinishWords kFinish[] = {
    {"e", "Complete!", "Time's up!"},       {"g", "Geschafft!", "Zeit um!"},
    {"f", "Terminé !", "Temps écoulé !"},   {"s", "¡Completado!", "¡Tiempo agotado!"},
    {"i", "Completato!", "Tempo scaduto!"},
};

void Banner(cairo_t* cr, double y, const std::string& words, Rgba tone) {
    // A ribbon with folded ends.
    for (int side = 0; side < 2; ++side) {
        double x0 = side == 0 ? 2 : 298, dir = side == 0 ? 1 : -1;
        cairo_new_path(cr);
        cairo_move_to(cr, x0, y + 38);
        cairo_line_to(cr, x0 + dir * 40, y + 38);
        cairo_line_to(cr, x0 + dir * 40, y + 84);
        cairo_line_to(cr, x0, y + 84);
        cairo_line_to(cr, x0 + dir * 14, y + 61);
        cairo_close_path(cr);
        SetColor(cr, Darker(tone, 0.3));
        cairo_fill(cr);
    }
    SoftShadow(cr, 22, y + 20, 256, 58, 10, 4, 0.2);
    RoundedRectPath(cr, 22, y + 18, 256, 58, 10);
    FillPathVertical(cr, y + 18, y + 76, Lighter(tone, 0.2), Darker(tone, 0.1));
    RoundedRectPath(cr, 27, y + 23, 246, 48, 7);
    SetColor(cr, Hex(0xFFFFFF, 0.55));
    cairo_set_line_width(cr, 1.5);
    cairo_set_dash(cr, std::array<double, 2>{5, 4}.data(), 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    Font font = FitWidth(cr, Font{34, true}, words, 226);
    DrawOutlinedText(cr, font, words, 150, y + 47, Align::Centre, Hex(0xFFFFFF), Darker(tone, 0.45), 2);
}

void DrawFinish(cairo_t* cr, const FinishWords& w) {
    Banner(cr, 0, w.done, Hex(0x3E9B5E));
    Banner(cr, 100, w.timeUp, Hex(0xD9673F));
}

} // namespace

void AddMiniGamePictures(PictureList& out) {
    const std::string dir = "data/tq/old/MiniGame/KVR/";
    out.push_back({dir + "correctwrong.png", 765, 302, DrawMarks});
    for (const FinishWords& w : kFinish) {
        out.push_back(
            {dir + "game_finish." + w.infix + ".png", 300, 200, [w](cairo_t* cr) { DrawFinish(cr, w); }});
    }
    out.push_back({dir + "mekakushi.png", 707, 101, DrawPieces});
}

} // namespace zx::assets
