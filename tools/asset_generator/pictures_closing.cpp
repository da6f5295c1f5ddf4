// Closing screen: background, the button to the product's web page and the button back to the title.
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

void DrawClosingBackground(cairo_t* cr) {
    Backdrop(cr, 640, 480, Hex(0xD9E9E4), Hex(0xE6DFD0), 41);
    Sunburst(cr, 320, 60, 380);
    Waves(cr, 420);
    const struct {
        double x, y, r;
        int n;
    } tokens[] = {{56, 60, 22, 3}, {590, 48, 18, 1}, {606, 176, 24, 5}, {40, 188, 16, 2}};
    for (const auto& t : tokens) {
        // Piece numbers start at 1 and the colour array at 0, so token 5 takes kPieces[4]. n has
        // to stay between 1 and 5.
        NumberToken(cr, t.x, t.y, t.r, t.n, kPieces[t.n - 1]);
    }
    Emblem(cr, 320, 54, 70, kBlue);
    DrawText(cr, Font{34, true}, "Thank you for playing!", 320, 118, Align::Centre, kPlum);
    DrawOutlinedText(cr, Font{44, true}, "Zenthorix", 320, 168, Align::Centre, kBlue, Hex(0xFFFFFF), 3);
    DrawText(cr, Font{16, false}, "Keep your mind in shape: a few minutes of exercise every day.", 320, 212,
             Align::Centre, Hex(0x4E5E66));
}

// Draws a white disc with a wire globe of 0.8 times its radius. Everything is relative to cx, cy
// and r except the line width of 2.5.
void Globe(cairo_t* cr, double cx, double cy, double r) {
    FillCircle(cr, cx, cy, r, Hex(0xFFFFFF, 0.95));
    cairo_set_line_width(cr, 2.5);
    SetColor(cr, kTeal);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.8, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Squeezes a circle into the meridian ellipse; for r = 40 it is 12.8 wide from the centre and
    // 32 high. The restore precedes the stroke so that the line is not squeezed as well.
    cairo_scale(cr, 0.4, 1);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, r * 0.8, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - r * 0.8, cy);
    cairo_line_to(cr, cx + r * 0.8, cy);
    // The parallels end just inside the globe: at 0.4 r from the centre the circle is about 0.693
    // r wide to each side, and the lines stop at 0.68 r.
    cairo_move_to(cr, cx - r * 0.68, cy - r * 0.4);
    cairo_line_to(cr, cx + r * 0.68, cy - r * 0.4);
    cairo_move_to(cr, cx - r * 0.68, cy + r * 0.4);
    cairo_line_to(cr, cx + r * 0.68, cy + r * 0.4);
    cairo_move_to(cr, cx, cy - r * 0.8);
    cairo_line_to(cr, cx, cy + r * 0.8);
    cairo_stroke(cr);
}

void DrawSiteButton(cairo_t* cr) {
    SoftShadow(cr, 6, 8, 560, 118, 26, 5, 0.22);
    ButtonFace(cr, 4, 4, 564, 122, 26, Hex(0x2F7F8E));
    Globe(cr, 74, 64, 40);
    const std::string title = "Visit the Zenthorix web page";
    const std::string line = "Discover the full game and all its exercises";
    // The limit of 380 around x = 320 spans 130 to 510. That clears the globe, which ends at 114,
    // and the arrow, which starts at 528, so a longer caption should keep this limit.
    DrawText(cr, FitWidth(cr, Font{28, true}, title, 380), title, 320, 50, Align::Centre, Hex(0xFFFFFF));
    DrawText(cr, FitWidth(cr, Font{17, false}, line, 380), line, 320, 88, Align::Centre, Hex(0xE3F3F3));
    // Arrow hint at the right end.
    cairo_new_path(cr);
    cairo_move_to(cr, 528, 50);
    cairo_line_to(cr, 544, 64);
    cairo_line_to(cr, 528, 78);
    SetColor(cr, Hex(0xFFFFFF, 0.85));
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The arrow is an open path of two segments; the round join and caps soften its tip and ends.
    cairo_stroke(cr);
}

void DrawBackButton(cairo_t* cr) {
    SoftShadow(cr, 6, 6, 564, 58, 26, 4, 0.18);
    ButtonFace(cr, 4, 3, 568, 62, 28, Hex(0xF2E3C4));
    // A "return" arrow.
    cairo_new_path(cr);
    cairo_move_to(cr, 70, 24);
    cairo_line_to(cr, 50, 34);
    cairo_line_to(cr, 70, 44);
    cairo_close_path(cr);
    SetColor(cr, kBrown);
    cairo_fill(cr);
    cairo_new_path(cr);
    // The shaft starts at x = 66, inside the head that ends at 70, so no gap shows between them.
    cairo_move_to(cr, 66, 34);
    cairo_line_to(cr, 88, 34);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // Centred 12 pixels right of the canvas middle at 288, which balances the arrow on the left.
    DrawText(cr, Font{24, true}, "Back to the title screen", 300, 34, Align::Centre, kBrown);
}

} // namespace

void AddClosingPictures(PictureList& out) {
    // Plain functions serve as draw callbacks here since nothing needs capturing. Their
    // coordinates are fixed, so a new size in a spec also needs changes in its function.
    out.push_back({"data/tq/texture/trialzentho/bg_demo_02.png", 640, 480, DrawClosingBackground});
    out.push_back({"data/tq/texture/trialzentho/bu_site_junp.png", 572, 134, DrawSiteButton});
    out.push_back({"data/tq/texture/trialzentho/bu_back_menu.png", 576, 71, DrawBackButton});
}

} // namespace zx::assets
