// Frames the device draws again only where they differ from the frame before must show, frame after
// frame, what drawing each of them whole shows; and the parts it reports as changed must hold every
// pixel that changed.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/d3d9/device.h"
#include "platform/d3d9/frame_record.h"
#include "tests/platform/d3d9/device_fixture.h"
#include "tests/platform/d3d9/engine_draw.h"

namespace d3d9test {
namespace {

// Eight frames, 0 to 7, run through the frame % 2, % 3 and % 4 patterns of the cases at least
// twice and leave frames on both sides of the changes made at frames 3 and 4.
constexpr int kFrames = 8;

// The textures a case draws with, made anew for each device.
struct Textures {
    IDirect3DTexture9* opaque = nullptr;      // 64 x 48
    IDirect3DTexture9* translucent = nullptr; // 32 x 32, soft round edge
};

// The same size, seed and shape give the same texels, which lets two devices hold equal textures
// and lets a test work out later what a texture held.
std::vector<uint32_t> Texels(int width, int height, uint32_t seed, bool round) {
    std::vector<uint32_t> texels;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Unsigned arithmetic wraps modulo 2^32, so the sequence is the same on every
            // platform.
            seed = seed * 1664525u + 1013904223u;
            // Distances are taken in doubled coordinates from the middle, to stay in whole
            // numbers. With width and height 32, (16, 16) gives d = 0 and alpha 255, (4, 16) gives
            // d = 576 and alpha 128, and (0, 0) gives d = 2048 and alpha 0.
            const int dx = 2 * x - width, dy = 2 * y - height, d = dx * dx + dy * dy;
            const uint32_t alpha = !round                  ? 255u
                                   : d < width * width / 2 ? 255u
                                   : d < width * width     ? 128u
                                                           : 0u;
            texels.push_back((alpha << 24) | (seed >> 8));
        }
    return texels;
}

// The texels are copied as one block, so the vector must hold the whole top level and the locked
// rows must follow each other without padding. A failed ASSERT leaves this function only; the
// caller goes on.
void Fill(IDirect3DTexture9* texture, const std::vector<uint32_t>& texels) {
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
    std::memcpy(locked.pBits, texels.data(), texels.size() * 4);
    texture->UnlockRect(0);
}

Sprite At(IDirect3DTexture9* texture, float x, float y, float width, float height) {
    Sprite s;
    s.texture = texture;
    s.x = x;
    s.y = y;
    s.width = width;
    s.height = height;
    return s;
}

// Opens a frame that does not depend on the one before, since colour and depth are both cleared.
// The matching EndScene is left to the test, after the case has drawn.
void Begin(IDirect3DDevice9* device, D3DCOLOR background = 0xFF2D32AA) {
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, background, 1.0f, 0);
    device->BeginScene();
}

// A still background and sprites, one of them moving.
void StillBackground(IDirect3DDevice9* device, const Textures& t, int frame) {
    DrawSprite(device, At(t.opaque, 0, 0, 640, 480));
    DrawSprite(device, At(t.translucent, 300, 200, 32, 32));
    // The step of 9.5 pixels puts the sprite on half pixels in odd frames: 40, 49.5, 59 and so on
    // up to 106.5. A caller that passes the same frame number each time gets a picture that stands
    // still.
    DrawSprite(device, At(t.translucent, 40.0f + 9.5f * frame, 210, 48, 40));
    Sprite tilted = At(t.opaque, 500, 60, 64, 48);
    tilted.rotationZ = 0.3f;
    DrawSprite(device, tilted);
}

// The test calls a case's function once for each of two devices in every frame, so what it draws
// may depend on the frame number and the textures passed in, not on state of its own.
struct Case {
    const char* name;
    void (*frame)(IDirect3DDevice9* device, const Textures& t, int frame);
    bool partly; // some frames are drawn again in part only
};

