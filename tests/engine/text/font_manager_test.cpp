/*
 * Drives the CFontManager singleton through font lookup by path, device font creation and the
 * lost, reset, destroy and create calls of the device. The font counts expected here rely on the
 * manager holding no fonts when a test starts. The last test also draws through CRenderFont,
 * because the shared glyph quad is refilled by drawing and not by the reset itself.
 */
#include "engine/text/font_manager.h"

#include <cstring>

#include <gtest/gtest.h>

#include "engine/device/vertex_buffer.h"
#include "engine/device/vertex_buffer_manager.h"
#include "engine/text/free_type_font.h"
#include "engine/text/render_font.h"
#include "platform/d3d9/d3d9.h"
#include "platform/d3d9/d3dx9.h"
#include "tests/engine/text/text_fixture.h"

namespace {

using namespace OrvEngine;

class FontManager : public testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the bodies can use the manager
    // without checking the device again.
    void SetUp() override { ASSERT_TRUE(gpu.Ready()); }
    CFontManager& Fonts() { return *CFontManager::GetInstance(); }

    texttest::TextDevice gpu;
};

TEST_F(FontManager, OpensEachPathOnceAndComparesPathsExactly) {
    const std::u16string path = texttest::ToU16(texttest::kDejaVuSans);
    CFreeTypeFont* font = Fonts().GetFont(path);
    ASSERT_NE(font, nullptr);
    EXPECT_TRUE(font->HasFace());
    EXPECT_EQ(Fonts().GetFont(path), font);
    EXPECT_EQ(Fonts().GetFontCount(), 1u);

    // The upper-case file need not exist: a font that cannot be opened still gets an entry, so the
    // count reaches 2 either way.
    std::u16string upper = path;
    upper.replace(upper.size() - 3, 3, u"TTF");
    CFreeTypeFont* other = Fonts().GetFont(upper);
    EXPECT_NE(other, font);
    EXPECT_EQ(Fonts().GetFontCount(), 2u);
}

TEST_F(FontManager, KeepsAndSharesAFontWhoseFileIsMissing) {
    CFreeTypeFont* missing = Fonts().GetFont(u"/nonexistent/missing.ttf");
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->HasFace());
    EXPECT_EQ(Fonts().GetFont(u"/nonexistent/missing.ttf"), missing);
}

TEST_F(FontManager, EmptyNamesGiveNothing) {
    EXPECT_EQ(Fonts().GetFont(u""), nullptr);
    EXPECT_EQ(Fonts().CreateD3DXFont(u""), nullptr);
    EXPECT_EQ(Fonts().GetFontCount(), 0u);
    EXPECT_TRUE(Fonts().GetDeviceFonts().empty());
}

TEST_F(FontManager, DeviceFontsFollowTheDevice) {
    SD3DXFontEntry* entry = Fonts().CreateD3DXFont(u"DejaVu Sans");
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->font, nullptr);
    EXPECT_EQ(entry->height, 12u);
    EXPECT_EQ(entry->mipLevels, 0u);

    Fonts().OnLostDevice();
    Fonts().OnResetDevice();
    EXPECT_NE(entry->font, nullptr);

    // Destroying the device clears the font but keeps the entry with its face and height, so a
    // held entry pointer works again after OnCreateDevice.
    Fonts().OnDestroyDevice();
    EXPECT_EQ(entry->font, nullptr);
    Fonts().OnCreateDevice();
    EXPECT_NE(entry->font, nullptr);
    EXPECT_EQ(entry->face, u"DejaVu Sans");
    EXPECT_EQ(entry->height, 12u);
}

TEST_F(FontManager, TheGlyphQuadIsRefilledAfterAReset) {
    const auto& quad = CVertexBufferManager::GetInstance()->Get(Fonts().GetGlyphQuadBuffer());
    ASSERT_NE(quad->GetBuffer(), nullptr);
    EXPECT_FALSE(quad->NeedsUpload());
    auto bytes = [&] {
        // Four vertices of 24 bytes each. If the lock fails the zeros stay, and the comparison
        // with the expected vertices fails.
        std::vector<unsigned char> out(96);
        void* bits = nullptr;
        if (SUCCEEDED(quad->GetBuffer()->Lock(0, 96, &bits, 0))) {
            std::memcpy(out.data(), bits, 96);
            quad->GetBuffer()->Unlock();
        }
        return out;
    };
    // A 128-unit square centred on the origin; v grows as y falls, so y = 64 carries v = 0.
    const SSpriteVertex expected[4] = {{-64, 64, 0, 0xFFFFFFFFu, 0, 0},
                                       {-64, -64, 0, 0xFFFFFFFFu, 0, 1},
                                       {64, 64, 0, 0xFFFFFFFFu, 1, 0},
                                       {64, -64, 0, 0xFFFFFFFFu, 1, 1}};
    const std::vector<unsigned char> filled = bytes();
    EXPECT_EQ(std::memcmp(filled.data(), expected, 96), 0);

    // The reset leaves the buffer marked for upload. Drawing one character must clear the mark and
    // bring back the same bytes.
    gpu.LoseAndReset();
    const auto& again = CVertexBufferManager::GetInstance()->Get(Fonts().GetGlyphQuadBuffer());
    EXPECT_TRUE(again->NeedsUpload());

    CRenderFont text;
    text.Setup(10, 10, 200, 50, Fonts().GetFont(texttest::ToU16(texttest::kDejaVuSans)), 17, 0xFFFFFFFFu, 0);
    text.SetText(u"q");
    gpu.BeginFrame(0xFF000000u);
    text.Draw();
    gpu.EndFrame();
    EXPECT_FALSE(again->NeedsUpload());
    EXPECT_EQ(bytes(), filled);
}

} // namespace
