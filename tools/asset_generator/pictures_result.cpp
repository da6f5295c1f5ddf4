// Result page stripes and plates, the new-record mark, the speech bubble, and the score page's pieces.
#include <cmath>
#include <string>

#include "tools/asset_generator/draw.h"
#include "tools/asset_generator/palette.h"
#include "tools/asset_generator/picture.h"
#include "tools/asset_generator/text.h"

namespace zx::assets {

namespace {

using namespace palette;

// A light band that fades out at both ends, behind a row of dark text.
void DrawStripe(cairo_t* cr, Rgba tint) {
    // The tint has its full alpha between x 76.8 and 563.2. The end stops keep the same colour
    // with alpha 0, so the opacity fades but the hue does not shift.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 640, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.0, tint.r, tint.g, tint.b, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 0.12, tint.r, tint.g, tint.b, tint.a);
    cairo_pattern_add_color_stop_rgba(p, 0.88, tint.r, tint.g, tint.b, tint.a);
    cairo_pattern_add_color_stop_rgba(p, 1.0, tint.r, tint.g, tint.b, 0.0);
    cairo_rectangle(cr, 0, 2, 640, 21);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The first pattern is released before p is used again, otherwise it would leak. This second
    // gradient gives the top row a white glint that is strongest in the middle.
    p = cairo_pattern_create_linear(0, 0, 640, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.0, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1.0, 1, 1, 1, 0.0);
    cairo_rectangle(cr, 0, 2, 640, 1);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void DrawPointPlate(cairo_t* cr) {
    SoftShadow(cr, 3, 3, 345, 44, 22, 3, 0.15);
    RoundedRectPath(cr, 2, 2, 347, 45, 22);
    FillPathVertical(cr, 2, 47, Hex(0xFFFFFF), Hex(0xF1EDE3));
    // A stroke is centred on its path, so this one covers 1.75 to 3.25 at the left edge and hides
    // the rim of the fill, which starts at 2.
    RoundedRectPath(cr, 2.5, 2.5, 346, 44, 22);
    SetColor(cr, WithAlpha(kValueGreen, 0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // A small star at the left end.
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        // Ten corners at steps of 36 degrees, starting at the top. Even ones are tips at radius
        // 13, odd ones notches at 5.5: i = 0 gives (26, 12) and i = 5 gives (26, 30.5).
        double a = -M_PI / 2 + i * M_PI / 5;
        double r = (i % 2 == 0) ? 13 : 5.5;
        double x = 26 + r * std::cos(a), y = 25 + r * std::sin(a);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    SetColor(cr, kGold);
    cairo_fill(cr);
}

void DrawNewRecord(cairo_t* cr) {
    SoftShadow(cr, 20, 22, 456, 70, 35, 5, 0.2);
    RoundedRectPath(cr, 20, 20, 456, 70, 35);
    FillPathVertical(cr, 20, 90, Hex(0xFFD66B), Hex(0xE09A2A));
    // Inset by 7 on every side, with the radius cut from 35 to 28 as well, so the inner line runs
    // parallel to the edge around the ends too.
    RoundedRectPath(cr, 27, 27, 442, 56, 28);
    SetColor(cr, Hex(0xFFFFFF, 0.6));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    DrawOutlinedText(cr, Font{44, true}, "NEW RECORD!", 248, 55, Align::Centre, Hex(0xFFFFFF), Hex(0xA45A12),
                     3);
}

// Speech bubble; the chat text is typed over it, so it is light. The tail points right, to the assistant.
void DrawBubble(cairo_t* cr) {
    SoftShadow(cr, 3, 3, 400, 82, 18, 3, 0.18);
    cairo_new_path(cr);
    // The two base corners at x 398 and 400 lie inside the body, which ends at 404, so the tail
    // overlaps it. The tip at 417 just fits the 418-wide picture.
    cairo_move_to(cr, 398, 22);
    cairo_line_to(cr, 417, 12);
    cairo_line_to(cr, 400, 40);
    cairo_close_path(cr);
    RoundedRectPath(cr, 2, 2, 402, 83, 18);
    SetColor(cr, Mix(kPlum, Hex(0xFFFFFF), 0.55));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 396, 24);
    cairo_line_to(cr, 413, 15.5);
    cairo_line_to(cr, 398, 38);
    cairo_close_path(cr);
    // This lighter body is inset by 1.5 on all sides, radius included. What stays visible of the
    // tinted body beneath serves as the outline, so no stroke is needed.
    RoundedRectPath(cr, 3.5, 3.5, 399, 80, 16.5);
    FillPathVertical(cr, 3, 84, Hex(0xFFFFFF), Hex(0xF5F0F4));
}

// A highlighter stroke under the lower half of the big age digits.
void DrawAgePlate(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 4, 8);
    cairo_curve_to(cr, 60, 4, 130, 5, 185, 7);
    cairo_line_to(cr, 183, 20);
    cairo_curve_to(cr, 130, 22, 60, 21, 6, 21);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 189, 0);
    // The alpha stays at 0.6 or below, so whatever lies behind the plate keeps showing through.
    cairo_pattern_add_color_stop_rgba(p, 0, kGold.r, kGold.g, kGold.b, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 0.5, kGold.r, kGold.g, kGold.b, 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, kGold.r, kGold.g, kGold.b, 0.35);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void DrawColumnNumber(cairo_t* cr, int n) {
    // Same radius as the disc but 1.5 lower, so once the disc is painted a thin crescent remains
    // below it as the shadow.
    FillCircle(cr, 24, 25.5, 21, Hex(0x000000, 0.15));
    cairo_new_path(cr);
    cairo_arc(cr, 24, 24, 21, 0, 2 * M_PI);
    FillPathVertical(cr, 3, 45, Lighter(kPlum, 0.2), Darker(kPlum, 0.1));
    cairo_new_path(cr);
    cairo_arc(cr, 24, 24, 18.5, 0, 2 * M_PI);
    SetColor(cr, Hex(0xFFFFFF, 0.5));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    DrawText(cr, Font{24, true}, std::to_string(n), 24, 24, Align::Centre, Hex(0xFFFFFF));
}

void DrawScoreBar(cairo_t* cr) {
    SoftShadow(cr, 2, 2, 548, 43, 12, 2, 0.14);
    RoundedRectPath(cr, 1, 1, 550, 45, 12);
    FillPathVertical(cr, 1, 46, Hex(0xFFFFFF), Hex(0xF0EBE2));
    // With a line width of 1, a path at 1.5 covers exactly the pixels from 1 to 2. On whole
    // coordinates the line would blur over two rows.
    RoundedRectPath(cr, 1.5, 1.5, 549, 44, 12);
    SetColor(cr, Hex(0xCFC3AF));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Thin dividers between the rate, time and points fields.
    for (double x : {110.0, 254.0, 424.0}) {
        // Filled rectangles at whole coordinates give sharp one-pixel lines without the half-pixel
        // offset a stroke needs. No field text is drawn here, so moving a divider moves just the
        // line.
        cairo_rectangle(cr, x, 8, 1, 32);
        SetColor(cr, Hex(0xD9CFBF));
        cairo_fill(cr);
    }
}

} // namespace

// Functions that need more than the context are wrapped in lambdas; the others are passed
// directly. The sizes here have to agree with coordinates fixed inside the drawing functions, such
// as the 640 of the stripe gradient.
void AddResultPictures(PictureList& out) {
    out.push_back({"data/tq/texture/6_5/object_sc_txtbase_01.png", 640, 25,
                   [](cairo_t* cr) { DrawStripe(cr, Hex(0xFFFFFF, 0.72)); }});
    out.push_back({"data/tq/texture/6_5/object_sc_txtbase_02.png", 640, 25,
                   [](cairo_t* cr) { DrawStripe(cr, Hex(0xF3ECDD, 0.8)); }});
    out.push_back({"data/tq/texture/6_5/object_point.png", 351, 51, DrawPointPlate});
    out.push_back({"data/tq/texture/6_5/object_newrecord.e.png", 496, 111, DrawNewRecord});
    out.push_back({"data/tq/texture/6_5/f_score_00.png", 418, 89, DrawBubble});
    out.push_back({"data/tq/texture/6_7/img_sc_txtbase_00.png", 189, 25, DrawAgePlate});
    for (int n = 1; n <= 3; ++n) {
        // The zero belongs to the literal, so the name keeps two digits only while n is below 10.
        // n is captured by value, which gives each picture its own number.
        out.push_back({"data/tq/texture/6_7/icon_suji_0" + std::to_string(n) + ".png", 48, 48,
                       [n](cairo_t* cr) { DrawColumnNumber(cr, n); }});
    }
    out.push_back({"data/tq/texture/6_7/ba_score_00.png", 552, 48, DrawScoreBar});
}

} // namespace zx::assets
