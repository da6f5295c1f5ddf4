#include "engine/text/blit_glyph.h"

#include <algorithm>
#include <cstdlib>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

namespace OrvEngine {

namespace {

constexpr u32 kTransparentWhite = 0x00FFFFFFu;

// Columns written per row: monochrome rows carry their padding up to a whole byte, and at least 16.
i32 ColumnsPerRow(const FT_Bitmap& bitmap) {
    const i32 width = static_cast<i32>(bitmap.width);
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO)
        return width;
    return std::max(16, (width + 7) / 8 * 8);
}

// Start of row r, whichever way the bitmap flows (a negative pitch stores the bottom row first).
const u8* SourceRow(const FT_Bitmap& bitmap, u32 r) {
    const size_t stride = static_cast<size_t>(std::abs(bitmap.pitch));
    const u32 stored = bitmap.pitch >= 0 ? r : bitmap.rows - 1 - r;
    return bitmap.buffer + stride * stored;
}

// Coverage 0..255 of column c; bytes beyond the row's pitch read as empty.
u32 Coverage(const FT_Bitmap& bitmap, const u8* row, i32 c) {
    const i32 stride = std::abs(bitmap.pitch);
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
        if (c / 8 >= stride)
            return 0;
        return (row[c / 8] >> (7 - c % 8)) & 1 ? 255u : 0u;
    }
    return c < stride ? row[c] : 0u;
}

} // namespace

void BlitGlyph(const SLockedTexels& target, i32 x0, i32 y0, FT_BitmapGlyph glyph) {
    if (!target.bits || !glyph)
        return;
    const FT_Bitmap& bitmap = glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return;
    if (!bitmap.buffer && bitmap.rows > 0)
        return;

    const i64 w = target.width;
    const i64 h = target.height;
    const i32 width = static_cast<i32>(bitmap.width);
    const i32 columns = ColumnsPerRow(bitmap);
    for (u32 r = 0; r < bitmap.rows; ++r) {
        const i64 y = i64(y0) + r;
        if (y < 0 || y >= h)
            continue;
        const u8* src = SourceRow(bitmap, r);
        u32* dst = reinterpret_cast<u32*>(target.bits + y * target.pitch);
        for (i32 c = 0; c < columns; ++c) {
            const i64 x = i64(x0) + c;
            if (x < 0 || x >= w)
                continue;
            dst[x] = c < width ? (Coverage(bitmap, src, c) << 24) | kTransparentWhite : kTransparentWhite;
        }
    }
}

} // namespace OrvEngine
