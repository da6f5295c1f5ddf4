/*
 * Builds sprites from short strings on a real device and checks the texture behind each against
 * the layout and FreeType's glyph bitmaps. The fixture supplies the device and the font; Texels
 * copies a texture out, and ExpectGlyphsAt compares that copy with the glyphs at an offset each
 * test takes from the layout. The remaining tests cover text without ink, alignment, a device
 * reset and a golden picture of several sprites.
 */
#include "engine/text/sprite_font.h"

#include <vector>

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include "engine/device/texture.h"
#include "engine/text/font_manager.h"
#include "engine/text/free_type_font.h"
#include "engine/text/render_font.h"
#include "platform/d3d9/d3d9.h"
#include "tests/engine/text/text_fixture.h"
#include "tests/support/golden.h"

namespace {

using namespace OrvEngine;

// White with zero alpha. Glyph coverage goes into the alpha byte alone, so a coverage of 0x80 is
// expected as 0x80FFFFFF.
constexpr uint32_t kClear = 0x00FFFFFFu;

// The texels of a texture's level 0, row by row.
std::vector<std::vector<uint32_t>> Texels(CTexture* texture) {
    // An empty result stands for a missing texture or a failed lock; ExpectGlyphsAt asserts
    // against it before indexing.
    std::vector<std::vector<uint32_t>> rows;
    D3DLOCKED_RECT locked{};
    if (!texture || !texture->GetTexture() || FAILED(texture->GetTexture()->LockRect(0, &locked, nullptr, 0)))
        return rows;
    for (u32 y = 0; y < texture->GetHeight(); ++y) {
        // Pitch counts bytes and may be larger than four times the width, so the row's start is
        // found through a byte pointer.
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const char*>(locked.pBits) + y * locked.Pitch);
        rows.emplace_back(row, row + texture->GetWidth());
    }
    texture->GetTexture()->UnlockRect(0);
    return rows;
}

class SpriteFont : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so the tests use the font without
        // checking it again.
        ASSERT_TRUE(gpu.Ready());
        font = CFontManager::GetInstance()->GetFont(texttest::ToU16(texttest::kDejaVuSans));
        ASSERT_TRUE(font && font->HasFace());
    }

    // Every glyph texel sits at its character's place less the ink's corner, plus one.
    void ExpectGlyphsAt(CSpriteFont& sprite, int dx, int dy) {
        const auto texels = Texels(sprite.GetTexture());
        ASSERT_FALSE(texels.empty());
        CList<CFontChar>& chars = sprite.GetText()->GetChars();
        for (i32 i = 0; i < chars.GetCount(); ++i) {
            const CFontChar& ch = *chars.GetAt(i);
            if (!ch.glyph)
                continue;
            const FT_Bitmap& bitmap = reinterpret_cast<FT_BitmapGlyph>(ch.glyph)->bitmap;
            for (unsigned r = 0; r < bitmap.rows; ++r)
                for (unsigned c = 0; c < bitmap.width; ++c) {
                    // A bitmap row takes pitch bytes, which may exceed its width; each byte is one
                    // pixel's coverage.
                    const uint32_t coverage = bitmap.buffer[r * unsigned(bitmap.pitch) + c];
                    if (coverage == 0)
                        continue; // a neighbour's transparent padding may replace it
                    // With ch.x 10, dx 3 and c 2, the texel's column is 10 - 3 + 1 + 2 = 10.
                    ASSERT_EQ(texels[size_t(ch.y - dy + 1 + int(r))][size_t(ch.x - dx + 1 + int(c))],
                              (coverage << 24) | kClear)
                        << "char " << i;
                }
        }
    }

    texttest::TextDevice gpu;
    CFreeTypeFont* font = nullptr;
};

TEST_F(SpriteFont, TheTextureFramesTheInkWithTwoTexelsEachSide) {
    CSpriteFont sprite;
    sprite.CreateText(40, 60, 300, 100, u"Ink (42)", font, 17, 0xFF5A3B5Bu, 0, false);
    const SFontLayout& layout = sprite.GetText()->GetLayout();
    CTexture* texture = sprite.GetTexture();
    ASSERT_NE(texture, nullptr);
    // The cast drops the fraction before the border is added: a layout 57.6 wide gives 57 + 4 = 61
    // texels.
    EXPECT_EQ(texture->GetWidth(), u32(layout.width) + 4);
    EXPECT_EQ(texture->GetHeight(), u32(layout.height) + 4);
    EXPECT_FLOAT_EQ(sprite.GetWidth(), f32(texture->GetWidth()));
    // The colour stays with the sprite and is not painted in: the glyph check below still expects
    // white texels.
    EXPECT_EQ(sprite.GetColor(), 0xFF5A3B5Bu);
    ExpectGlyphsAt(sprite, int(layout.left), int(layout.top));
    const auto texels = Texels(texture);
    EXPECT_EQ(texels[0][0], kClear);
    EXPECT_EQ(texels.back().back(), kClear);
}

TEST_F(SpriteFont, KeepOriginPutsTheLayoutOriginAtTexelOne) {
    CSpriteFont sprite;
    sprite.CreateText(0, 0, 300, 100, u"Origin", font, 30, 0xFFFFFFFFu, 0, true);
    const SFontLayout& layout = sprite.GetText()->GetLayout();
    // With no gap above the ink, the expected height and row offset would be the same as without
    // keepOrigin, and the test would show nothing about them.
    ASSERT_GT(layout.top, 0.0f);
    // The gap before the ink now counts towards the size: left 2 and width 50 give 56 texels, not
    // 54.
    EXPECT_EQ(sprite.GetTexture()->GetWidth(), u32(layout.width + layout.left) + 4);
    EXPECT_EQ(sprite.GetTexture()->GetHeight(), u32(layout.height + layout.top) + 4);
    ExpectGlyphsAt(sprite, 0, 0);
}

