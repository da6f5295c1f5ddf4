#pragma once

#include <cairo.h>

#include <string>

#include "tools/asset_generator/color.h"

namespace zx::assets {

struct Font {
    double size = 16;
    bool bold = true;
    const char* family = "DejaVu Sans";
};

enum class Align { Left, Centre, Right };

// Ink width of a UTF-8 text.
double TextWidth(cairo_t* cr, const Font& font, const std::string& text);

// The font shrunk, if need be, so that the text is at most maxWidth wide.
Font FitWidth(cairo_t* cr, Font font, const std::string& text, double maxWidth);

// Draws the text with its ink box centred on (cx, cy) horizontally per align (x is the left or right edge
// for Left and Right) and vertically centred on the capital height, so digits and words sit alike.
void DrawText(cairo_t* cr, const Font& font, const std::string& text, double x, double cy, Align align,
              Rgba fill);

// The same with an outline stroked under the fill.
void DrawOutlinedText(cairo_t* cr, const Font& font, const std::string& text, double x, double cy,
                      Align align, Rgba fill, Rgba outline, double outlineWidth);

// Letter-spaced text (tracking in pixels between letters), centred on (cx, cy). ASCII only.
void DrawSpacedText(cairo_t* cr, const Font& font, const std::string& text, double tracking, double cx,
                    double cy, Rgba fill);

} // namespace zx::assets
