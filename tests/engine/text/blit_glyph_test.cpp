/*
 * Checks how BlitGlyph copies a FreeType bitmap glyph into a locked block of 32-bit texels. A test
 * builds a Glyph from hand-written bytes and a Texels buffer prefilled with a sentinel, blits at a
 * texel position and reads the words back. The sentinel is neither ink nor clear, so a texel
 * written as empty can be told from one that was never written. Both ends are plain memory, so no
 * device or font file is involved.
 */
#include "engine/text/blit_glyph.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

namespace {

using OrvEngine::BlitGlyph;
using OrvEngine::SLockedTexels;

// Its low 24 bits differ from FFFFFF, so white of whatever alpha cannot be mistaken for it.
constexpr uint32_t kUntouched = 0x12345678u;
constexpr uint32_t kInk = 0xFFFFFFFFu;
constexpr uint32_t kClear = 0x00FFFFFFu;

// A texture level with room for `padding` extra texels at the end of every row, which must stay untouched.
struct Texels {
    Texels(uint32_t w, uint32_t h, uint32_t padding = 0)
        : width(w), height(h), stride(w + padding), words(size_t(stride) * h, kUntouched) {}
    // The pitch is in bytes and includes the padding, while the width leaves it out: width 4 with
    // padding 2 gives a pitch of 24.
    SLockedTexels Target() {
        return {reinterpret_cast<uint8_t*>(words.data()), int32_t(stride * 4), width, height};
    }
    // Accepts x up to stride - 1, so a test can look into the padding as well.
    uint32_t At(uint32_t x, uint32_t y) const { return words[size_t(y) * stride + x]; }

    // Must stay ahead of `words`: members are initialised in declaration order, and the size of
    // `words` is computed from `stride`.
    uint32_t width, height, stride;
    std::vector<uint32_t> words;
};

// A bitmap glyph over caller-owned rows.
struct Glyph {
    // The record points into `data`, so the glyph must outlive the blit, and a copied Glyph would
    // still point at the bytes of the first one.
    Glyph(unsigned char mode, unsigned width, unsigned rows, int pitch, std::vector<unsigned char> bytes)
        : data(std::move(bytes)) {
        rec.bitmap.pixel_mode = mode;
        rec.bitmap.width = width;
        rec.bitmap.rows = rows;
        rec.bitmap.pitch = pitch;
        rec.bitmap.buffer = data.data();
        rec.bitmap.num_grays = mode == FT_PIXEL_MODE_GRAY ? 256 : 2;
        rec.root.format = FT_GLYPH_FORMAT_BITMAP;
    }
    FT_BitmapGlyph get() { return &rec; }