TEST_F(SpriteFont, ANegativeWidthLaysOutOneLineInAHundredPixelBox) {
    CSpriteFont sprite;
    sprite.CreateText(0, 0, -1, -1, u"far wider than one hundred pixels", font, 17, 0xFFFFFFFFu, 0, false);
    const CRenderFont& text = *sprite.GetText();
    EXPECT_FLOAT_EQ(text.GetWidth(), 100.0f);
    EXPECT_FLOAT_EQ(text.GetHeight(), 100.0f);
    // The text is wider than its box yet stays on one line, and the flag checked below is set
    // although the caller passed 0.
    EXPECT_EQ(text.GetLayout().lines.GetCount(), 1);
    EXPECT_GT(text.GetLayout().width, 100.0f);
    EXPECT_TRUE(text.GetLayoutFlags() & TEXT_LAYOUT_SINGLE_LINE);
}

TEST_F(SpriteFont, AnEmptyStringGivesAFourByFourTransparentTexture) {
    CSpriteFont sprite;
    sprite.CreateText(0, 0, 100, 100, u"", font, 17, 0xFFFFFFFFu, 0, false);
    ASSERT_NE(sprite.GetTexture(), nullptr);
    const auto texels = Texels(sprite.GetTexture());
    // Asserting the row count first stops a failed read, which has no rows, from passing the loop
    // unseen.
    ASSERT_EQ(texels.size(), 4u);
    for (const auto& row : texels)
        EXPECT_EQ(row, std::vector<uint32_t>(4, kClear));
}

TEST_F(SpriteFont, LineBreaksOnlyMakeNoTextureAndDrawNothing) {
    CSpriteFont sprite;
    sprite.CreateText(10, 10, 100, 100, u"\n\n", font, 17, 0xFFFFFFFFu, 0, false);
    // Unlike the empty string, which gets a texture, this text leaves a null one, and Draw must
    // cope with it.
    EXPECT_EQ(sprite.GetTexture(), nullptr);
    gpu.BeginFrame(0xFF000000u);
    sprite.Draw();
    const zxtest::Image frame = gpu.EndFrame();
    // The mask drops alpha, so only the black background's colour is compared.
    for (const uint32_t pixel : frame.pixels)
        ASSERT_EQ(pixel & 0xFFFFFF, 0u);
}

// Alignment moves the characters but not the bounds; the texture shows the ink without the offsets.
TEST_F(SpriteFont, AlignmentFlagsDoNotMoveTheInk) {
    // The lines differ in length, so shifting each by its own amount would change the picture and
    // not just its place.
    CSpriteFont plain;
    plain.CreateText(0, 0, 300, 100, u"Two\nlines", font, 17, 0xFFFFFFFFu, 0, false);
    for (const u32 flags :
         {u32(TEXT_LAYOUT_CENTRE_H), u32(TEXT_LAYOUT_ALIGN_RIGHT), u32(TEXT_LAYOUT_CENTRE_V)}) {
        CSpriteFont aligned;
        aligned.CreateText(0, 0, 300, 100, u"Two\nlines", font, 17, 0xFFFFFFFFu, flags, false);
        EXPECT_EQ(Texels(aligned.GetTexture()), Texels(plain.GetTexture())) << flags;
    }
}

TEST_F(SpriteFont, ADeviceResetPaintsTheTextureAgainAtTheNextDraw) {
    CSpriteFont sprite;
    sprite.CreateText(40, 40, 300, 100, u"Again", font, 30, 0xFFFFFFFFu, 0, false);
    const auto before = Texels(sprite.GetTexture());
    gpu.LoseAndReset();
    // This one pointer is read before and after Draw, so the repaint has to happen in the same
    // texture object.
    CTexture* texture = sprite.GetTexture();
    ASSERT_TRUE(texture->IsContentLost());
    gpu.BeginFrame(0xFF000000u);
    sprite.Draw();
    gpu.EndFrame();
    EXPECT_FALSE(texture->IsContentLost());
    EXPECT_EQ(Texels(texture), before);
}

TEST_F(SpriteFont, DrawsLikeASpriteInTheGoldenFrame) {
    std::vector<std::unique_ptr<CSpriteFont>> sprites;
    auto add = [&](f32 x, f32 y, const std::u16string& s, u32 size, u32 colour,
                   bool keepOrigin) -> CSpriteFont& {
        // Each sprite has its own allocation, so the reference returned stays valid when the
        // vector grows.
        sprites.push_back(std::make_unique<CSpriteFont>());
        sprites.back()->CreateText(x, y, -1, -1, s, font, size, colour, 0, keepOrigin);
        return *sprites.back();
    };
    add(20, 20, u"Sprite font 12 px", 12, 0xFF5A3B5Bu, false);
    add(20, 50, u"Sprite font 16 px", 16, 0xFF5A3B5Bu, false);
    add(20, 80, u"Sprite font 17 px", 17, 0xFF5A3B5Bu, false);
    add(20, 110, u"Sprite font 30 px", 30, 0xFF5A3B5Bu, true);
    // An alpha of 128 out of 255 is about half.
    add(20, 170, u"Faded to half", 30, 0xFF000000u, false).SetAlpha(128);
    add(300, 170, u"1:23", 30, 0xFF1E5AA0u, false);
    add(20, 230, u"Two lines\nin one texture", 17, 0xFF5A3B5Bu, false);
    gpu.BeginFrame(0xFFDCD6C8u);
    for (const auto& sprite : sprites)
        sprite->Draw();
    EXPECT_TRUE(zxtest::MatchesGolden(gpu.EndFrame(), "tests/engine/text/golden/sprite_font.png"));
}

} // namespace
