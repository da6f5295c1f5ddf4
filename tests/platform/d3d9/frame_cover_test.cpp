// Draws left out where later opaque rectangles cover them must change no pixel, colour or depth; and the
// parts left to draw are the bounds less what later covers take off whole sides.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "platform/d3d9/frame_cover.h"
#include "tests/platform/d3d9/device_fixture.h"
#include "tests/platform/d3d9/engine_draw.h"

namespace d3d9test {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

d3d9::RecordedCommand Clear(raster::Rect area, bool depth, float z) {
    d3d9::RecordedCommand c;
    c.kind = d3d9::RecordedCommand::Kind::Clear;
    c.bounds = area;
    c.bounded = true;
    c.colour = true;
    c.depth = depth;
    c.z = z;
    return c;
}

// A draw whose footprint the test gives: its bounds, its cover and the one depth it writes.
d3d9::RecordedCommand Draw(raster::Rect bounds) {
    d3d9::RecordedCommand c;
    c.kind = d3d9::RecordedCommand::Kind::Triangles;
    c.bounds = bounds;
    c.bounded = true;
    return c;
}

TEST(UncoveredParts, CoversTakeOffWholeSidesAndClearsStayWhole) {
    const raster::Rect whole{0, 0, 100, 100};
    struct Drawn {
        raster::Rect bounds, cover;
    };
    struct Case {
        const char* name;
        std::vector<Drawn> draws; // after a whole clear
        raster::Rect firstPart;   // what is left of the first draw
    };
    const Case kCases[] = {
        {"a cover over the right side",
         {{{0, 0, 64, 64}, {}}, {{60, 0, 124, 64}, {60, 0, 124, 64}}},
         {0, 0, 60, 64}},
        {"over the bottom", {{{0, 0, 64, 64}, {}}, {{0, 45, 64, 109}, {0, 45, 64, 109}}}, {0, 0, 64, 45}},
        {"over the left and top",
         {{{10, 10, 50, 50}, {}}, {{0, 0, 20, 60}, {0, 0, 20, 60}}, {{0, 0, 60, 30}, {0, 0, 60, 30}}},
         {20, 30, 50, 50}},
        {"a cover short of a side cuts nothing",
         {{{0, 0, 64, 64}, {}}, {{60, 1, 124, 64}, {60, 1, 124, 64}}},
         {0, 0, 64, 64}},
        {"a draw with no cover cuts nothing", {{{0, 0, 64, 64}, {}}, {{0, 0, 64, 64}, {}}}, {0, 0, 64, 64}},
        {"covered whole", {{{10, 10, 20, 20}, {}}, {{0, 0, 30, 30}, {0, 0, 30, 30}}}, {}},
        {"a cut that lets another cover span a side",
         {{{0, 0, 64, 64}, {}},
          {{0, 0, 64, 32}, {}},
          {{0, 20, 40, 64}, {0, 20, 40, 64}},
          {{30, 0, 64, 20}, {30, 0, 64, 20}},
          {{0, 0, 64, 20}, {0, 0, 64, 20}}},
         {40, 20, 64, 64}},
    };
    for (const Case& c : kCases) {
        std::vector<d3d9::RecordedCommand> frame{Clear(whole, true, 1.0f)};
        std::vector<raster::Rect> covers{{}};
        for (const Drawn& d : c.draws) {
            frame.push_back(Draw(d.bounds));
            covers.push_back(d.cover);
        }
        std::vector<raster::Rect> seen;
        const std::vector<raster::Rect> parts =
            d3d9::UncoveredParts(frame, 100, 100, true, [&](d3d9::RecordedCommand& command, float, float) {
                raster::Footprint f;
                f.bounds = command.bounds;
                f.cover = covers[size_t(&command - frame.data())];
                return f;
            });
        ASSERT_EQ(parts.size(), frame.size()) << c.name;
        EXPECT_EQ(parts[0], whole) << c.name;
        EXPECT_EQ(parts[1], c.firstPart) << c.name;
        EXPECT_EQ(parts.back(), frame.back().bounds) << c.name;
    }
}

// The depth values a draw is measured against: anything until a clear of the whole depth plane, then
// the clears' values and the depths draws write.
TEST(UncoveredParts, DrawsAreMeasuredAgainstTheDepthsThePlaneMayHold) {
    const raster::Rect whole{0, 0, 100, 100};
    std::vector<d3d9::RecordedCommand> frame{Draw(whole),
                                             Clear({0, 0, 50, 100}, true, 0.5f),
                                             Draw(whole),
                                             Clear(whole, true, 1.0f),
                                             Draw(whole),
                                             Clear({0, 0, 100, 10}, true, 0.75f),
                                             Clear(whole, false, 0.0f),
                                             Draw(whole),
                                             Draw(whole),
                                             Draw(whole)};
    std::vector<std::pair<float, float>> priors;
    d3d9::UncoveredParts(frame, 100, 100, true, [&](d3d9::RecordedCommand&, float lo, float hi) {
        priors.emplace_back(lo, hi);
        raster::Footprint f;
        f.bounds = whole;
        const size_t i = priors.size() - 1;
        if (i == 4) { // one that writes it knows not what
            f.depthLo = -kInfinity;
            f.depthHi = kInfinity;
        } else if (i != 5) { // the last writes none
            f.depthLo = f.depthHi = 0.25f;
        }
        return f;
    });
    const std::vector<std::pair<float, float>> expected = {
        {-kInfinity, kInfinity}, {-kInfinity, kInfinity}, {1.0f, 1.0f},
        {0.25f, 1.0f},           {0.25f, 1.0f},           {-kInfinity, kInfinity}};
    EXPECT_EQ(priors, expected);
}

std::vector<uint32_t> Texels(int width, int height, uint32_t seed, bool opaque) {
    std::vector<uint32_t> texels;
    for (int i = 0; i < width * height; ++i) {
        seed = seed * 1664525u + 1013904223u;
        texels.push_back(opaque || (seed >> 30) != 0 ? (0xFF000000u | (seed >> 8))
                                                     : (seed >> 8) & 0x7FFFFFFFu);
    }
    return texels;
}

class FrameCover : public DeviceTest {
protected:
    std::vector<uint32_t> Picture(IDirect3DDevice9* device) {
        IDirect3DSurface9* surface = nullptr;
        device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &surface);
        D3DLOCKED_RECT locked{};
        EXPECT_EQ(surface->LockRect(&locked, nullptr, D3DLOCK_READONLY), D3D_OK);
        const auto* pixels = static_cast<const uint32_t*>(locked.pBits);
        std::vector<uint32_t> picture(pixels, pixels + 640 * 480);
        surface->UnlockRect();
        surface->Release();
        return picture;
    }
};