const Case kCases[] = {
    {"a sprite moves over a still background",
     [](IDirect3DDevice9* device, const Textures& t, int frame) {
         Begin(device);
         StillBackground(device, t, frame);
     },
     true},
    {"the texels of a drawn texture change between frames",
     [](IDirect3DDevice9* device, const Textures& t, int frame) {
         // The change comes before the frame's first command and the draws stay the same, so a
         // comparison of commands alone would find frame 3 equal to frame 2. The seed 99 differs
         // from the one the texture was made with.
         if (frame == 3)
             Fill(t.translucent, Texels(32, 32, 99, true));
         Begin(device);
         StillBackground(device, t, 0);
     },
     true},
    {"a texture changes after it was drawn, in the same frame",
     [](IDirect3DDevice9* device, const Textures& t, int frame) {
         Begin(device);
         DrawSprite(device, At(t.translucent, 100, 100, 32, 32));
         // The sprite at x = 100 must show the texels from before this call and the one at x = 200
         // those after it, so the first draw cannot be put off past the change. The seeds 7 and 8
         // take turns, which makes each fill a real change.
         Fill(t.translucent, Texels(32, 32, 7 + uint32_t(frame % 2), true));
         DrawSprite(device, At(t.translucent, 200, 100, 32, 32));
     },
     false},
    {"states change from frame to frame",
     [](IDirect3DDevice9* device, const Textures& t, int frame) {
         Begin(device);
         Sprite s = At(t.translucent, 120, 90, 64, 64);
         // Position and size stay put while alpha is 255 in frames 0, 3 and 6 and 100 in the
         // others, and bright is set in frames 1 and 5. The change is in the states alone.
         s.alpha = BYTE(frame % 3 == 0 ? 255 : 100);
         s.bright = frame % 4 == 1;
         DrawSprite(device, At(t.opaque, 100, 80, 128, 96));
         DrawSprite(device, s);
     },
     true},
    {"draws come and go",
     [](IDirect3DDevice9* device, const Textures& t, int frame) {
         Begin(device);
         DrawSprite(device, At(t.opaque, 0, 0, 640, 480));
         // Frames 0 to 3 draw 0, 1, 2 and 3 of these, and frame 4 none again. The sprite drawn
         // after them is the same in every frame but moves to another place in the order of draws.
         for (int i = 0; i < frame % 4; ++i)
             DrawSprite(device, At(t.translucent, 50.0f + 60 * i, 300, 32, 32));
         DrawSprite(device, At(t.translucent, 600, 440, 32, 32));
         DrawLine(device, {10, 10, 200.0f + frame, 150}, 0xFFFFFF00);
     },
     true},
    {"the clear colour changes",
     [](IDirect3DDevice9* device, const Textures& t, int frame) {
         // Frame 4 changes the background nearly everywhere; the frames on either side repeat the
         // one before them, and those are what makes the case count as drawn in part.
         Begin(device, frame < 4 ? 0xFF2D32AA : 0xFF102030);
         DrawSprite(device, At(t.translucent, 10, 10, 32, 32));
     },
     true},
    {"without a clear each frame blends over the last",
     [](IDirect3DDevice9* device, const Textures& t, int frame) {
         // The translucent sprite is laid over the last picture again, so even equal commands give
         // a new result and nothing can be left out.
         device->BeginScene();
         Sprite s = At(t.translucent, 100, 100, 96, 96);
         s.alpha = 60;
         DrawSprite(device, s);
     },
     false},
    {"colour and depth cleared apart",
     [](IDirect3DDevice9* device, const Textures& t, int frame) {
         device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF2D32AA, 1.0f, 0);
         // Together the two calls clear what a single one would, so the frame still owes nothing
         // to the last one and may be drawn in part.
         device->Clear(0, nullptr, D3DCLEAR_ZBUFFER, 0, 1.0f, 0);
         device->BeginScene();
         StillBackground(device, t, frame);
     },
     true},
    {"depth kept from the frame before",
     [](IDirect3DDevice9* device, const Textures& t, int frame) {
         device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF2D32AA, 1.0f, 0);
         device->BeginScene();
         Sprite s = At(t.opaque, 200, 200, 64, 48);
         // The depth goes 0.5, 0.45, 0.4 and back to 0.5 at frame 3, farther than the frame before
         // drew it. With the depth plane not cleared, the result hangs on what earlier frames left
         // there.
         s.z = 0.5f - 0.05f * float(frame % 3);
         DrawSprite(device, s);
     },
     false},
    {"depth decides which sprite shows",
     [](IDirect3DDevice9* device, const Textures& t, int frame) {
         Begin(device);
         Sprite front = At(t.opaque, 200, 200, 64, 48);
         front.z = 0.2f;
         Sprite back = At(t.translucent, 180.0f + 6 * frame, 190, 64, 64);
         back.z = 0.6f;
         DrawSprite(device, front);
         // The farther sprite is drawn last and slides by 6 pixels a frame, so the order of draws
         // alone would put it on top. A part drawn again must bring back the nearer sprite's depth
         // as well as its colour.
         DrawSprite(device, back);
     },
     true},
};

