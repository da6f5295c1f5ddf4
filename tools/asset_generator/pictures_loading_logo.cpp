// Loading text and the maker's two logos (our own invented maker, Pebblewick Games).
#include <cmath>

#include "tools/asset_generator/draw.h"
#include "tools/asset_generator/palette.h"
#include "tools/asset_generator/picture.h"
#include "tools/asset_generator/text.h"

namespace zx::assets {

namespace {

using namespace palette;

// Paints the loading strip and two logos, and registers them as three pictures of fixed size. Both
// logos share one pebble mark, which is laid out in fractions of a scale around a centre, so the
// large logo asks for 110 and the small one for 14. In the loading strip the word is measured
// first and the dots follow from that width.
void DrawLoadingText(cairo_t* cr) {
    Font font{30, true};
    DrawText(cr, font, "Loading", 8, 30, Align::Left, kPlum);
    double x = 8 + TextWidth(cr, font, "Loading") + 10;
    for (int i = 0; i < 3; ++i) {
        // Opacity climbs 0.45, 0.70, 0.95 from left to right; a fourth dot would ask for 1.2, past
        // full opacity.
        FillCircle(cr, x + i * 14, 38, 4, WithAlpha(kPlum, 0.45 + 0.25 * i));
    }
    // A thin underline that echoes the bar colours.
    RoundedRectPath(cr, 8, 48, 162, 4, 2);
    cairo_pattern_t* p = cairo_pattern_create_linear(8, 0, 170, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, kBlue.r, kBlue.g, kBlue.b, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, kBlue.r, kBlue.g, kBlue.b, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// Three stacked pebbles with a little flame on top: the maker's mark.
void PebbleMark(cairo_t* cr, double cx, double cy, double s) {
    struct Pebble {
        double dx, dy, rx, ry;
        Rgba c;
    };
    // Listed from the bottom up, because later pebbles paint over earlier ones: the middle one
    // covers the top 0.04 of the lowest.
    const Pebble pebbles[] = {
        {0, 0.62, 0.62, 0.30, Hex(0x5A3B5B)},
        {-0.04, 0.12, 0.46, 0.24, Hex(0x2E8C9A)},
        {0.03, -0.30, 0.30, 0.18, Hex(0xEE9B2F)},
    };
    for (const Pebble& p : pebbles) {
        cairo_save(cr);
        cairo_translate(cr, cx + p.dx * s, cy + p.dy * s);
        cairo_scale(cr, p.rx * s, p.ry * s);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        // The path survives the restore, since cairo does not keep it in the saved state. The
        // ellipse stays, while the gradient below is given in unscaled coordinates.
        cairo_restore(cr);
        FillPathVertical(cr, cy + (p.dy - p.ry) * s, cy + (p.dy + p.ry) * s, Lighter(p.c, 0.25), p.c);
    }
    // The wick's flame.
    cairo_new_path(cr);
    // The flame shares the top pebble's 0.03 shift, and its base at fy + 0.02 * s equals that
    // pebble's upper edge, 0.48 * s above cy.
    double fx = cx + 0.03 * s, fy = cy - 0.5 * s;
    cairo_move_to(cr, fx, fy - 0.36 * s);
    cairo_curve_to(cr, fx + 0.16 * s, fy - 0.12 * s, fx + 0.12 * s, fy + 0.02 * s, fx, fy + 0.02 * s);
    cairo_curve_to(cr, fx - 0.12 * s, fy + 0.02 * s, fx - 0.14 * s, fy - 0.14 * s, fx, fy - 0.36 * s);
    FillPathVertical(cr, fy - 0.36 * s, fy, Hex(0xFFD34D), Hex(0xE0604C));
}

void DrawMainLogo(cairo_t* cr) {
    SetColor(cr, kWhite);
    cairo_paint(cr);
    PebbleMark(cr, 320, 190, 110);
    DrawText(cr, Font{54, true}, "Pebblewick", 320, 318, Align::Centre, Hex(0x3E2A40));
    DrawSpacedText(cr, Font{20, true}, "GAMES", 9, 320, 362, kTeal);
    FillRoundedRect(cr, 186, 361, 76, 2, 1, WithAlpha(kTeal, 0.6));
    FillRoundedRect(cr, 378, 361, 76, 2, 1, WithAlpha(kTeal, 0.6));
}

void DrawSmallLogo(cairo_t* cr) {
    PebbleMark(cr, 14, 11, 14);
    DrawSpacedText(cr, Font{12, true}, "A PEBBLEWICK GAMES PRODUCTION", 1.5, 190, 12.5, Hex(0x6D656D));
}

} // namespace

void AddLoadingAndLogoPictures(PictureList& out) {
    out.push_back({"data/tq/Loading/txt_loding.png", 178, 59, DrawLoadingText});
    out.push_back({"data/tq/texture/1_3/object_log_qe.png", 640, 480, DrawMainLogo});
    out.push_back({"data/tq/texture/1_3/object_log_qo.png", 360, 25, DrawSmallLogo});
}

} // namespace zx::assets
