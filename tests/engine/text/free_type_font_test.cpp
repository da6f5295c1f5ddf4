/*
 * Tests CFreeTypeFont from opening a face to caching rasterised glyphs. RasterizeChar yields a
 * cache entry for a character at the current pixel size, holding either a bitmap glyph or a null
 * glyph with the fallback metrics. SetPixelSize has to follow Create, which sets the size to 12 on
 * opening a face, and the render mode is read after that because it depends on the size. The
 * inputs are an intact font, damaged copies written to the temporary folder, and a missing path
 * for tests that need no face.
 */
#include "engine/text/free_type_font.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include "engine/text/blit_glyph.h"
#include "tests/engine/text/text_fixture.h"

namespace {

using OrvEngine::CFreeTypeFont;
using OrvEngine::kFallbackMetrics;
using OrvEngine::kRenderModeMono;
using OrvEngine::kRenderModeNormal;
using OrvEngine::SGlyphCacheEntry;
using OrvEngine::SGlyphMetrics;
using texttest::kDejaVuSans;
using texttest::ToU16;

bool SameMetrics(const SGlyphMetrics& a, const SGlyphMetrics& b) {
    return a.left == b.left && a.top == b.top && a.advanceX == b.advanceX && a.advanceY == b.advanceY &&
           a.width == b.width && a.rows == b.rows;
}

TEST(FreeTypeFont, CreateOpensTheFaceAtTwelvePixelsMonochrome) {
    CFreeTypeFont font;
    // A new font starts at 32 pixels. Create brings it to 12, which lies in the monochrome range
    // of 16 and below.
    EXPECT_EQ(font.GetPixelSize(), 32u);
    ASSERT_EQ(font.Create(ToU16(kDejaVuSans)), S_OK);
    EXPECT_TRUE(font.HasFace());
    EXPECT_EQ(font.GetPath(), ToU16(kDejaVuSans));
    EXPECT_EQ(font.GetPixelSize(), 12u);
    EXPECT_EQ(font.GetRenderMode(), kRenderModeMono);
    EXPECT_EQ(font.GetColour(), 0xFFFFFFFFu);
    EXPECT_EQ(font.GetLayoutFlags(), 0u);
}

TEST(FreeTypeFont, OpensAPathOutsideAscii) {
    // The folder name holds a euro sign, which lies outside Latin-1, so a path cut down to one
    // byte per character would not find the file.
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) / "Schriftart \xC3\xBC \xE2\x82\xAC";
    std::filesystem::create_directories(folder);
    const std::filesystem::path copy = folder / "f\xC3\xB6nt.ttf";
    // Without overwrite_existing, a copy left by an earlier run would make copy_file throw.
    std::filesystem::copy_file(kDejaVuSans, copy, std::filesystem::copy_options::overwrite_existing);
    CFreeTypeFont font;
    EXPECT_EQ(font.Create(ToU16(copy.string())), S_OK);
    EXPECT_TRUE(font.HasFace());
}

// A font that cannot be opened stays usable: every character takes the fallback room and has no glyph.
TEST(FreeTypeFont, WithoutAFaceEveryCharacterGetsTheFallback) {
    CFreeTypeFont font;
    EXPECT_EQ(font.Create(u"/nonexistent/folder/missing.ttf"), E_FAIL);
    EXPECT_FALSE(font.HasFace());
    font.SetPixelSize(20);
    const SGlyphCacheEntry* entry = font.RasterizeChar(u'A', font.GetRenderMode());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->glyph, nullptr);
    EXPECT_TRUE(SameMetrics(entry->metrics, kFallbackMetrics));
    // The fallback is cached under code and size like a real glyph, so a lookup returns the same
    // entry.
    EXPECT_EQ(font.FindCached(u'A', 20), entry);
}

// Damaged font files: either refused, or whatever they yield is a well-formed bitmap or the fallback.
class DamagedFontFile : public testing::TestWithParam<std::string> {};

// Goes through uint8_t because char may be signed: a byte of 0x80 would otherwise widen to
// 0xFFFFFF80 and spoil the upper bits. The bytes 00 01 02 03 give 66051. The caller must make sure
// that at + 3 is inside the vector.
uint32_t BigEndian32(const std::vector<char>& bytes, size_t at) {
    return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
           uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
}