class FrameRedraw : public DeviceTest, public testing::WithParamInterface<Case> {
protected:
    // Makes a second device beside the fixture's own, with the same parameters. The caller owns
    // the reference. The parameters are copied first because CreateDevice takes them by a pointer
    // it may write through.
    IDirect3DDevice9* MakeDevice() {
        IDirect3DDevice9* device = nullptr;
        D3DPRESENT_PARAMETERS params = params_;
        EXPECT_EQ(d3d_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr,
                                     D3DCREATE_SOFTWARE_VERTEXPROCESSING, &params, &device),
                  D3D_OK);
        return device;
    }

    // Fixed seeds give the textures of different devices equal texels, without which their
    // pictures could not be compared. The caller releases both textures.
    static Textures MakeTextures(IDirect3DDevice9* device) {
        Textures t;
        device->CreateTexture(64, 48, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &t.opaque, nullptr);
        device->CreateTexture(32, 32, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &t.translucent, nullptr);
        Fill(t.opaque, Texels(64, 48, 1, false));
        Fill(t.translucent, Texels(32, 32, 2, true));
        return t;
    }

    // Copies the 640 x 480 back buffer. The flags matter beyond the copy: D3DLOCK_READONLY leaves
    // the device's knowledge of its picture alone, while 0 counts as a write from outside.
    static std::vector<uint32_t> Picture(IDirect3DDevice9* device, DWORD flags) {
        IDirect3DSurface9* surface = nullptr;
        device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &surface);
        D3DLOCKED_RECT locked{};
        EXPECT_EQ(surface->LockRect(&locked, nullptr, flags), D3D_OK);
        const auto* pixels = static_cast<const uint32_t*>(locked.pBits);
        std::vector<uint32_t> picture(pixels, pixels + 640 * 480);
        surface->UnlockRect();
        // GetBackBuffer adds a reference. Keeping it would stop the device's last Release from
        // returning 0.
        surface->Release();
        return picture;
    }
};

// Two devices get the same commands. One is left to draw in part, the other is made to draw whole,
// and their pictures are compared after each Present. The changes reported by the first are then
// checked against its own picture of the frame before.
TEST_P(FrameRedraw, ShowsWhatDrawingEachFrameWholeShows) {
    const Case& c = GetParam();
    IDirect3DDevice9* whole = MakeDevice();
    const Textures forParts = MakeTextures(device_), forWhole = MakeTextures(whole);
    auto* parts = static_cast<d3d9::Device*>(device_);
    std::vector<uint32_t> before = Picture(device_, D3DLOCK_READONLY);
    // Drops what was reported up to now, so that the first list read in the loop belongs to frame
    // 0.
    parts->TakeChanges();
    bool drawnInPart = false;
    for (int frame = 0; frame < kFrames; ++frame) {
        c.frame(device_, forParts, frame);
        c.frame(whole, forWhole, frame);
        device_->EndScene();
        whole->EndScene();
        // A lock for writing leaves nothing to compare with: the frame is drawn whole.
        Picture(whole, 0);
        ASSERT_EQ(device_->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
        ASSERT_EQ(whole->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);

        const std::vector<uint32_t> now = Picture(device_, D3DLOCK_READONLY);
        ASSERT_EQ(now, Picture(whole, D3DLOCK_READONLY)) << "frame " << frame;
        const std::vector<raster::Rect> changes = parts->TakeChanges();
        // The parts do not overlap, so their areas add up without counting a pixel twice. A sum
        // under 640 * 480 = 307200 means that some of the picture was left as it was.
        int64_t changedArea = 0;
        for (const raster::Rect& r : changes)
            changedArea += r.Area();
        drawnInPart = drawnInPart || changedArea < 640 * 480;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                // The check goes one way: a part may hold pixels that came out the same, but a
                // changed pixel outside all parts fails.
                if (now[size_t(y) * 640 + x] == before[size_t(y) * 640 + x])
                    continue;
                bool reported = false;
                for (const raster::Rect& r : changes)
                    reported = reported || (x >= r.left && x < r.right && y >= r.top && y < r.bottom);
                ASSERT_TRUE(reported) << "frame " << frame << " pixel " << x << "," << y;
            }
        before = now;
    }
    // Also fails when a case that should save work is drawn whole in all its frames, which the
    // comparison of pictures would not notice.
    EXPECT_EQ(drawnInPart, c.partly);
    for (const Textures& t : {forParts, forWhole}) {
        t.opaque->Release();
        t.translucent->Release();
    }
    // A count of 0 shows that nothing still holds the device, which is why the textures are
    // released first.
    EXPECT_EQ(whole->Release(), 0u);
}

