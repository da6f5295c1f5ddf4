// Pixels drawn through the device with the engine's own call sequences.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/d3d9/d3dx9.h"
#include "tests/platform/d3d9/device_fixture.h"
#include "tests/platform/d3d9/engine_draw.h"

namespace d3d9test {
namespace {

constexpr D3DCOLOR kBackground = 0xFF2D32AA;

std::vector<uint32_t> Pattern(UINT width, UINT height, bool opaque) {
    std::vector<uint32_t> texels(size_t(width) * height);
    uint32_t seed = 12345;
    for (uint32_t& t : texels) {
        seed = seed * 1664525u + 1013904223u;
        t = opaque ? (seed | 0xFF000000u) : seed;
    }
    return texels;
}

uint8_t Round(double v) {
    return uint8_t(std::lround(std::clamp(v, 0.0, 255.0)));
}

class DrawTest : public DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        ClearTo(kBackground);
        ASSERT_EQ(device_->BeginScene(), D3D_OK);
    }
    void TearDown() override {
        EXPECT_EQ(device_->EndScene(), D3D_OK);
        DeviceTest::TearDown();
    }
};

struct CopyCase {
    float x, y;
    UINT width, height;       // sprite size in pixels
    UINT texWidth, texHeight; // texture size; the sprite shows the part at (srcX, srcY)
    UINT srcX, srcY;
};

class SpriteCopy : public DrawTest, public testing::WithParamInterface<CopyCase> {};

TEST_P(SpriteCopy, OneToOneSpriteAtIntegerPositionCopiesTexels) {
    const CopyCase& c = GetParam();
    const std::vector<uint32_t> texels = Pattern(c.texWidth, c.texHeight, true);
    IDirect3DTexture9* texture = MakeTexture(c.texWidth, c.texHeight, texels);
    Sprite s;
    s.x = c.x;
    s.y = c.y;
    s.width = float(c.width);
    s.height = float(c.height);
    s.texLeft = float(c.srcX) / c.texWidth;
    s.texTop = float(c.srcY) / c.texHeight;
    s.texRight = float(c.srcX + c.width) / c.texWidth;
    s.texBottom = float(c.srcY + c.height) / c.texHeight;
    s.texture = texture;
    ASSERT_EQ(DrawSprite(device_, s), D3D_OK);
    const zxtest::Image frame = Capture({0, 0, 640, 480});
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            const int tx = x - int(c.x), ty = y - int(c.y);
            const bool inside = tx >= 0 && ty >= 0 && tx < int(c.width) && ty < int(c.height);
            const uint32_t expected =
                inside ? texels[size_t(ty + c.srcY) * c.texWidth + tx + c.srcX] : kBackground;
            ASSERT_EQ(frame.at(x, y), expected) << "pixel " << x << "," << y;
        }
    texture->Release();
}

INSTANTIATE_TEST_SUITE_P(
    Positions, SpriteCopy,
    testing::Values(CopyCase{100, 50, 64, 32, 64, 32, 0, 0}, CopyCase{0, 0, 13, 7, 13, 7, 0, 0}, // odd sizes
                    CopyCase{333, 201, 105, 38, 290, 69, 17, 9}, // part of a larger texture
                    CopyCase{-10, 470, 64, 20, 64, 20, 0, 0},    // partly off screen
                    CopyCase{0, 0, 640, 480, 640, 480, 0, 0}));

TEST_F(DrawTest, SpriteCentreFollowsTheHalfPixelRule) {
    // A sprite at (100, 50) of 64 x 32: centre (-188.5, 174.5), so its top-left texel lands on (100, 50).
    Sprite s;
    s.x = 100;
    s.y = 50;
    s.width = 64;
    s.height = 32;
    IDirect3DTexture9* texture = MakeTexture(64, 32, Pattern(64, 32, true));
    s.texture = texture;
    DrawSprite(device_, s);
    D3DXMATRIX world;
    device_->GetTransform(D3DTS_WORLD, &world);
    EXPECT_FLOAT_EQ(world._41, -188.5f);
    EXPECT_FLOAT_EQ(world._42, 174.5f);
    EXPECT_EQ(Pixel(99, 50), kBackground);
    EXPECT_NE(Pixel(100, 50), kBackground);
    EXPECT_NE(Pixel(163, 81), kBackground);
    EXPECT_EQ(Pixel(164, 81), kBackground);
    EXPECT_EQ(Pixel(163, 82), kBackground);
    texture->Release();
}

