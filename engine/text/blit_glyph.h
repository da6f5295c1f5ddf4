// BlitGlyph: copies one FreeType bitmap glyph into locked A8R8G8B8 texels as white with coverage alpha.
#pragma once

#include "engine/core/types.h"

struct FT_BitmapGlyphRec_;
using FT_BitmapGlyph = FT_BitmapGlyphRec_*;

namespace OrvEngine {

// The texels of a locked texture level: rows are `pitch` bytes apart, `width` x `height` texels.
struct SLockedTexels {
    u8* bits = nullptr;
    i32 pitch = 0;
    u32 width = 0;
    u32 height = 0;
};

// Writes the glyph's bitmap with its top-left pixel at texel (x0, y0). Texels are replaced, not
// blended, and anything outside the texture is skipped. A monochrome row writes its width rounded up
// to 8 and at least 16 texels (the padding transparent). Only 1-bit and 8-bit grey bitmaps are drawn.
void BlitGlyph(const SLockedTexels& target, i32 x0, i32 y0, FT_BitmapGlyph glyph);

} // namespace OrvEngine
