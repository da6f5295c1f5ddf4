// The game clock of the three colour types: background, ring, marker, pulsing disc and two digit strips.
#include <cmath>
#include <string>

#include "tools/asset_generator/draw.h"
#include "tools/asset_generator/palette.h"
#include "tools/asset_generator/picture.h"
#include "tools/asset_generator/text.h"

namespace zx::assets {

namespace {

using namespace palette;

struct ClockType {
    const char* suffix; // file-name suffix of the pictures
    const char* number; // digit-strip number
    Rgba tone;
};

// suffix goes into the names of the background, ring, marker and disc, number into the two digit
// strips: orange yields game_time_bg_orange.png and game_time_num_1.png.
const ClockType kTypes[] = {{"_orange", "1", kOrange}, {"", "2", kGreen}, {"_blue", "3", kBlue}};

const std::string kDir = "data/tq/old/GameProgress/";

void DrawBackground(cairo_t* cr, Rgba tone) {
    SoftShadow(cr, 3, 3, 134, 114, 16, 3, 0.16);
    RoundedRectPath(cr, 2, 2, 136, 115, 15);
    FillPathVertical(cr, 2, 117, Hex(0xFFFFFF), Mix(Hex(0xFFFFFF), tone, 0.06));
    // The label's band at the bottom, under the counter.
    cairo_save(cr);
    // The card's outline again, now as a clip, so that the square band follows the rounded bottom
    // corners. The restore frees the border from it.
    RoundedRectPath(cr, 2, 2, 136, 115, 15);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 96, 140, 24);
    SetColor(cr, WithAlpha(tone, 0.07));
    cairo_fill(cr);
    cairo_restore(cr);
    // Inset by one pixel, half the line width, so the stroke's outer edge meets the card's edge: 3
    // - 1 = 2 on the left, 137 + 1 = 138 on the right.
    RoundedRectPath(cr, 3, 3, 134, 113, 14);
    SetColor(cr, WithAlpha(tone, 0.75));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The ring is drawn over the marker, so its outer track stays translucent where the marker runs (radius 30).
void DrawRing(cairo_t* cr, Rgba tone) {
    const double c = 32;
    cairo_new_path(cr);
    // Radius 30 with width 4 covers 28 to 32, just reaching the edge of the 64 pixel canvas.
    cairo_arc(cr, c, c, 30, 0, 2 * M_PI);
    cairo_set_line_width(cr, 4);
    SetColor(cr, WithAlpha(tone, 0.28));
    cairo_stroke(cr);
    // Twelve ticks, 30 degrees apart, with every third one longer: 4 units instead of 2.5. They
    // are gathered in one path and stroked together.
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        double r0 = i % 3 == 0 ? 21.5 : 23, r1 = 25.5;
        cairo_move_to(cr, c + r0 * std::cos(a), c + r0 * std::sin(a));
        cairo_line_to(cr, c + r1 * std::cos(a), c + r1 * std::sin(a));
    }
    SetColor(cr, WithAlpha(tone, 0.8));
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, 26.5, 0, 2 * M_PI);
    cairo_set_line_width(cr, 1.2);
    SetColor(cr, WithAlpha(tone, 0.55));
    cairo_stroke(cr);
}

void DrawMarker(cairo_t* cr, Rgba tone) {
    // White base, coral centre and thin rim share the centre 6.5 of the 13 pixel canvas. The rim
    // reaches 6.0 + 0.4 = 6.4, so it is not cut off.
    FillCircle(cr, 6.5, 6.5, 6.2, Hex(0xFFFFFF));
    cairo_new_path(cr);
    cairo_arc(cr, 6.5, 6.5, 4.6, 0, 2 * M_PI);
    // The gradient is centred up and left of the disc, which puts the highlight there and makes it
    // look like a bead.
    FillPathRadial(cr, 5, 5, 6, Lighter(kCoral, 0.3), Darker(kCoral, 0.1));
    cairo_new_path(cr);
    cairo_arc(cr, 6.5, 6.5, 6.0, 0, 2 * M_PI);
    cairo_set_line_width(cr, 0.8);
    SetColor(cr, WithAlpha(Darker(tone, 0.2), 0.8));
    cairo_stroke(cr);
}

void DrawDisc(cairo_t* cr, Rgba tone) {
    cairo_new_path(cr);
    cairo_arc(cr, 27, 27, 26.5, 0, 2 * M_PI);
    // Fades to full transparency at the rim. The solid disc of radius 19 covers the middle, so the
    // glow shows between 19 and 26.5.
    FillPathRadial(cr, 27, 27, 26.5, WithAlpha(kCoral, 0.95), WithAlpha(Mix(kCoral, tone, 0.4), 0.0));
    FillCircle(cr, 27, 27, 19, Mix(kCoral, tone, 0.15));
    cairo_new_path(cr);
    cairo_arc(cr, 27, 27, 19, 0, 2 * M_PI);
    cairo_set_line_width(cr, 1.5);
    SetColor(cr, Hex(0xFFFFFF, 0.7));
    cairo_stroke(cr);
}

// Eleven 30 x 40 cells: 0-9, then "/". Glyphs are narrowed to fit the cell with room for the outline.
void DrawDigitStrip(cairo_t* cr, Rgba fill, Rgba outline, double outlineWidth) {
    const char* glyphs[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "/"};
    for (int i = 0; i < 11; ++i) {
        cairo_save(cr);
        // Places the origin at the cell's centre before scaling, so a glyph narrows around its own
        // middle. The "/" at index 10 is centred on x = 315, in the cell from 300 to 330.
        cairo_translate(cr, 30 * i + 15, 20);
        cairo_scale(cr, 0.78, 1.0);
        Font font{44, true};
        // A width of zero selects plain text, and the outline colour is then ignored.
        if (outlineWidth > 0) {
            DrawOutlinedText(cr, font, glyphs[i], 0, 0, Align::Centre, fill, outline, outlineWidth);
        } else {
            DrawText(cr, font, glyphs[i], 0, 0, Align::Centre, fill);
        }
        cairo_restore(cr);
    }
}

} // namespace

void AddClockPictures(PictureList& out) {
    for (const ClockType& t : kTypes) {
        // Copied so that the lambdas can hold it by value: they run later, in RenderPicture, after
        // this loop has ended.
        Rgba tone = t.tone;
        std::string s = t.suffix;
        out.push_back({kDir + "game_time_bg" + s + ".png", 140, 120,
                       [tone](cairo_t* cr) { DrawBackground(cr, tone); }});
        out.push_back(
            {kDir + "game_time_y1" + s + ".png", 64, 64, [tone](cairo_t* cr) { DrawRing(cr, tone); }});
        out.push_back(
            {kDir + "game_time_y4" + s + ".png", 13, 13, [tone](cairo_t* cr) { DrawMarker(cr, tone); }});
        out.push_back(
            {kDir + "game_time_y3" + s + ".png", 54, 54, [tone](cairo_t* cr) { DrawDisc(cr, tone); }});
        out.push_back({kDir + "game_time_num_" + t.number + ".png", 330, 40,
                       [tone](cairo_t* cr) { DrawDigitStrip(cr, Darker(tone, 0.15), tone, 0); }});
        // Captures nothing because this strip looks the same for each type; it is still written
        // once per type under its own number.
        out.push_back({kDir + "game_time_num_l" + t.number + ".png", 330, 40,
                       [](cairo_t* cr) { DrawDigitStrip(cr, Hex(0xFFFFFF), Darker(kCoral, 0.35), 2.2); }});
    }
}

} // namespace zx::assets