// Test names may hold letters, digits and underscores and must be unique, so the case names have
// to differ after the replacement too.
INSTANTIATE_TEST_SUITE_P(Cases, FrameRedraw, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// Parts added at random stay disjoint and few, and cover everything added.
TEST(ChangedParts, StayDisjointFewAndCoverWhatWasAdded) {
    std::mt19937 rng(1219);
    // Sizes start at 1, so no added rectangle is empty. Edges reach at most 99 + 30 = 129.
    std::uniform_int_distribution<int> at(0, 99), size(1, 30);
    for (int trial = 0; trial < 200; ++trial) {
        std::vector<raster::Rect> parts, added;
        for (int i = 0; i < 20; ++i) {
            const int x = at(rng), y = at(rng);
            added.push_back({x, y, x + size(rng), y + size(rng)});
            d3d9::AddPart(parts, added.back());
            // The limit and the disjointness are checked after each addition, since later ones
            // could hide a list that was wrong for a while.
            ASSERT_LE(parts.size(), d3d9::kMaxParts);
            for (size_t a = 0; a < parts.size(); ++a)
                for (size_t b = a + 1; b < parts.size(); ++b)
                    ASSERT_TRUE(raster::Intersect(parts[a], parts[b]).Empty()) << "trial " << trial;
        }
        // Coverage is checked at the end of a trial, when parts have been joined or cut by up to
        // 19 later additions.
        for (const raster::Rect& r : added)
            for (int y = r.top; y < r.bottom; ++y)
                for (int x = r.left; x < r.right; ++x) {
                    bool covered = false;
                    for (const raster::Rect& p : parts)
                        covered = covered || (x >= p.left && x < p.right && y >= p.top && y < p.bottom);
                    ASSERT_TRUE(covered) << "trial " << trial << " pixel " << x << "," << y;
                }
    }
}

// A texture drawn by two devices and then changed: each shows the texels it drew.
TEST_F(FrameRedraw, ATextureTwoDevicesDrawIsDrawnByBothBeforeItChanges) {
    IDirect3DDevice9* other = MakeDevice();
    const Textures t = MakeTextures(device_);
    // Both devices draw the one texture but neither presents, so each may still hold the draw back
    // when the texels change.
    for (IDirect3DDevice9* device : {device_, other}) {
        Begin(device);
        DrawSprite(device, At(t.opaque, 0, 0, 64, 48));
        device->EndScene();
    }
    const std::vector<uint32_t> texels = Texels(64, 48, 1, false);
    Fill(t.opaque, Texels(64, 48, 5, false));
    for (IDirect3DDevice9* device : {device_, other}) {
        ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
        // The sprite lies at (0, 0) in its own size, so pixel (10, 10) shows texel (10, 10) of the
        // old texels, rebuilt from the seed MakeTextures used.
        EXPECT_EQ(Picture(device, D3DLOCK_READONLY)[640 * 10 + 10], texels[64 * 10 + 10]);
    }
    t.opaque->Release();
    t.translucent->Release();
    EXPECT_EQ(other->Release(), 0u);
}

// Commands of a frame that is never presented are drawn once there are too many to keep.
TEST_F(DeviceTest, AFrameNeverPresentedIsDrawnAsItGoes) {
    auto* device = static_cast<d3d9::Device*>(device_);
    device->TakeChanges();
    ASSERT_EQ(device_->BeginScene(), D3D_OK);
    // Makes kMaxRecorded - 1 clears, one short of the limit, each with its own colour. Nothing may
    // have been drawn by then.
    for (size_t i = 0; i + 1 < d3d9::Device::kMaxRecorded; ++i)
        ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000u | uint32_t(i), 1.0f, 0), D3D_OK);
    EXPECT_TRUE(device->TakeChanges().empty());
    // This clear reaches the limit and makes the device draw without a Present.
    ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF2D32AAu, 1.0f, 0), D3D_OK);
    EXPECT_FALSE(device->TakeChanges().empty());
    EXPECT_EQ(Pixel(5, 5), 0xFF2D32AAu);
    EXPECT_EQ(device_->EndScene(), D3D_OK);
}

// A write into the back buffer between frames is in the picture, and the next frame is drawn whole.
TEST_F(DeviceTest, APictureWrittenFromOutsideIsDrawnOverWhole) {
    auto* device = static_cast<d3d9::Device*>(device_);
    // Equal frames first, so that the device has a frame to compare with and would find nothing to
    // draw in another one like it.
    for (int frame = 0; frame < 3; ++frame) {
        ClearTo(0xFF2D32AA);
        ASSERT_EQ(device_->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    }
    device->TakeChanges();
    IDirect3DSurface9* surface = nullptr;
    device_->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &surface);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(surface->LockRect(&locked, nullptr, 0), D3D_OK);
    static_cast<uint32_t*>(locked.pBits)[640 * 100 + 100] = 0xFFFF0000u;
    surface->UnlockRect();
    surface->Release();
    EXPECT_EQ(Pixel(100, 100), 0xFFFF0000u);
    // The same commands as before the write. If they were compared with the last frame alone, the
    // red pixel would stay.
    ClearTo(0xFF2D32AA);
    ASSERT_EQ(device_->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
    EXPECT_EQ(Pixel(100, 100), 0xFF2D32AAu);
    const std::vector<raster::Rect> changes = device->TakeChanges();
    // One part of full size is expected, not a small one around the written pixel, as the device
    // cannot tell what was written through the lock.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(changes[0] == (raster::Rect{0, 0, 640, 480}));
}

} // namespace
} // namespace d3d9test