// Damages one table found through the file's table directory, leaving the face itself openable.
void ScrambleTable(std::vector<char>& bytes, const std::string& tag) {
    // The table count is a big-endian 16-bit number at byte 4. Records of 16 bytes follow the
    // 12-byte header, with the tag first, the offset at 8 and the length at 12, so the third
    // record starts at byte 44.
    const size_t tables = size_t(uint8_t(bytes[4])) << 8 | uint8_t(bytes[5]);
    for (size_t i = 0; i < tables; ++i) {
        const size_t record = 12 + 16 * i;
        if (std::string(&bytes[record], 4) != tag)
            continue;
        const size_t offset = BigEndian32(bytes, record + 8);
        const size_t length = BigEndian32(bytes, record + 12);
        // A fixed seed makes the damage the same in each run. One byte in three is replaced, and
        // the loop also stops at the end of the file in case the directory claims more.
        uint32_t state = 99;
        for (size_t at = offset; at < offset + length && at < bytes.size(); at += 3) {
            state = state * 1103515245u + 12345u;
            bytes[at] = char(state >> 24);
        }
        return;
    }
    // A table that is not found fails the test, which would otherwise run on an undamaged file and
    // prove nothing.
    ADD_FAILURE() << "no " << tag << " table";
}

// Builds the file contents for one kind of damage. A kind that matches no branch gets the intact
// font, so a misspelt name in the parameter list would go unnoticed.
std::vector<char> FontFileBytes(const std::string& kind) {
    std::ifstream in(kDejaVuSans, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (kind == "empty")
        return {};
    if (kind == "noise") {
        std::vector<char> noise(4096);
        uint32_t state = 12345;
        for (char& c : noise) {
            state = state * 1103515245u + 12345u;
            c = char(state >> 24);
        }
        return noise;
    }
    // 64 bytes hold the 12-byte header, three whole directory records and the tag of a fourth, but
    // no table data.
    if (kind == "header only")
        bytes.resize(64);
    if (kind == "half")
        bytes.resize(bytes.size() / 2);
    // Starting at 12 spares the header with its table count, while the inverted bytes at 12, 109,
    // 206 and so on fall in the directory and the tables alike.
    if (kind == "tables scrambled")
        for (size_t i = 12; i < bytes.size(); i += 97)
            bytes[i] = char(~bytes[i]);
    if (kind == "outlines scrambled" || kind == "glyph offsets scrambled")
        ScrambleTable(bytes, kind == "outlines scrambled" ? "glyf" : "loca");
    return bytes;
}

TEST_P(DamagedFontFile, GivesAClearOutcome) {
    const std::string path = testing::TempDir() + "damaged_font.ttf";
    const std::vector<char> bytes = FontFileBytes(GetParam());
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Create opens it.
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));

    CFreeTypeFont font;
    const HRESULT result = font.Create(ToU16(path));
    // Either result is accepted, but S_OK and an open face must go together.
    EXPECT_EQ(result == S_OK, font.HasFace());
    // One size from the monochrome range and one from the grey range, so the damaged outlines pass
    // through both render modes.
    for (const u32 size : {12u, 30u}) {
        font.SetPixelSize(size);
        for (const char16_t code : std::u16string(u"Ag\u00E9?")) {
            const SGlyphCacheEntry* entry = font.RasterizeChar(code, font.GetRenderMode());
            ASSERT_NE(entry, nullptr);
            if (!entry->glyph) {
                EXPECT_TRUE(SameMetrics(entry->metrics, kFallbackMetrics));
                continue;
            }
            ASSERT_EQ(entry->glyph->format, FT_GLYPH_FORMAT_BITMAP);
            const FT_Bitmap& bitmap = reinterpret_cast<FT_BitmapGlyph>(entry->glyph)->bitmap;
            EXPECT_EQ(entry->metrics.width, int(bitmap.width));
            EXPECT_EQ(entry->metrics.rows, int(bitmap.rows));
            std::vector<uint32_t> texels(128 * 128);
            // The pixels are not compared: the blit has to get through whatever width, rows and
            // pitch the damaged font produced.
            OrvEngine::BlitGlyph({reinterpret_cast<uint8_t*>(texels.data()), 128 * 4, 128, 128}, 0, 0,
                                 reinterpret_cast<FT_BitmapGlyph>(entry->glyph));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFontFile,
                         testing::Values("empty", "noise", "header only", "half", "tables scrambled",
                                         "outlines scrambled", "glyph offsets scrambled"),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "header only" becomes "header_only".
                             std::string name = info.param;
                             for (char& c : name)
                                 if (c == ' ')
                                     c = '_';
                             return name;
                         });

class FontCache : public testing::Test {
protected:
    // The failed open is intended: entries are added by hand with null glyphs, so the cache is
    // tested without a face.
    void SetUp() override { font.Create(u"/nonexistent/missing.ttf"); }
    CFreeTypeFont font;
};

