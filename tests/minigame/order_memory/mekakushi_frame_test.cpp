// The order-memory game stepped for real and drawn through the render queue on the software device.
#include <cstring>

#include <gtest/gtest.h>

#include "engine/sprite/gui_render.h"
#include "minigame/mini_game.h"
#include "minigame/sprite_layer.h"
#include "tests/minigame/order_memory/mekakushi_game_fixture.h"
#include "tests/support/golden.h"

namespace {

// The top byte is 0 and carries no colour; comparisons with this value have to mask that byte out
// of the pixel first.
constexpr uint32_t kBackground = 0x00203040;

// Copies the 640 x 480 back buffer into an image. If the buffer cannot be had or locked, the image
// comes back unfilled, which a test notices by its width.
zxtest::Image BackBuffer(IDirect3DDevice9* device) {
    zxtest::Image image;
    IDirect3DSurface9* surface = nullptr;
    if (FAILED(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &surface)))
        return image;
    D3DLOCKED_RECT locked{};
    if (SUCCEEDED(surface->LockRect(&locked, nullptr, 0))) {
        image.width = 640;
        image.height = 480;
        image.pixels.resize(640 * 480);
        // Copied row by row because the surface's pitch may be larger than the 640 * 4 bytes of a
        // row.
        for (int y = 0; y < 480; ++y)
            std::memcpy(&image.pixels[size_t(y) * 640],
                        static_cast<const char*>(locked.pBits) + y * locked.Pitch, 640 * 4);
        surface->UnlockRect();
    }
    // GetBackBuffer added a reference, which has to be given back even when the lock failed.
    surface->Release();
    return image;
}

class MekakushiFrameTest : public minigametest::MekakushiGameTest {
protected:
    // Draw only queues the sprites; Render paints the queue and EndFrame closes it. No game step
    // is run, so repeated calls move the fades on while the game's clock stands still.
    zxtest::Image DrawFrame() {
        IDirect3DDevice9* device = engine->Device();
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kBackground, 1.0f, 0);
        device->BeginScene();
        game.Draw();
        OrvEngine::CGuiRender::GetInstance()->Render();
        OrvEngine::CGuiRender::GetInstance()->EndFrame();
        device->EndScene();
        return BackBuffer(device);
    }

    // Pixels inside the rectangle that differ from the background.
    static int Painted(const zxtest::Image& frame, int x0, int y0, int w, int h) {
        // A sprite pixel that happens to have the background's colour is not counted, so the tests
        // ask only for a share of the area.
        int painted = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                painted += (frame.at(x, y) & 0xFFFFFF) != kBackground;
        return painted;
    }
};

// The numbers stand at (pixelX + 96, pixelY + 95) as 64 x 64 pictures, and nothing else is drawn.
TEST_F(MekakushiFrameTest, NumbersShowOnTheirCells) {
    // One step sets the exercise up and shows its numbers.
    Step();
    const zxtest::Image frame = DrawFrame();
    ASSERT_EQ(frame.width, 640);
    int painted = 0;
    for (int i = 0; i < s.pieceCount; ++i) {
        const int x = s.pieces[i].pixelX + 96;
        const int y = s.pieces[i].pixelY + 95;
        const int inside = Painted(frame, x, y, 64, 64);
        EXPECT_GT(inside, 64 * 64 / 4) << i;
        painted += inside;
    }
    // The sums agree only if nothing lies outside the pictures. Each pixel is counted once, since
    // the start cells of this row are 128 pixels apart and the pictures are 64 wide.
    EXPECT_EQ(Painted(frame, 0, 0, 640, 480), painted);
    EXPECT_TRUE(zxtest::MatchesGolden(frame, "tests/minigame/order_memory/golden/numbers.png"));
}

// Covered: the covers fade in over four drawn frames and hide every number beneath them.
TEST_F(MekakushiFrameTest, CoversFadeInOverTheNumbers) {
    // Stops in the step that sets the covers to alpha 0, before any frame has shown them.
    ASSERT_TRUE(RunWhile([&] { return BarMessageKey != 39; }));
    const zxtest::Image first = DrawFrame();
    for (int frame = 0; frame < 3; ++frame)
        DrawFrame();
    // The fifth frame. At 64 a frame the alpha reaches its limit of 255 in the fourth, so this one
    // shows the covers in full.
    const zxtest::Image covered = DrawFrame();
    EXPECT_EQ(s.covers[0]->alpha[0], 255);
    for (int i = 0; i < s.pieceCount; ++i) {
        // The corner of the start cell on screen: cell (1, 3) gives (159, 287), and the pixel
        // compared is its middle, (191, 319).
        const int x = s.startCells[i].col * 64 + 95;
        const int y = s.startCells[i].row * 64 + 95;
        EXPECT_NE(first.at(x + 32, y + 32), covered.at(x + 32, y + 32)) << i;
    }
    EXPECT_TRUE(zxtest::MatchesGolden(covered, "tests/minigame/order_memory/golden/covered.png"));
}

// The time-up banner is drawn over the covers at (100, 190) and changes nothing else.
TEST_F(MekakushiFrameTest, TimeUpBannerLiesOnTop) {
    ASSERT_TRUE(RunUntilState(MEKAKUSHI_INPUT));
    const zxtest::Image before = DrawFrame();
    // With one frame left, the next step is the one that runs out of time.
    s.framesLeft = 1;
    Step();
    ASSERT_EQ(s.state, MEKAKUSHI_TIME_UP);
    const zxtest::Image after = DrawFrame();
    int changedInside = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            // The banner is 300 x 100, so it covers x from 100 to 399 and y from 190 to 289.
            const bool inside = x >= 100 && x < 400 && y >= 190 && y < 290;
            const bool changed = before.at(x, y) != after.at(x, y);
            if (inside)
                changedInside += changed;
            else
                ASSERT_FALSE(changed) << x << ", " << y;
        }
    // At least 7500 pixels must change, so a missing banner fails even though nothing outside has
    // changed.
    EXPECT_GT(changedInside, 300 * 100 / 4);
    EXPECT_TRUE(zxtest::MatchesGolden(after, "tests/minigame/order_memory/golden/time_up.png"));
}

} // namespace
