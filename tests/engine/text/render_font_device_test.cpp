// What drawing a text asks of the device, and how it copes when the device refuses, against a mock.
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include "engine/device/texture.h"
#include "engine/device/vertex_buffer.h"
#include "engine/device/vertex_buffer_manager.h"
#include "engine/text/font_manager.h"
#include "engine/text/free_type_font.h"
#include "engine/text/render_font.h"
#include "engine/text/sprite_font.h"
#include "tests/engine/device/engine_fixture.h"
#include "tests/engine/device/mock_device.h"
#include "tests/engine/text/text_fixture.h"

namespace {

using namespace OrvEngine;
using testing::_;
using testing::Invoke;
using testing::Return;

// RECT has no equality of its own. An operator in an unnamed namespace is not found by argument
// lookup from inside the EXPECT_EQ templates, so rectangles are compared in the test body and the
// result goes to EXPECT_TRUE.
bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The engine takes the address of device, so device has to be declared, and thus constructed,
// before it. The font manager is made in the constructor body, once both exist, and destroyed in
// the destructor body, before either goes.
class TextOnMockDevice : public testing::Test {
protected:
    explicit TextOnMockDevice(int clientWidth = 320, int clientHeight = 240)
        : engine(&device, clientWidth, clientHeight) {
        // Copies each rectangle in call order, since the pointer need not stay valid after the
        // call. The list is not cleared between draws.
        ON_CALL(device, SetScissorRect(_)).WillByDefault(Invoke([this](const RECT* r) {
            scissors.push_back(*r);
            return D3D_OK;
        }));
        CFontManager::Create();
        font = CFontManager::GetInstance()->GetFont(texttest::ToU16(texttest::kDejaVuSans));
    }
    ~TextOnMockDevice() override { CFontManager::Destroy(); }

    CRenderFont& Text(const std::u16string& s, u32 size = 20) {
        text.Setup(10, 20, 300, 100, font, size, 0xFFFFFFFFu, 0);
        text.SetText(s);
        return text;
    }

    testing::NiceMock<enginetest::MockDevice> device;
    enginetest::EngineFixture engine;
    CFreeTypeFont* font = nullptr;
    CRenderFont text;
    std::vector<RECT> scissors;
};

TEST_F(TextOnMockDevice, EachGlyphIsClippedAndTheWholeClientAreaRestored) {
    CRenderFont& t = Text(u"Hi");
    const RECT clip{0, 0, 200, 40};
    t.SetClipRect(&clip);
    // One strip of two triangles for each of the two glyphs.
    EXPECT_CALL(device, DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2)).Times(2);
    t.Draw();
    // Each glyph sets the scissor twice, tight before its quad and back to the client area after
    // it: even entries are glyph clips, odd ones the restored 320 by 240.
    ASSERT_EQ(scissors.size(), 4u);
    for (i32 i = 0; i < 2; ++i) {
        const CFontChar& ch = *t.GetChars().GetAt(i);
        // The clip at the text's position, (10, 20, 210, 60), narrowed to the glyph's bitmap.
        const RECT glyph{std::max(10, 10 + ch.x), std::max(20, 20 + ch.y),
                         std::min(210, 10 + ch.x + ch.width), std::min(60, 20 + ch.y + ch.rows)};
        EXPECT_TRUE(scissors[size_t(2 * i)] == glyph) << "char " << i;
        EXPECT_TRUE(scissors[size_t(2 * i + 1)] == (RECT{0, 0, 320, 240})) << "char " << i;
    }
}

TEST_F(TextOnMockDevice, AFailedSetTextureSkipsOnlyThatCharacter) {
    CRenderFont& t = Text(u"ab");
    t.Draw(); // makes the two glyph textures
    IDirect3DTexture9* a = t.GetChars().GetAt(0)->texture->GetTexture();
    // Fails only for the first glyph's texture pointer, which is why the textures had to exist
    // beforehand. 'b' binds another pointer and still gets its quad.
    ON_CALL(device, SetTexture(0, a)).WillByDefault(Return(D3DERR_INVALIDCALL));
    EXPECT_CALL(device, DrawPrimitive(_, _, _)).Times(1);
    t.Draw();
}

TEST_F(TextOnMockDevice, AGlyphTextureThatCannotBeLockedIsPaintedAtALaterDraw) {
    CRenderFont& t = Text(u"a");
    ON_CALL(device, CreateTexture(_, _, _, _, _, _, _, _))
        .WillByDefault(
            Invoke([this](UINT w, UINT h, UINT, DWORD, D3DFORMAT, D3DPOOL, IDirect3DTexture9** out, HANDLE*) {
                auto* texture = new enginetest::FakeTexture(w, h, w * 4);
                // The texture goes to two holders, the caller through the out pointer and
                // device.textures, so it takes a second reference.
                texture->AddRef();
                texture->lockFails = true;
                device.textures.push_back(texture);
                *out = texture;
                return D3D_OK;
            }));
    EXPECT_CALL(device, DrawPrimitive(_, _, _)).Times(0);
    t.Draw();
    // Checks the Times(0) now and drops it, so that the next expectation counts the second draw
    // alone. The ON_CALL actions stay in force.
    testing::Mock::VerifyAndClearExpectations(&device);
    // The texture object stays with the character although its texels were never written; the lost
    // flag is what makes a later draw try again.
    CTexture* texture = t.GetChars().GetAt(0)->texture;
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->IsContentLost());

    device.textures.back()->lockFails = false;
    EXPECT_CALL(device, DrawPrimitive(_, _, _)).Times(1);
    t.Draw();
    EXPECT_FALSE(texture->IsContentLost());
}

