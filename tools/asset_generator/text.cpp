/*
 * Measures and draws text with cairo as filled or stroked glyph paths. Every function selects its
 * font on the context before measuring, because cairo keeps the last one set. The drawing
 * functions share one placement helper that leaves a path for them to paint.
 */
#include "tools/asset_generator/text.h"

#include "tools/asset_generator/draw.h"

namespace zx::assets {

namespace {

void Select(cairo_t* cr, const Font& font) {
    cairo_select_font_face(cr, font.family, CAIRO_FONT_SLANT_NORMAL,
                           font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, font.size);
}

// Places the text path; returns nothing, leaves the path in cr.
void TextPath(cairo_t* cr, const Font& font, const std::string& text, double x, double cy, Align align) {
    Select(cr, font);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_text_extents_t cap;
    cairo_text_extents(cr, "H", &cap);
    double left = x;
    if (align == Align::Centre) {
        left = x - ext.width / 2;
    } else if (align == Align::Right) {
        left = x - ext.width;
    }
    // The bearing of "H" is negative, as its top lies above the baseline, so this moves down by
    // half a capital: -12 at cy 32 gives 38. Using "H" and not the text keeps descenders from
    // shifting the line.
    double baseline = cy - (cap.y_bearing / 2);
    cairo_new_path(cr);
    cairo_move_to(cr, left - ext.x_bearing, baseline);
    cairo_text_path(cr, text.c_str());
}

} // namespace

double TextWidth(cairo_t* cr, const Font& font, const std::string& text) {
    Select(cr, font);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    return ext.width;
}

Font FitWidth(cairo_t* cr, Font font, const std::string& text, double maxWidth) {
    double w = TextWidth(cr, font, text);
    if (w > maxWidth && w > 0) {
        // Width grows about in step with size: 200 wide at size 16, limited to 150, gives 12.
        font.size *= maxWidth / w;
    }
    return font;
}

void DrawText(cairo_t* cr, const Font& font, const std::string& text, double x, double cy, Align align,
              Rgba fill) {
    TextPath(cr, font, text, x, cy, align);
    SetColor(cr, fill);
    cairo_fill(cr);
}

void DrawOutlinedText(cairo_t* cr, const Font& font, const std::string& text, double x, double cy,
                      Align align, Rgba fill, Rgba outline, double outlineWidth) {
    TextPath(cr, font, text, x, cy, align);
    SetColor(cr, outline);
    // A stroke straddles the path, so twice the width leaves outlineWidth outside; the fill then
    // covers the inner half.
    cairo_set_line_width(cr, outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Keeps the path for the fill below.
    cairo_stroke_preserve(cr);
    SetColor(cr, fill);
    cairo_fill(cr);
}

void DrawSpacedText(cairo_t* cr, const Font& font, const std::string& text, double tracking, double cx,
                    double cy, Rgba fill) {
    Select(cr, font);
    double total = 0;
    for (char c : text) {
        cairo_text_extents_t ext;
        cairo_text_extents(cr, std::string(1, c).c_str(), &ext);
        total += ext.x_advance;
    }
    // Tracking goes between letters only, so three letters get two gaps.
    total += tracking * double(text.size() - 1);
    double x = cx - total / 2;
    for (char c : text) {
        const std::string letter(1, c);
        cairo_text_extents_t ext;
        Select(cr, font);
        cairo_text_extents(cr, letter.c_str(), &ext);
        // DrawText aligns the ink edge, so adding the bearing puts the letter's origin exactly at
        // x.
        DrawText(cr, font, letter, x + ext.x_bearing, cy, Align::Left, fill);
        x += ext.x_advance + tracking;
    }
}

} // namespace zx::assets