TEST_F(FontCache, IsKeyedByCodeAndPixelSize) {
    const SGlyphMetrics metrics{1, 14, 12, 0, 10, 14};
    SGlyphCacheEntry* a20 = font.AddToCache(u'A', 20, nullptr, metrics, nullptr);
    SGlyphCacheEntry* b20 = font.AddToCache(u'B', 20, nullptr, metrics, nullptr);
    EXPECT_EQ(font.FindCached(u'A', 20), a20);
    EXPECT_EQ(font.FindCached(u'B', 20), b20);
    // A lookup needs both parts of the key to match and gives null on a miss, even though the same
    // character is cached at size 20.
    EXPECT_EQ(font.FindCached(u'A', 21), nullptr);
    EXPECT_EQ(font.FindCached(u'C', 20), nullptr);
    EXPECT_EQ(a20->owner, &font);
    EXPECT_EQ(a20->pixelSize, 20u);
    EXPECT_TRUE(SameMetrics(a20->metrics, metrics));
}

// The second call returns the existing entry and drops its own metrics, so left stays 1 and not 9,
// and a pointer from the first call still refers to the cached entry.
TEST_F(FontCache, AddingTheSameCodeAndSizeTwiceKeepsTheFirstEntry) {
    SGlyphCacheEntry* first = font.AddToCache(u'A', 20, nullptr, SGlyphMetrics{1, 2, 3, 0, 4, 5}, nullptr);
    SGlyphCacheEntry* again = font.AddToCache(u'A', 20, nullptr, SGlyphMetrics{9, 9, 9, 0, 9, 9}, nullptr);
    EXPECT_EQ(again, first);
    EXPECT_EQ(font.GetCacheSize(), 1u);
    EXPECT_EQ(first->metrics.left, 1);
    font.AddToCache(u'A', 21, nullptr, SGlyphMetrics{}, nullptr);
    EXPECT_EQ(font.GetCacheSize(), 2u);
}

// Pairs a pixel size with the render mode the font should choose and the FreeType pixel mode the
// finished bitmap should carry.
struct ModeCase {
    u32 pixelSize;
    u32 renderMode;
    unsigned char pixelMode;
};

class RasterMode : public testing::TestWithParam<ModeCase> {};

TEST_P(RasterMode, SixteenPixelsAndBelowAreMonochrome) {
    const ModeCase c = GetParam();
    CFreeTypeFont font;
    ASSERT_EQ(font.Create(ToU16(kDejaVuSans)), S_OK);
    font.SetPixelSize(c.pixelSize);
    EXPECT_EQ(font.GetRenderMode(), c.renderMode);
    const SGlyphCacheEntry* entry = font.RasterizeChar(u'g', font.GetRenderMode());
    ASSERT_NE(entry->glyph, nullptr);
    const FT_Bitmap& bitmap = reinterpret_cast<FT_BitmapGlyph>(entry->glyph)->bitmap;
    EXPECT_EQ(bitmap.pixel_mode, c.pixelMode);
    EXPECT_EQ(entry->pixelSize, c.pixelSize);
    // A descender: the bitmap reaches below the baseline.
    EXPECT_GT(entry->metrics.rows, entry->metrics.top);
    EXPECT_GT(entry->metrics.advanceX, 0);
}

// 16 and 17 stand on the two sides of the switch; 12 and 30 lie well inside their ranges.
INSTANTIATE_TEST_SUITE_P(Sizes, RasterMode,
                         testing::Values(ModeCase{12, kRenderModeMono, FT_PIXEL_MODE_MONO},
                                         ModeCase{16, kRenderModeMono, FT_PIXEL_MODE_MONO},
                                         ModeCase{17, kRenderModeNormal, FT_PIXEL_MODE_GRAY},
                                         ModeCase{30, kRenderModeNormal, FT_PIXEL_MODE_GRAY}));

// Metrics beyond a signed byte keep their sign, so big texts still lay out forwards.
TEST(FreeTypeFont, LargeGlyphsKeepTheirMetrics) {
    CFreeTypeFont font;
    ASSERT_EQ(font.Create(ToU16(kDejaVuSans)), S_OK);
    font.SetPixelSize(220);
    const SGlyphCacheEntry* entry = font.RasterizeChar(u'W', font.GetRenderMode());
    ASSERT_NE(entry->glyph, nullptr);
    // 127 is the largest value of a signed byte; a width of 200 stored in one would read back as
    // -56.
    EXPECT_GT(entry->metrics.width, 127);
    EXPECT_GT(entry->metrics.advanceX, 127);
    EXPECT_GT(entry->metrics.rows, 127);
    EXPECT_GT(entry->metrics.top, 127);
}

} // namespace