TEST_F(DrawTest, BilinearAtTwiceTheSize) {
    // Two texels, black and white, drawn 2x: centres sample at -0.25, 0.25, 0.75 and 1.25 texels.
    IDirect3DTexture9* ramp = MakeTexture(2, 1, {0xFF000000u, 0xFFFFFFFFu});
    Sprite s;
    s.x = 100;
    s.y = 100;
    s.width = 2;
    s.height = 1;
    s.scaleX = 2;
    s.scaleY = 2;
    s.clip = {-100, -100, 100, 100}; // the scissor would keep the unscaled size
    s.texture = ramp;
    DrawSprite(device_, s);
    EXPECT_EQ(Pixel(98, 99), kBackground);
    const uint32_t expected[4] = {0xFF000000u, 0xFF3F3F3Fu, 0xFFBFBFBFu, 0xFFFFFFFFu};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Pixel(99 + i, 99), expected[i]) << i;
        EXPECT_EQ(Pixel(99 + i, 100), expected[i]) << i;
    }
    EXPECT_EQ(Pixel(103, 99), kBackground);
    EXPECT_EQ(Pixel(99, 101), kBackground);
    ramp->Release();

    // A whole picture at 2x, against its golden image.
    IDirect3DTexture9* picture = MakeTexture(16, 12, Pattern(16, 12, false));
    s = Sprite{};
    s.x = 200;
    s.y = 200;
    s.width = 16;
    s.height = 12;
    s.scaleX = 2;
    s.scaleY = 2;
    s.clip = {-100, -100, 100, 100};
    s.texture = picture;
    DrawSprite(device_, s);
    EXPECT_TRUE(
        zxtest::MatchesGolden(Capture({186, 190, 230, 222}), "tests/platform/d3d9/golden/bilinear_2x.png"));
    picture->Release();
}

TEST_F(DrawTest, ScissorRightAndBottomAreExclusive) {
    Sprite s;
    s.x = 0;
    s.y = 0;
    s.width = 100;
    s.height = 100;
    s.clip = {10, 20, 30, 40};
    s.colour = 0xFFFF0000u;
    DrawSprite(device_, s);
    const zxtest::Image frame = Capture({0, 0, 100, 100});
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const bool inside = x >= 10 && x < 30 && y >= 20 && y < 40;
            ASSERT_EQ(frame.at(x, y), inside ? 0xFFFF0000u : kBackground) << x << "," << y;
        }
    RECT scissor{};
    device_->GetScissorRect(&scissor);
    EXPECT_EQ(scissor.right, 640); // set back to the client area after the draw
}

TEST_F(DrawTest, BlendsSourceAlphaOverTarget) {
    const uint32_t texel = 0x80FF4010u; // alpha 128
    IDirect3DTexture9* texture = MakeTexture(1, 1, {texel});
    Sprite s;
    s.x = 10;
    s.y = 10;
    s.width = 1;
    s.height = 1;
    s.texture = texture;
    DrawSprite(device_, s);
    const auto blend = [](uint32_t src, uint32_t dst, int shift) {
        const double a = (src >> 24) / 255.0;
        return Round(((src >> shift) & 0xFF) * a + ((dst >> shift) & 0xFF) * (1 - a));
    };
    const uint32_t got = Pixel(10, 10);
    EXPECT_EQ((got >> 16) & 0xFF, blend(texel, kBackground, 16));
    EXPECT_EQ((got >> 8) & 0xFF, blend(texel, kBackground, 8));
    EXPECT_EQ(got & 0xFF, blend(texel, kBackground, 0));

    // Object alpha 0 leaves the target as it was; a transparent texel too.
    s.alpha = 0;
    s.x = 20;
    DrawSprite(device_, s);
    EXPECT_EQ(Pixel(20, 10), kBackground);
    texture->Release();
}

TEST_F(DrawTest, TexelsChangedUnderALockAreDrawnAsTheyAreNow) {
    // Opaque at first, then a translucent middle written through a lock of some rows.
    IDirect3DTexture9* texture = MakeTexture(8, 4, std::vector<uint32_t>(32, 0xFF102030u));
    Sprite s{.x = 100, .y = 50, .width = 8, .height = 4, .texture = texture};
    DrawSprite(device_, s);
    EXPECT_EQ(Pixel(103, 51), 0xFF102030u);
    D3DLOCKED_RECT locked{};
    const RECT rows = {0, 1, 8, 3};
    ASSERT_EQ(texture->LockRect(0, &locked, &rows, 0), D3D_OK);
    static_cast<uint32_t*>(locked.pBits)[3] = 0x00FFFFFFu; // row 1, column 3: clear
    texture->UnlockRect(0);
    s.x = 200;
    DrawSprite(device_, s);
    EXPECT_EQ(Pixel(203, 51), kBackground);
    EXPECT_EQ(Pixel(204, 51), 0xFF102030u);
    texture->Release();
}

