// Sprites and lines from a packed archive, drawn through the render queue on the software device,
// checked pixel by pixel and against a golden frame.
#include <cstring>

#include <gtest/gtest.h>

#include "engine/device/tex_dic.h"
#include "engine/device/texture.h"
#include "engine/device/vertex_buffer_manager.h"
#include "engine/sprite/gui_render.h"
#include "engine/sprite/sprite.h"
#include "tests/engine/device/engine_fixture.h"
#include "tests/support/framework_device.h"

using namespace OrvEngine;
using enginetest::EngineFixture;

namespace {

// Every texel different, so a shifted or filtered copy cannot pass.
std::vector<uint32_t> Pattern(int w, int h) {
    // On the 64 x 16 sheet the products outgrow a byte. At x = 16 the value 256 spills into the
    // alpha byte, which is already 0xFF, and at y = 8 it sets the lowest bit of red, which x * 16
    // leaves clear.
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels[size_t(y * w + x)] = 0xFF000000u | uint32_t(x * 16) << 16 | uint32_t(y * 32) << 8 |
                                        uint32_t((x * 7 + y * 13) & 0xFF);
    return pixels;
}

class SpriteFrameTest : public testing::Test {
protected:
    // The members below are already built when this body runs, so the pictures and the device are
    // ready. The archive has to be loaded before a test creates a sprite by name. The clear colour
    // is the background that tests look for around a picture, and the scene begun here is ended by
    // Render.
    SpriteFrameTest() {
        std::vector<uint32_t> glass(8 * 8, 0x80FFFFFFu);
        engine.LoadArchive({{"data/test/pattern.png", enginetest::EncodePng(16, 8, pattern)},
                            {"data/test/sheet.png", enginetest::EncodePng(64, 16, sheet)},
                            {"data/test/glass.png", enginetest::EncodePng(8, 8, glass)}});
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0x002D32AA, 1.0f, 0);
        EXPECT_EQ(device->BeginScene(), D3D_OK);
    }

    // Finishes one frame and must follow a BeginScene. The submitted sprites have to live until
    // this call; afterwards the queue is empty and the back buffer can be read.
    void Render() {
        CGuiRender::GetInstance()->Render();
        CGuiRender::GetInstance()->EndFrame();
        device->EndScene();
    }

    const std::vector<uint32_t> pattern = Pattern(16, 8);
    const std::vector<uint32_t> sheet = Pattern(64, 16);
    EngineFixture engine{enginetest::SoftwareDevice{}};
    IDirect3DDevice9* device = engine.Device();
};

TEST_F(SpriteFrameTest, OneToOneSpriteCopiesItsPicture) {
    CSprite sprite;
    // Texture coordinates 0 to 1 give the sprite the picture's full 16 x 8 size, so one texel
    // covers one pixel. A half-pixel error in placement would blend neighbours and fail the
    // comparison.
    sprite.CreateFromTexture(100, 50, u"data/test/pattern.png", 0xFFFFFFFF, 0, 0, 1, 1);
    CGuiRender::GetInstance()->Submit(&sprite);
    Render();
    const zxtest::Image frame = zxtest::ReadBackBuffer(device);
    ASSERT_EQ(frame.width, 640);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(frame.at(100 + x, 50 + y) & 0xFFFFFF, pattern[size_t(y * 16 + x)] & 0xFFFFFF)
                << x << ", " << y;
    // Nothing spills outside it.
    for (int x = 98; x < 118; ++x) {
        // The picture fills rows 50 to 57, so 49 and 58 are the rows that touch it.
        EXPECT_EQ(frame.at(x, 49) & 0xFFFFFF, 0x2D32AAu);
        EXPECT_EQ(frame.at(x, 58) & 0xFFFFFF, 0x2D32AAu);
    }
    // Columns 100 to 115 belong to the picture; these are its direct neighbours.
    EXPECT_EQ(frame.at(99, 52) & 0xFFFFFF, 0x2D32AAu);
    EXPECT_EQ(frame.at(116, 52) & 0xFFFFFF, 0x2D32AAu);
}

TEST_F(SpriteFrameTest, GridFrameCopiesItsCell) {
    CSprite sprite;
    // A quarter of 64 by half of 16 makes a sprite of 16 x 8, the size of one cell in the 4 x 2
    // grid.
    sprite.CreateFromTexture(300, 200, u"data/test/sheet.png", 0xFFFFFFFF, 0, 0, 0.25f, 0.5f);
    sprite.SetAnimationFrames(4, 2, 8, 0.1f);
    sprite.SetFrame(5); // column 1 of row 1: texels (16..31, 8..15)
    CGuiRender::GetInstance()->Submit(&sprite);
    Render();
    const zxtest::Image frame = zxtest::ReadBackBuffer(device);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            ASSERT_EQ(frame.at(300 + x, 200 + y) & 0xFFFFFF, sheet[size_t((8 + y) * 64 + 16 + x)] & 0xFFFFFF)
                << x << ", " << y;
}

