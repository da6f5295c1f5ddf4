// The records a text object lays its string out into: one per character and one per line.
// They point at glyphs and textures in the font's cache but own none of them.
#pragma once

#include "engine/core/list.h"
#include "engine/core/types.h"
#include "engine/text/free_type_font.h"

namespace OrvEngine {

class CTexture;

class CFontChar {
public:
    CFreeTypeFont* font = nullptr; // null for a line break
    CTexture* texture = nullptr;   // shared through the font's cache; null until first drawn
    u32 pixelSize = 0;
    u16 code = 0;
    i32 x = 0; // left column of the bitmap, relative to the text's position
    i32 y = 0; // top row of the bitmap, relative to the text's position
    i32 width = 0;
    i32 rows = 0;
    FT_Glyph glyph = nullptr; // null for a line break
    i32 line = 0;
    i32 index = 0; // position in the string
    SGlyphMetrics metrics;
};

class CFontLine {
public:
    u32 line = 0;
    u32 first = 0; // index of the line's first character
    u32 count = 0;
    f32 offsetX = 0.0f; // applied by the alignment
    f32 offsetY = 0.0f;
    // The line's box after alignment, relative to the text's position. An empty line keeps the
    // inverted start box, moved by its offsets.
    i32 left = 0;
    i32 top = 0;
    i32 right = 0;
    i32 bottom = 0;
};

struct SFontLayout {
    CList<CFontChar> chars;
    CList<CFontLine> lines;
    i32 reserved[2] = {0, 0};
    u32 caretIndex = 0;
    bool caretShown = false;
    // Text bounds, measured before any alignment offset: x and y include the text's position.
    f32 left = 0.0f;
    f32 top = 0.0f;
    f32 width = 0.0f;
    f32 height = 0.0f;
};

} // namespace OrvEngine