struct ModulateCase {
    const char* name;
    uint32_t texel;
    D3DCOLOR colour;
    bool bright;
    uint32_t expected; // on an opaque black target
};

class Modulate : public DrawTest, public testing::WithParamInterface<ModulateCase> {};

TEST_P(Modulate, StageZeroCombinesTexelAndMaterial) {
    const ModulateCase& c = GetParam();
    ClearTo(0xFF000000u);
    IDirect3DTexture9* texture = MakeTexture(1, 1, {c.texel});
    Sprite s;
    s.x = 5;
    s.y = 5;
    s.width = 1;
    s.height = 1;
    s.colour = c.colour;
    s.bright = c.bright;
    s.texture = texture;
    DrawSprite(device_, s);
    EXPECT_EQ(Pixel(5, 5) & 0x00FFFFFFu, c.expected & 0x00FFFFFFu) << std::hex << Pixel(5, 5);
    texture->Release();
}

INSTANTIATE_TEST_SUITE_P(Ops, Modulate,
                         testing::Values(
                             // 128 x 200 / 255 = 100.4, 128 x 100 / 255 = 50.2, 128 x 50 / 255 = 25.1
                             ModulateCase{"modulate", 0xFF808080u, 0x00C86432u, false, 0x00643219u},
                             // doubled: 200.8, 100.4, 50.2
                             ModulateCase{"modulate2x", 0xFF808080u, 0x00C86432u, true, 0x00C96432u},
                             // doubled past 255 saturates
                             ModulateCase{"modulate2x saturates", 0xFFFFFFFFu, 0xFFC86432u, true,
                                          0x00FFC864u},
                             // the caption rule: ColorScale(c, 0.5) with the bright flag shows c
                             ModulateCase{"half colour doubled", 0xFFFFFFFFu, 0xFF7F7F7Fu, true, 0x00FEFEFEu},
                             // texel alpha 0x80 doubled to 255: drawn fully
                             ModulateCase{"alpha doubles", 0x80FFFFFFu, 0xFFFFFFFFu, true, 0x00FFFFFFu},
                             ModulateCase{"alpha halves", 0x80FFFFFFu, 0xFFFFFFFFu, false, 0x00808080u}),
                         [](const testing::TestParamInfo<ModulateCase>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST_F(DrawTest, LightingTakesMaterialColourAndIgnoresVertexColour) {
    ClearTo(0xFF000000u);
    // The engine's quads: the vertex colour holds the sprite colour, but the material decides.
    Sprite s;
    s.x = 0;
    s.y = 0;
    s.width = 4;
    s.height = 4;
    s.colour = 0xFF00FF00u;
    s.alpha = 255;
    DrawSprite(device_, s); // untextured: the material colour itself
    EXPECT_EQ(Pixel(1, 1), 0xFF00FF00u);

    // Same quad, vertex colour green, material red: lit it is red, unlit it is green.
    const D3DCOLORVALUE red = {1, 0, 0, 1};
    const D3DMATERIAL9 material = {red, red, red, red, 0};
    device_->SetMaterial(&material);
    device_->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
    EXPECT_EQ(Pixel(1, 1), 0xFFFF0000u);
    device_->SetRenderState(D3DRS_LIGHTING, FALSE);
    device_->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
    EXPECT_EQ(Pixel(1, 1), 0xFF00FF00u);
}

TEST_F(DrawTest, UntexturedQuadShowsMaterialColourAndObjectAlpha) {
    ClearTo(0xFF000000u);
    Sprite s;
    s.x = 50;
    s.y = 60;
    s.width = 30;
    s.height = 20;
    s.colour = 0x00DCD6C8u; // colour alpha byte 0: it plays no part
    DrawSprite(device_, s);
    EXPECT_EQ(Pixel(50, 60), 0xFFDCD6C8u);
    EXPECT_EQ(Pixel(79, 79), 0xFFDCD6C8u);
    s.x = 100;
    s.colour = 0xFF000000u;
    s.alpha = 128;
    ClearTo(0xFFFFFFFFu);
    DrawSprite(device_, s);
    EXPECT_EQ(Pixel(110, 70) & 0xFFFFFF, 0x7F7F7Fu); // 255 x 127 / 255
}

TEST_F(DrawTest, LineStripThroughTheFixedView) {
    ASSERT_EQ(DrawLine(device_, {10, 20, 50, 20}, 0xFFFFFF00u), D3D_OK);
    for (int x = 0; x < 60; ++x)
        EXPECT_EQ(Pixel(x, 20), x >= 10 && x < 50 ? 0xFFFFFF00u : kBackground) << x;
    EXPECT_EQ(Pixel(30, 19), kBackground);
    EXPECT_EQ(Pixel(30, 21), kBackground);

    // The whole layout width: layout x maps to 0.99922 x - 0.25, so pixels 0..638 are drawn.
    ASSERT_EQ(DrawLine(device_, {0, 60, 640, 60}, 0xFF00FFFFu), D3D_OK);
    EXPECT_EQ(Pixel(0, 60), 0xFF00FFFFu);
    EXPECT_EQ(Pixel(638, 60), 0xFF00FFFFu);
    EXPECT_EQ(Pixel(639, 60), kBackground);
    // y maps to 0.99896 y - 0.25 the same way, so low in the layout a line lands a row higher.
    ASSERT_EQ(DrawLine(device_, {100, 300, 110, 300}, 0xFF00FFFFu), D3D_OK);
    EXPECT_EQ(Pixel(105, 299), 0xFF00FFFFu);
    EXPECT_EQ(Pixel(105, 300), kBackground);

    // A base position moves it: (10, 20) + point (0, 0) is world (-310.5, 220.5).
    ASSERT_EQ(DrawLine(device_, {0, 0, 0, 10}, 0xFFFF00FFu, 10, 100), D3D_OK);
    D3DXMATRIX world;
    device_->GetTransform(D3DTS_WORLD, &world);
    EXPECT_FLOAT_EQ(world._41 - 320, -310.5f);
    EXPECT_EQ(Pixel(10, 100), 0xFFFF00FFu);
    EXPECT_EQ(Pixel(10, 109), 0xFFFF00FFu);
    EXPECT_EQ(Pixel(10, 110), kBackground);
}

TEST_F(DrawTest, DepthTestLessEqualWithWrites) {
    Sprite s;
    s.x = 0;
    s.y = 0;
    s.width = 20;
    s.height = 20;
    s.colour = 0xFFFF0000u;
    DrawSprite(device_, s); // depth 0.5
    s.colour = 0xFF00FF00u;
    s.x = 10;
    s.z = 0.5f; // depth 0.75: behind the red one
    DrawSprite(device_, s);
    EXPECT_EQ(Pixel(5, 5), 0xFFFF0000u);
    EXPECT_EQ(Pixel(15, 5), 0xFFFF0000u);
    EXPECT_EQ(Pixel(25, 5), 0xFF00FF00u);
    s.colour = 0xFF0000FFu;
    s.z = 0; // equal depth passes
    DrawSprite(device_, s);
    EXPECT_EQ(Pixel(15, 5), 0xFF0000FFu);
    // A line at z -1 (depth 0) stays over quads drawn later at z 0.
    DrawLine(device_, {0, 30, 40, 30}, 0xFFFFFFFFu, 0, 0, -1);
    s.y = 25;
    s.colour = 0xFF00FF00u;
    DrawSprite(device_, s);
    EXPECT_EQ(Pixel(15, 30), 0xFFFFFFFFu);
    EXPECT_EQ(Pixel(15, 31), 0xFF00FF00u);
}

TEST_F(DrawTest, StatesStayAsThePreviousDrawLeftThem) {
    // A sprite leaves blending on; a line sets only cull, lighting and depth, and so blends too.
    Sprite s;
    s.width = 1;
    s.height = 1;
    s.alpha = 0;
    DrawSprite(device_, s);
    DrawLine(device_, {0, 10, 10, 10}, 0x80FFFFFFu);
    const uint32_t got = Pixel(5, 10);
    EXPECT_NE(got, 0x80FFFFFFu);
    EXPECT_EQ((got >> 16) & 0xFF, uint32_t(Round(255 * 128 / 255.0 + 0x2D * 127 / 255.0)));
    DWORD value = 0;
    device_->GetRenderState(D3DRS_SRCBLEND, &value);
    EXPECT_EQ(value, DWORD(D3DBLEND_SRCALPHA));
    device_->GetSamplerState(0, D3DSAMP_ADDRESSU, &value);
    EXPECT_EQ(value, DWORD(D3DTADDRESS_CLAMP));
}

} // namespace
} // namespace d3d9test