// Glyph texels follow the locked pitch, whatever padding the device gives each row.
TEST_F(TextOnMockDevice, ASpriteFontTextureThatCannotBeLockedIsShownOncePainted) {
    ON_CALL(device, CreateTexture(_, _, _, _, _, _, _, _))
        .WillByDefault(
            Invoke([this](UINT w, UINT h, UINT, DWORD, D3DFORMAT, D3DPOOL, IDirect3DTexture9** out, HANDLE*) {
                auto* texture = new enginetest::FakeTexture(w, h, w * 4);
                texture->AddRef();
                texture->lockFails = true;
                device.textures.push_back(texture);
                *out = texture;
                return D3D_OK;
            }));
    CSpriteFont sprite;
    // A sprite font creates and paints its texture here, not at the first draw, so the failed lock
    // already shows before Draw is called.
    sprite.CreateText(10, 10, 200, 50, u"Caption", font, 17, 0xFFFFFFFFu, 0, false);
    ASSERT_NE(sprite.GetTexture(), nullptr);
    EXPECT_TRUE(sprite.GetTexture()->IsContentLost());
    EXPECT_CALL(device, DrawPrimitive(_, _, _)).Times(0);
    sprite.Draw();
    testing::Mock::VerifyAndClearExpectations(&device);

    device.textures.back()->lockFails = false;
    EXPECT_CALL(device, DrawPrimitive(_, _, _)).Times(1);
    sprite.Draw();
    EXPECT_FALSE(sprite.GetTexture()->IsContentLost());
    // A texel without coverage is white with zero alpha, so this also shows that the texture's
    // empty parts were written.
    EXPECT_EQ(device.textures.back()->Texel(0, 0), 0x00FFFFFFu);
}

TEST_F(TextOnMockDevice, GlyphTexturesAreWrittenRowByPitch) {
    // Must be set before the draw that creates the texture. Rows are then 128 * 4 + 36 = 548 bytes
    // apart; a writer stepping by 512 would start row 1 36 bytes too early.
    device.texturePitchPadding = 36;
    CRenderFont& t = Text(u"g", 30);
    t.Draw();
    const CFontChar& ch = *t.GetChars().GetAt(0);
    enginetest::FakeTexture* texture = device.textures.back();
    ASSERT_EQ(texture->pitch, 128u * 4 + 36);
    // The cast holds only for a glyph already rendered to a bitmap. At 30 px it is antialiased,
    // one byte per pixel, so column c is also byte c of its row.
    const FT_Bitmap& bitmap = reinterpret_cast<FT_BitmapGlyph>(ch.glyph)->bitmap;
    for (unsigned r = 0; r < bitmap.rows; ++r)
        for (unsigned c = 0; c < bitmap.width; ++c)
            ASSERT_EQ(texture->Texel(c, r),
                      (uint32_t(bitmap.buffer[r * unsigned(bitmap.pitch) + c]) << 24) | 0xFFFFFF);
    // The first column right of the bitmap has to be empty too: coverage sits in the alpha byte,
    // so 0x80 would read 0x80FFFFFF and none reads 0x00FFFFFF.
    EXPECT_EQ(texture->Texel(bitmap.width, 0), 0x00FFFFFFu);
}

TEST_F(TextOnMockDevice, TheGlyphQuadWaitsForABufferThatTakesItsVertices) {
    CRenderFont& t = Text(u"a");
    const auto& quad =
        CVertexBufferManager::GetInstance()->Get(CFontManager::GetInstance()->GetGlyphQuadBuffer());
    // Losing and resetting the device leaves the shared glyph quad without its vertices, so the
    // next draw has to upload them first.
    CVertexBufferManager::GetInstance()->OnLostDevice();
    CVertexBufferManager::GetInstance()->OnResetDevice();
    ASSERT_TRUE(quad->NeedsUpload());
    device.vertexBuffers.back()->lockFails = true;
    EXPECT_CALL(device, DrawPrimitive(_, _, _)).Times(0);
    t.Draw();
    testing::Mock::VerifyAndClearExpectations(&device);
    // A failed lock must leave the flag set; clearing it would let the next draw use a buffer that
    // never got its vertices.
    EXPECT_TRUE(quad->NeedsUpload());

    device.vertexBuffers.back()->lockFails = false;
    EXPECT_CALL(device, DrawPrimitive(_, _, _)).Times(1);
    t.Draw();
    EXPECT_FALSE(quad->NeedsUpload());
}

class TextWithoutClientArea : public TextOnMockDevice {
protected:
    // Only the client size differs from the base fixture; TEST_F needs a constructor without
    // arguments.
    TextWithoutClientArea() : TextOnMockDevice(0, 0) {}
};

TEST_F(TextWithoutClientArea, DrawsNothing) {
    CRenderFont& t = Text(u"a");
    EXPECT_CALL(device, DrawPrimitive(_, _, _)).Times(0);
    // With no client area Draw leaves before it touches the transforms, not just before the quads.
    EXPECT_CALL(device, SetTransform(_, _)).Times(0);
    t.Draw();
}

} // namespace