    std::vector<unsigned char> data;
    FT_BitmapGlyphRec rec{};
};

struct ColumnCase {
    unsigned width;
    int columns;
};

class MonoColumns : public testing::TestWithParam<ColumnCase> {};

// Expects max(16, width rounded up to 8) columns. Width 20 gives ink in 0 to 19, clear in 20 to 23
// and untouched texels from 24 on.
TEST_P(MonoColumns, WritesWidthRoundedUpToEightAndAtLeastSixteen) {
    const ColumnCase c = GetParam();
    // Every pixel of the glyph is set, the padding bits too: only the first `width` may show ink.
    const int pitch = int((c.width + 7) / 8);
    Glyph glyph(FT_PIXEL_MODE_MONO, c.width, 2, pitch, std::vector<unsigned char>(size_t(pitch) * 2, 0xFF));
    Texels texels(40, 3);
    BlitGlyph(texels.Target(), 0, 0, glyph.get());
    for (uint32_t y = 0; y < 3; ++y)
        for (uint32_t x = 0; x < 40; ++x) {
            const uint32_t expected = y >= 2                ? kUntouched
                                      : int(x) >= c.columns ? kUntouched
                                      : x < c.width         ? kInk
                                                            : kClear;
            ASSERT_EQ(texels.At(x, y), expected) << "texel " << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Widths, MonoColumns,
                         testing::Values(ColumnCase{7, 16}, ColumnCase{16, 16}, ColumnCase{20, 24},
                                         ColumnCase{32, 32}));

TEST(BlitGlyph, MonoBitsAreReadMostSignificantFirst) {
    // 0b10100000 0b01000000: columns 0, 2 and 9 are ink.
    Glyph glyph(FT_PIXEL_MODE_MONO, 10, 1, 2, {0xA0, 0x40});
    Texels texels(16, 1);
    BlitGlyph(texels.Target(), 0, 0, glyph.get());
    // Width 10 is widened to 16 columns, so 10 to 15 read as clear, not untouched.
    for (uint32_t x = 0; x < 16; ++x)
        EXPECT_EQ(texels.At(x, 0), (x == 0 || x == 2 || x == 9) ? kInk : kClear) << x;
}

TEST(BlitGlyph, GreyCoverageBecomesAlphaOfWhite) {
    // Grey glyphs are not widened as monochrome ones are: column 3 keeps the sentinel, where a
    // copied padding byte would show as 0x77FFFFFF.
    Glyph glyph(FT_PIXEL_MODE_GRAY, 3, 1, 4, {0x00, 0x80, 0xFF, 0x77});
    Texels texels(4, 1);
    BlitGlyph(texels.Target(), 0, 0, glyph.get());
    EXPECT_EQ(texels.At(0, 0), 0x00FFFFFFu);
    EXPECT_EQ(texels.At(1, 0), 0x80FFFFFFu);
    EXPECT_EQ(texels.At(2, 0), 0xFFFFFFFFu);
    EXPECT_EQ(texels.At(3, 0), kUntouched); // the row's padding byte is not part of the glyph
}

TEST(BlitGlyph, RowsFollowBothPitches) {
    // Source rows 3 bytes apart, destination rows 6 texels apart.
    Glyph glyph(FT_PIXEL_MODE_GRAY, 2, 2, 3, {0x10, 0x20, 0xEE, 0x30, 0x40, 0xEE});
    Texels texels(4, 2, 2);
    BlitGlyph(texels.Target(), 1, 0, glyph.get());
    EXPECT_EQ(texels.At(1, 0), 0x10FFFFFFu);
    EXPECT_EQ(texels.At(2, 0), 0x20FFFFFFu);
    EXPECT_EQ(texels.At(1, 1), 0x30FFFFFFu);
    EXPECT_EQ(texels.At(2, 1), 0x40FFFFFFu);
    EXPECT_EQ(texels.At(3, 0), kUntouched);
}

TEST(BlitGlyph, UpwardFlowingBitmapStoresItsBottomRowFirst) {
    // With a negative pitch the buffer still starts at its lowest address, so the top row is the
    // last byte, 0x11.
    Glyph glyph(FT_PIXEL_MODE_GRAY, 1, 2, -1, {0x22, 0x11});
    Texels texels(1, 2);
    BlitGlyph(texels.Target(), 0, 0, glyph.get());
    EXPECT_EQ(texels.At(0, 0), 0x11FFFFFFu);
    EXPECT_EQ(texels.At(0, 1), 0x22FFFFFFu);
}

TEST(BlitGlyph, CutsAtEveryEdgeOfTheTexture) {
    Glyph glyph(FT_PIXEL_MODE_GRAY, 20, 3, 20, std::vector<unsigned char>(60, 0xFF));
    Texels texels(128, 4, 1);
    // Of 20 columns and 3 rows, 8 columns and 2 rows fit. The loop runs to x = 128, which is the
    // padding texel.
    BlitGlyph(texels.Target(), 120, 2, glyph.get());
    for (uint32_t x = 0; x < 129; ++x) {
        EXPECT_EQ(texels.At(x, 2), x >= 120 && x < 128 ? kInk : kUntouched) << x;
        EXPECT_EQ(texels.At(x, 3), x >= 120 && x < 128 ? kInk : kUntouched) << x;
        EXPECT_EQ(texels.At(x, 1), kUntouched) << x;
    }

    Texels corner(4, 4);
    // Skips 18 columns and 2 rows of the glyph, leaving two texels of its last row at the origin.
    BlitGlyph(corner.Target(), -18, -2, glyph.get());
    EXPECT_EQ(corner.At(0, 0), kInk);
    EXPECT_EQ(corner.At(1, 0), kInk);
    EXPECT_EQ(corner.At(2, 0), kUntouched);
    EXPECT_EQ(corner.At(0, 1), kUntouched);
}

TEST(BlitGlyph, NeverReadsBeyondARowShorterThanItsWidth) {
    // A damaged bitmap claims 12 columns over 2-byte rows: the missing bytes read as empty.
    Glyph grey(FT_PIXEL_MODE_GRAY, 12, 2, 2, {0xFF, 0xFF, 0xFF, 0xFF});
    Texels texels(16, 2);
    BlitGlyph(texels.Target(), 0, 0, grey.get());
    // Row 1 is the telling one: its column 2 would be byte 4 of a 4-byte buffer.
    EXPECT_EQ(texels.At(1, 1), kInk);
    EXPECT_EQ(texels.At(2, 1), kClear);
    EXPECT_EQ(texels.At(11, 1), kClear);

    Glyph mono(FT_PIXEL_MODE_MONO, 24, 1, 1, {0xFF});
    Texels monoTexels(24, 1);
    BlitGlyph(monoTexels.Target(), 0, 0, mono.get());
    EXPECT_EQ(monoTexels.At(7, 0), kInk);
    EXPECT_EQ(monoTexels.At(8, 0), kClear);
}

TEST(BlitGlyph, LeavesOtherPixelModesAlone) {
    for (const unsigned char mode :
         {FT_PIXEL_MODE_GRAY2, FT_PIXEL_MODE_GRAY4, FT_PIXEL_MODE_BGRA, FT_PIXEL_MODE_LCD}) {
        Glyph glyph(mode, 8, 2, 1, {0xFF, 0xFF});
        Texels texels(8, 2);
        BlitGlyph(texels.Target(), 0, 0, glyph.get());
        EXPECT_EQ(texels.At(0, 0), kUntouched) << int(mode);
    }
}

} // namespace