// Lost: buffers then textures released; reset: textures restored, then buffers made again.
TEST_F(SpriteFrameTest, SameFrameAfterADeviceReset) {
    CSprite sprite;
    sprite.CreateFromTexture(100, 50, u"data/test/pattern.png", 0xFFFFFFFF, 0, 0, 1, 1);
    CGuiRender::GetInstance()->Submit(&sprite);
    Render();
    const zxtest::Image before = zxtest::ReadBackBuffer(device);

    CVertexBufferManager::GetInstance()->OnLostDevice();
    CTexDic::GetInstance()->OnLostDevice();
    // The sprite keeps its CTexture across the loss; just the device texture inside is gone.
    EXPECT_EQ(sprite.GetTexture()->GetTexture(), nullptr);
    CTexDic::GetInstance()->OnResetDevice();
    CVertexBufferManager::GetInstance()->OnResetDevice();

    // The whole frames are compared below, so the second one must start from the same background.
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0x002D32AA, 1.0f, 0);
    device->BeginScene();
    // EndFrame emptied the queue, so the sprite has to be submitted again.
    CGuiRender::GetInstance()->Submit(&sprite);
    Render();
    const zxtest::Image after = zxtest::ReadBackBuffer(device);
    EXPECT_EQ(after.pixels, before.pixels);
    // Two equally blank frames would pass the comparison above; this shows that the picture is
    // really there.
    EXPECT_EQ(after.at(100, 50) & 0xFFFFFF, pattern[0] & 0xFFFFFF);
}

// Later submissions lie on top; the clip rectangle cuts; lines draw in their own view.
TEST_F(SpriteFrameTest, QueueOfSpritesAndLines) {
    CSprite background;
    background.Create(20, 20, 200, 120, 0xFFDCD6C8, 0, 0, 0, 0); // untextured: the material colour
    // Create leaves a sprite invisible, while CreateFromTexture makes it visible, so the
    // background alone needs this call.
    background.SetVisible(true);
    CSprite picture;
    picture.CreateFromTexture(40, 40, u"data/test/pattern.png", 0xFFFFFFFF, 0, 0, 1, 1);
    picture.SetScale(4, 4, 1);
    CSprite glass;
    glass.CreateFromTexture(60, 60, u"data/test/glass.png", 0xFF5A3B5B, 0, 0, 1, 1);
    CSprite clipped;
    clipped.CreateFromTexture(150, 30, u"data/test/pattern.png", 0xFFFFFFFF, 0, 0, 1, 1);
    // Relative to the sprite at (150, 30), so on screen it runs from (154, 32) up to, but not
    // including, (162, 36).
    const RECT clip{4, 2, 12, 6};
    clipped.SetClipRect(&clip);
    CSprite faded;
    faded.CreateFromTexture(150, 60, u"data/test/pattern.png", 0xFFFFFFFF, 0, 0, 1, 1);
    faded.SetAlpha(128);

    CGuiRender& queue = *CGuiRender::GetInstance();
    for (CSprite* s : {&background, &picture, &glass, &clipped, &faded})
        queue.Submit(s);
    // The fifth point repeats the first to close the box, since a strip does not join its ends.
    const f32 box[] = {10, 10, 230, 10, 230, 150, 10, 150, 10, 10};
    queue.AddLine(box, 5, 0xFFFF0000, 0.0f);
    Render();

    const zxtest::Image frame = zxtest::ReadBackBuffer(device);
    // The glass (white at half alpha, tinted plum) over the untextured beige.
    const uint32_t g = frame.at(62, 62);
    // Red as an example: the tint 0x5A is 90 and the background 0xDC is 220, so half of each gives
    // 155. The margin of 2 allows for rounding and for 0x80 being slightly more than half of 255.
    EXPECT_NEAR(int((g >> 16) & 0xFF), (0x5A + 0xDC) / 2, 2);
    EXPECT_NEAR(int((g >> 8) & 0xFF), (0x3B + 0xD6) / 2, 2);
    EXPECT_NEAR(int(g & 0xFF), (0x5B + 0xC8) / 2, 2);
    // Only the clip rectangle of the clipped sprite shows.
    EXPECT_EQ(frame.at(154, 32) & 0xFFFFFF, pattern[2 * 16 + 4] & 0xFFFFFF);
    // These four pixels lie just past the left, right, top and bottom edges of the clip, where the
    // background must show.
    EXPECT_EQ(frame.at(153, 32) & 0xFFFFFF, 0xDCD6C8u);
    EXPECT_EQ(frame.at(162, 32) & 0xFFFFFF, 0xDCD6C8u);
    EXPECT_EQ(frame.at(158, 31) & 0xFFFFFF, 0xDCD6C8u);
    EXPECT_EQ(frame.at(158, 36) & 0xFFFFFF, 0xDCD6C8u);
    // The scaled picture, the faded sprite and the box have no pixel checks of their own; the
    // golden frame covers them.
    EXPECT_TRUE(zxtest::MatchesGolden(frame, "tests/engine/sprite/golden/sprite_queue.png"));
}

} // namespace