// Random frames of opaque and translucent sprites, some 1:1, scaled, rotated or tinted, at depths that
// pass or fail, over clears of all, part or none of the target: drawn by a device that keeps the frame
// (and leaves out what later covers hide) and by one that makes each command at once.
TEST_F(FrameCover, DrawsLeftOutUnderCoversChangeNoPixel) {
    IDirect3DDevice9* atOnce = nullptr;
    D3DPRESENT_PARAMETERS params = params_;
    ASSERT_EQ(d3d_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr,
                                 D3DCREATE_SOFTWARE_VERTEXPROCESSING, &params, &atOnce),
              D3D_OK);
    IDirect3DSurface9* held = nullptr;
    atOnce->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &held);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(held->LockRect(&locked, nullptr, D3DLOCK_READONLY), D3D_OK); // every command made at once

    std::mt19937 rng(2012);
    std::uniform_int_distribution<uint32_t> word;
    IDirect3DTexture9* textures[2][2] = {};
    for (IDirect3DDevice9* device : {device_, atOnce})
        for (int t = 0; t < 2; ++t) {
            const std::vector<uint32_t> texels = Texels(48, 32, 5 + uint32_t(t), t == 0);
            IDirect3DTexture9*& texture = textures[device == atOnce][t];
            ASSERT_EQ(
                device->CreateTexture(48, 32, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr),
                D3D_OK);
            D3DLOCKED_RECT texelsLocked{};
            ASSERT_EQ(texture->LockRect(0, &texelsLocked, nullptr, 0), D3D_OK);
            std::memcpy(texelsLocked.pBits, texels.data(), texels.size() * 4);
            texture->UnlockRect(0);
        }
    const DWORD kFuncs[] = {D3DCMP_LESSEQUAL, D3DCMP_LESSEQUAL, D3DCMP_LESS,
                            D3DCMP_GREATER,   D3DCMP_ALWAYS,    D3DCMP_EQUAL};
    const float kDepths[] = {0.0f, 0.25f, 0.5f, 0.5f, 1.0f};
    for (int frame = 0; frame < 120; ++frame) {
        const uint32_t clear = word(rng) % 4;
        const D3DRECT part{int(word(rng) % 300), int(word(rng) % 200), 340 + int(word(rng) % 300),
                           280 + int(word(rng) % 200)};
        const D3DCOLOR background = 0xFF000000u | word(rng);
        const float clearZ = kDepths[word(rng) % 5];
        struct Drawn {
            Sprite sprite;
            DWORD func;
        };
        std::vector<Drawn> draws;
        for (int i = 1 + int(word(rng) % 12); i > 0; --i) {
            Sprite s;
            s.x = float(int(word(rng) % 600) - 20) + (word(rng) % 3 == 0 ? 0.25f : 0.0f);
            s.y = float(int(word(rng) % 440) - 20) + (word(rng) % 3 == 0 ? 0.5f : 0.0f);
            const float scale = word(rng) % 2 ? 1.0f : 0.5f + float(word(rng) % 40) / 10.0f;
            s.width = 48 * scale;
            s.height = 32 * scale;
            s.rotationZ = word(rng) % 6 == 0 ? 0.4f : 0.0f;
            s.alpha = word(rng) % 5 == 0 ? BYTE(120) : BYTE(255);
            s.colour = word(rng) % 4 == 0 ? 0xFF80C0FFu : 0xFFFFFFFFu;
            s.bright = word(rng) % 8 == 0;
            s.z = kDepths[word(rng) % 5];
            s.filter = word(rng) % 3 ? D3DTEXF_LINEAR : D3DTEXF_POINT;
            s.texture = nullptr;
            draws.push_back({s, kFuncs[word(rng) % 6]});
        }
        const std::vector<bool> opaque = [&] {
            std::vector<bool> o;
            for (size_t i = 0; i < draws.size(); ++i)
                o.push_back(word(rng) % 4 != 0);
            return o;
        }();
        for (IDirect3DDevice9* device : {device_, atOnce}) {
            if (clear == 1)
                device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, background, clearZ, 0);
            else if (clear == 2)
                device->Clear(1, &part, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, background, clearZ, 0);
            else if (clear == 3)
                device->Clear(0, nullptr, D3DCLEAR_ZBUFFER, 0, clearZ, 0);
            device->BeginScene();
            for (size_t i = 0; i < draws.size(); ++i) {
                Sprite s = draws[i].sprite;
                s.texture = textures[device == atOnce][opaque[i] ? 0 : 1];
                device->SetRenderState(D3DRS_ZFUNC, draws[i].func);
                DrawSprite(device, s);
            }
            device->EndScene();
            if (device == device_) {
                ASSERT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
            }
        }
        ASSERT_EQ(Picture(device_), Picture(atOnce)) << "frame " << frame;
    }
    held->UnlockRect();
    held->Release();
    for (auto& pair : textures)
        for (IDirect3DTexture9* t : pair)
            t->Release();
    EXPECT_EQ(atOnce->Release(), 0u);
}

} // namespace
} // namespace d3d9test
