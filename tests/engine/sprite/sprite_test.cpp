/*
 * Checks sprites from layout to draw call: the centred quad, its world, projection and texture
 * matrices, the scissor, the render states, and the ownership of textures and vertex buffers. A
 * sprite keeps its vertices itself and uploads them to a managed buffer; changes of place, colour
 * or frame go through matrices and the material instead of new vertices. Draw gives up early when
 * the sprite is invisible, has no usable buffer, is clipped away or cannot bind its texture. Most
 * tests read what RecordingDevice stored, while animation and clipping run without a device.
 */
#include "engine/sprite/sprite.h"

#include <cstring>
#include <memory>
#include <numbers>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/device/tex_dic.h"
#include "engine/device/texture.h"
#include "engine/device/vertex_buffer_manager.h"
#include "tests/engine/device/engine_fixture.h"
#include "tests/engine/sprite/recording_device.h"

using namespace OrvEngine;
using enginetest::EngineFixture;
using enginetest::RecordingDevice;
using testing::_;
using testing::Return;

namespace {

class SpriteTest : public testing::Test {
protected:
    // The returned texture carries one reference, which SetTextureNoRef can take over.
    CTexture* Blank(u32 w, u32 h) { return CTexDic::GetInstance()->CreateTexture(w, h); }

    // The device comes first and the sprite last, so the sprite is destroyed while the engine and
    // the device still exist.
    RecordingDevice device;
    EngineFixture engine{&device};
    CSprite sprite;
};

// The layout position is the top left corner in pixels with y down; the expected centre is in view
// units with y up.
struct Placement {
    f32 x, y, w, h;
    f32 centreX, centreY;
};

class SpritePlacementTest : public SpriteTest, public testing::WithParamInterface<Placement> {};

// The centre lands half a pixel left of and above the layout position, so texels meet pixel centres.
TEST_P(SpritePlacementTest, WorldCentre) {
    const Placement p = GetParam();
    sprite.Create(p.x, p.y, p.w, p.h, 0xFFFFFFFF, 0, 0, 1, 1);
    // Create does not make a sprite visible, and without this Draw would return at once.
    sprite.SetVisible(true);
    sprite.Draw();
    ASSERT_EQ(device.draws, 1);
    const D3DMATRIX& world = device.transforms.at(D3DTS_WORLD);
    EXPECT_FLOAT_EQ(world._41, p.centreX);
    EXPECT_FLOAT_EQ(world._42, p.centreY);
    const D3DMATRIX& projection = device.transforms.at(D3DTS_PROJECTION);
    // The view is exactly 640 x 480, unlike the lines' view, which is half a pixel larger each
    // way.
    EXPECT_FLOAT_EQ(projection._11, 2.0f / 640.0f);
    EXPECT_FLOAT_EQ(projection._22, 2.0f / 480.0f);
}

// First case: x is 100 + 32 - 320 - 0.5 = -188.5, and y is 240 - 50 - 16 + 0.5 = 174.5.
INSTANTIATE_TEST_SUITE_P(Layout, SpritePlacementTest,
                         testing::Values(Placement{100, 50, 64, 32, -188.5f, 174.5f},
                                         Placement{0, 0, 640, 480, -0.5f, 0.5f},
                                         Placement{-10, 300, 64, 64, -298.5f, -91.5f}));

TEST_F(SpriteTest, QuadIsCentredWithYUp) {
    sprite.Create(0, 0, 64, 32, 0xFF112233, 0.25f, 0.5f, 0.75f, 1.0f);
    const SSpriteVertex* v = sprite.GetVertices();
    // The order is top left, bottom left, top right, bottom right. Texture coordinates start at 0
    // and hold just the extent, 0.75 - 0.25 = 0.5 across; the corner (0.25, 0.5) is left to the
    // texture matrix, so changing the frame needs no upload.
    const SSpriteVertex expected[4] = {{-32, 16, 0, 0xFF112233, 0, 0},
                                       {-32, -16, 0, 0xFF112233, 0, 0.5f},
                                       {32, 16, 0, 0xFF112233, 0.5f, 0},
                                       {32, -16, 0, 0xFF112233, 0.5f, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v[i].x, expected[i].x) << i;
        EXPECT_EQ(v[i].y, expected[i].y) << i;
        EXPECT_EQ(v[i].colour, expected[i].colour) << i;
        EXPECT_EQ(v[i].u, expected[i].u) << i;
        EXPECT_EQ(v[i].v, expected[i].v) << i;
    }
    const RECT& clip = sprite.GetClipRect();
    // Create sets the clip rectangle to the whole sprite.
    EXPECT_EQ(clip.right, 64);
    EXPECT_EQ(clip.bottom, 32);
    // The uploaded bytes are these vertices.
    EXPECT_EQ(std::memcmp(device.vertexBuffers.back()->bytes.data(), v, CSprite::kVertexBufferBytes), 0);
}

TEST_F(SpriteTest, PivotStaysInPlaceUnderRotation) {
    sprite.Create(100, 100, 40, 20, 0xFFFFFFFF, 0, 0, 1, 1);
    sprite.SetVisible(true);
    // The pivot is an offset from the centre in fractions of the size: 0.5 of 40 is 20 to the
    // right.
    sprite.SetPivot(0.5f, 0.0f); // the middle of the right edge
    sprite.SetRotationZ(std::numbers::pi_v<f32> / 2);
    sprite.Draw();
    const D3DMATRIX& world = device.transforms.at(D3DTS_WORLD);
    // Where the centre would lie without rotation: -200.5 across and 130.5 up, half a pixel
    // included.
    const f32 cx = 100 + 20 - 320 - 0.5f;
    const f32 cy = -(100 + 10 - 240 - 0.5f);
    const auto pivot = enginetest::Transform(world, 20, 0);
    EXPECT_NEAR(pivot.x, cx + 20, 1e-4);
    EXPECT_NEAR(pivot.y, cy, 1e-4);
    // The centre swings a quarter turn about it, to below the pivot.
    const auto centre = enginetest::Transform(world, 0, 0);
    // The centre was 20 to the left of the pivot. A quarter turn anticlockwise with y up takes
    // (-20, 0) to (0, -20).
    EXPECT_NEAR(centre.x, cx + 20, 1e-4);
    EXPECT_NEAR(centre.y, cy - 20, 1e-4);
}

struct ScissorCase {
    const char* name;
    f32 x, y;
    RECT clip; // relative to the sprite
    bool drawn;
    // Left empty and not compared when nothing is drawn.
    RECT scissor;
};

class SpriteScissorTest : public SpriteTest, public testing::WithParamInterface<ScissorCase> {};

TEST_P(SpriteScissorTest, ClipsToTheClientArea) {
    const ScissorCase c = GetParam();
    sprite.Create(c.x, c.y, 64, 32, 0xFFFFFFFF, 0, 0, 1, 1);
    sprite.SetClipRect(&c.clip);
    sprite.SetVisible(true);
    sprite.Draw();
    EXPECT_EQ(device.draws, c.drawn ? 1 : 0);
    if (!c.drawn)
        return;
    // The first rectangle is set for the draw, and the second opens the scissor to the full client
    // area again, so this sprite's clip does not cut what is drawn next.
    ASSERT_EQ(device.scissors.size(), 2u);
    const RECT& s = device.scissors[0];
    EXPECT_EQ(s.left, c.scissor.left);
    EXPECT_EQ(s.top, c.scissor.top);
    EXPECT_EQ(s.right, c.scissor.right);
    EXPECT_EQ(s.bottom, c.scissor.bottom);
    const RECT& reset = device.scissors[1];
    EXPECT_EQ(reset.right, 640);
    EXPECT_EQ(reset.bottom, 480);
}

// The scissor is the clip moved to the sprite's position and cut to 640 x 480. With leftCut, -10
// to 54 becomes 0 to 54. Positions are truncated, so 10.7 counts as 10. An empty result, as when
// the clip starts at 64 beside a sprite 64 wide, skips the draw.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteScissorTest,
    testing::Values(ScissorCase{"inside", 100, 50, {0, 0, 64, 32}, true, {100, 50, 164, 82}},
                    ScissorCase{"leftCut", -10, 0, {0, 0, 64, 32}, true, {0, 0, 54, 32}},
                    ScissorCase{"bottomRightCut", 600, 460, {0, 0, 64, 32}, true, {600, 460, 640, 480}},
                    ScissorCase{"truncatedPosition", 10.7f, 20.2f, {0, 0, 64, 32}, true, {10, 20, 74, 52}},
                    ScissorCase{"innerClip", 100, 50, {8, 4, 32, 16}, true, {108, 54, 132, 66}},
                    ScissorCase{"pastTheRight", 700, 0, {0, 0, 64, 32}, false, {}},
                    ScissorCase{"pastTheBottom", 0, 500, {0, 0, 64, 32}, false, {}},
                    ScissorCase{"aboveTheTop", 0, -40, {0, 0, 64, 32}, false, {}},
                    ScissorCase{"emptyClip", 100, 50, {0, 0, 0, 0}, false, {}},
                    ScissorCase{"clipBesideTheSprite", 100, 50, {64, 0, 80, 32}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

class SpriteRotationTest : public SpriteTest, public testing::WithParamInterface<vec3> {};

// A rotated sprite keeps whatever scissor the previous draw left.
TEST_P(SpriteRotationTest, RotatedSpriteSetsNoScissor) {
    // At x = 700 an unrotated sprite would be dropped as past the right edge. A rotated one skips
    // that test, because its upright rectangle no longer tells what it covers.
    sprite.Create(700, 0, 64, 32, 0xFFFFFFFF, 0, 0, 1, 1);
    sprite.SetVisible(true);
    const vec3 rotation = GetParam();
    sprite.SetRotation(&rotation);
    sprite.Draw();
    EXPECT_EQ(device.draws, 1);
    EXPECT_TRUE(device.scissors.empty());
}

// Rotation about one axis is enough, whatever its sign and however small.
INSTANTIATE_TEST_SUITE_P(Axes, SpriteRotationTest,
                         testing::Values(vec3{0.3f, 0, 0}, vec3{0, -2.0f, 0}, vec3{0, 0, 0.001f}));

TEST_F(SpriteTest, NotDrawnWhenInvisibleOrWithoutBuffer) {
    sprite.Create(0, 0, 64, 32, 0xFFFFFFFF, 0, 0, 1, 1);
    // Each attempt lacks one condition: here the visibility, further down the buffer. The count at
    // the end covers both.
    sprite.Draw(); // never made visible
    sprite.SetVisible(true);
    sprite.ReleaseResources();
    sprite.Draw();
    EXPECT_EQ(device.draws, 0);
}

TEST_F(SpriteTest, QuadStatesAndMaterial) {
    // The alpha byte 0x80 differs from the alpha of 64 set below, so the material shows which one
    // was used.
    sprite.Create(0, 0, 64, 32, 0x80FF8000, 0, 0, 1, 1);
    sprite.SetVisible(true);
    sprite.SetAlpha(64);
    sprite.Draw();
    EXPECT_EQ(device.renderStates[D3DRS_CULLMODE], DWORD(D3DCULL_CW));
    EXPECT_EQ(device.renderStates[D3DRS_LIGHTING], DWORD(TRUE));
    EXPECT_EQ(device.renderStates[D3DRS_ZENABLE], DWORD(TRUE));
    EXPECT_EQ(device.renderStates[D3DRS_ALPHABLENDENABLE], DWORD(TRUE));
    EXPECT_EQ(device.renderStates[D3DRS_ALPHATESTENABLE], DWORD(TRUE));
    EXPECT_EQ(device.renderStates[D3DRS_SCISSORTESTENABLE], DWORD(TRUE));
    EXPECT_EQ(device.renderStates[D3DRS_SRCBLEND], DWORD(D3DBLEND_SRCALPHA));
    EXPECT_EQ(device.renderStates[D3DRS_DESTBLEND], DWORD(D3DBLEND_INVSRCALPHA));
    EXPECT_EQ(device.renderStates[D3DRS_DIFFUSEMATERIALSOURCE], DWORD(D3DMCS_MATERIAL));
    EXPECT_EQ(device.samplerStates[D3DSAMP_ADDRESSU], DWORD(D3DTADDRESS_CLAMP));
    EXPECT_EQ(device.samplerStates[D3DSAMP_ADDRESSV], DWORD(D3DTADDRESS_CLAMP));
    EXPECT_EQ(device.samplerStates[D3DSAMP_MAGFILTER], DWORD(D3DTEXF_LINEAR));
    EXPECT_EQ(device.samplerStates[D3DSAMP_MINFILTER], DWORD(D3DTEXF_LINEAR));
    EXPECT_EQ(device.samplerStates[D3DSAMP_MIPFILTER], DWORD(D3DTEXF_NONE));
    EXPECT_EQ(device.stageStates[D3DTSS_COLOROP], DWORD(D3DTOP_MODULATE));
    EXPECT_EQ(device.stageStates[D3DTSS_ALPHAOP], DWORD(D3DTOP_MODULATE));
    EXPECT_EQ(device.stageStates[D3DTSS_COLORARG1], D3DTA_TEXTURE);
    EXPECT_EQ(device.stageStates[D3DTSS_COLORARG2], D3DTA_DIFFUSE);
    EXPECT_EQ(device.stageStates[D3DTSS_ALPHAARG1], D3DTA_TEXTURE);
    EXPECT_EQ(device.stageStates[D3DTSS_ALPHAARG2], D3DTA_DIFFUSE);
    EXPECT_EQ(device.stageStates[D3DTSS_TEXTURETRANSFORMFLAGS], DWORD(D3DTTFF_COUNT2));
    // The colour's own alpha byte plays no part: the object's alpha does.
    for (const D3DCOLORVALUE& c : {device.material.Diffuse, device.material.Ambient, device.material.Specular,
                                   device.material.Emissive}) {
        EXPECT_FLOAT_EQ(c.r, 1.0f);
        EXPECT_FLOAT_EQ(c.g, 128 / 255.0f);
        EXPECT_FLOAT_EQ(c.b, 0.0f);
        EXPECT_FLOAT_EQ(c.a, 64 / 255.0f);
    }
    // A sprite without a texture still binds null, or it would be drawn with the texture of the
    // previous draw.
    EXPECT_EQ(device.boundTextures, std::vector<IDirect3DBaseTexture9*>{nullptr});

    // The second draw overwrites the recorded states, so the checks below see its values. Bright
    // doubles the product of texture and material, for alpha as well as colour.
    sprite.SetBright(true);
    sprite.SetFlags(SPRITE_FLAG_VISIBLE | SPRITE_FLAG_NO_CULL);
    sprite.Draw();
    EXPECT_EQ(device.renderStates[D3DRS_CULLMODE], DWORD(D3DCULL_NONE));
    EXPECT_EQ(device.stageStates[D3DTSS_COLOROP], DWORD(D3DTOP_MODULATE2X));
    EXPECT_EQ(device.stageStates[D3DTSS_ALPHAOP], DWORD(D3DTOP_MODULATE2X));
}

TEST_F(SpriteTest, FailingSetTextureEndsTheDraw) {
    CTexture* texture = Blank(16, 16);
    sprite.SetTextureNoRef(texture);
    sprite.Create(0, 0, 16, 16, 0xFFFFFFFF, 0, 0, 1, 1);
    // This action replaces the recording one. The cast to the base interface gives the matcher the
    // type of the parameter.
    EXPECT_CALL(device, SetTexture(0, static_cast<IDirect3DBaseTexture9*>(texture->GetTexture())))
        .WillOnce(Return(D3DERR_INVALIDCALL));
    sprite.Draw();
    EXPECT_EQ(device.draws, 0);
}

TEST_F(SpriteTest, TextureWithoutDeviceTextureDrawsUntextured) {
    // No archive holds this name, yet the dictionary returns an object, one with no device texture
    // and no size. Setting it still makes the sprite visible.
    CTexture* missing = CTexDic::GetInstance()->GetTexture(u"data/none.png");
    sprite.SetTextureNoRef(missing);
    EXPECT_TRUE(sprite.IsVisible());
    sprite.Create(0, 0, 16, 16, 0xFFFFFFFF, 0, 0, 1, 1);
    sprite.Draw();
    EXPECT_EQ(device.draws, 1);
    EXPECT_EQ(device.boundTextures, std::vector<IDirect3DBaseTexture9*>{nullptr});
}

TEST_F(SpriteTest, TextureReferences) {
    CTexDic& dic = *CTexDic::GetInstance();
    CTexture* texture = Blank(8, 8);
    {
        // Both sprites end with this block and give back their references, one taken over and one
        // added. The last release removes the texture from the dictionary, so its count falls to
        // 0.
        CSprite a, b;
        a.SetTextureNoRef(texture); // takes over the dictionary's reference
        b.SetTexture(texture);
        EXPECT_EQ(texture->GetRefCount(), 2);
        EXPECT_EQ(b.GetTexture(), texture);
    }
    EXPECT_EQ(dic.GetCount(), 0);
}

TEST_F(SpriteTest, CreateFromTextureTakesItsSizeFromThePicture) {
    std::vector<uint32_t> pixels(256 * 128, 0xFFFFFFFF);
    engine.LoadArchive({{"data/strip.png", enginetest::EncodePng(256, 128, pixels)}});
    // The width is the used share of the picture: 0.5 of 256 is 128, and the full height is 128.
    sprite.CreateFromTexture(10, 20, u"data/strip.png", 0xFFFFFFFF, 0, 0, 0.5f, 1);
    EXPECT_TRUE(sprite.IsVisible());
    EXPECT_EQ(sprite.GetWidth(), 128.0f);
    EXPECT_EQ(sprite.GetHeight(), 128.0f);
    const RECT& clip = sprite.GetClipRect();
    EXPECT_EQ(clip.left, 0);
    EXPECT_EQ(clip.top, 0);
    EXPECT_EQ(clip.right, 128);
    EXPECT_EQ(clip.bottom, 128);

    CSprite missing;
    // A picture that cannot be found has no size, so the sprite stays 0 wide.
    missing.CreateFromTexture(0, 0, u"data/none.png", 0xFFFFFFFF, 0, 0, 1, 1);
    EXPECT_EQ(missing.GetWidth(), 0.0f);
}

struct GridCase {
    u32 columns, rows;
    // A frame size of 0 means that the cell is the texture divided by columns and rows.
    f32 originX, originY, frameWidth, frameHeight;
    i32 frame;
    f32 u, v;
};

class SpriteGridTest : public SpriteTest, public testing::WithParamInterface<GridCase> {};

TEST_P(SpriteGridTest, FrameOffsetInTheTexture) {
    const GridCase c = GetParam();
    sprite.SetTextureNoRef(Blank(256, 128));
    // The rectangle's corner is not zero, so falling back to it can be told apart from frame 0 of
    // a grid.
    sprite.Create(0, 0, 64, 64, 0xFFFFFFFF, 0.125f, 0.25f, 0.375f, 0.75f);
    SSpriteAnimation animation;
    animation.columns = c.columns;
    animation.rows = c.rows;
    animation.originX = c.originX;
    animation.originY = c.originY;
    animation.frameWidth = c.frameWidth;
    animation.frameHeight = c.frameHeight;
    animation.frameCount = c.columns * c.rows;
    animation.frame = c.frame;
    sprite.SetAnimation(&animation);
    sprite.Draw();
    const D3DMATRIX& m = device.transforms.at(D3DTS_TEXTURE0);
    // The texture transform takes two coordinates, so the shift sits in the third row of the
    // matrix.
    EXPECT_FLOAT_EQ(m._31, c.u);
    EXPECT_FLOAT_EQ(m._32, c.v);
    EXPECT_EQ(m._33, 0.0f);
    EXPECT_EQ(m._11, 1.0f);
    EXPECT_EQ(m._22, 1.0f);
}

// The column is frame % columns and the row frame / columns, so frame 5 of 4 columns is column 1,
// row 1. With an origin of (8, 4) and cells of 32 x 16 that is (8 + 32) / 256 and (4 + 16) / 128.
// Without columns there is nothing to divide by, so the grid is not used.
INSTANTIATE_TEST_SUITE_P(Frames, SpriteGridTest,
                         testing::Values(GridCase{4, 2, 0, 0, 0, 0, 0, 0, 0},
                                         GridCase{4, 2, 0, 0, 0, 0, 3, 0.75f, 0},
                                         GridCase{4, 2, 0, 0, 0, 0, 5, 0.25f, 0.5f}, // column 1 of row 1
                                         GridCase{4, 2, 8, 4, 32, 16, 5, 40 / 256.0f, 20 / 128.0f},
                                         // No columns means no grid: the texture rectangle's corner.
                                         GridCase{0, 2, 0, 0, 0, 0, 5, 0.125f, 0.25f},
                                         GridCase{0, 0, 0, 0, 0, 0, 3, 0.125f, 0.25f}));

// The grid itself is valid here, but the texture has no width or height to turn pixels into
// coordinates.
TEST_F(SpriteTest, GridOnATextureWithoutSizeKeepsTheCorner) {
    sprite.SetTextureNoRef(CTexDic::GetInstance()->GetTexture(u"data/none.png"));
    sprite.Create(0, 0, 64, 64, 0xFFFFFFFF, 0.5f, 0.25f, 1, 1);
    sprite.SetAnimationFrames(4, 2, 8, 0.1f);
    sprite.SetFrame(5);
    sprite.SetSourceRect(10, 10, 20, 20); // no size to divide by: nothing changes
    sprite.Draw();
    const D3DMATRIX& m = device.transforms.at(D3DTS_TEXTURE0);
    EXPECT_EQ(m._31, 0.5f);
    EXPECT_EQ(m._32, 0.25f);
}

TEST_F(SpriteTest, SourceRectMovesTheOffsetAndRebuildsOnlyOnResize) {
    sprite.SetTexture(Blank(256, 128));
    sprite.Create(0, 0, 64, 64, 0xFFFFFFFF, 0, 0, 1, 1);
    // Sets the extent to 64 x 64 texels, so that the next call changes the position alone.
    sprite.SetSourceRect(0, 0, 64, 64);
    auto* buffer = device.vertexBuffers.back();
    // Each successful lock counts as one upload of the vertices.
    const int locks = buffer->locks;

    sprite.SetSourceRect(64, 32, 64, 64);
    // The vertices hold the extent and not the corner, so a move of the same size leaves them
    // valid.
    EXPECT_EQ(buffer->locks, locks);
    f32 l, t, r, b;
    sprite.GetUV(&l, &t, &r, &b);
    // 64 / 256 and 32 / 128 are both 0.25; the far corner is 128 / 256 = 0.5 and 96 / 128 = 0.75.
    EXPECT_FLOAT_EQ(l, 0.25f);
    EXPECT_FLOAT_EQ(t, 0.25f);
    EXPECT_FLOAT_EQ(r, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.75f);
    sprite.Draw();
    EXPECT_FLOAT_EQ(device.transforms.at(D3DTS_TEXTURE0)._31, 0.25f);
    EXPECT_FLOAT_EQ(device.transforms.at(D3DTS_TEXTURE0)._32, 0.25f);

    sprite.SetSourceRect(0, 0, 32, 16);
    EXPECT_EQ(buffer->locks, locks + 1);
    // Vertex 3 is the far corner, so it carries the new extent: 32 / 256 and 16 / 128.
    EXPECT_FLOAT_EQ(sprite.GetVertices()[3].u, 0.125f);
    EXPECT_FLOAT_EQ(sprite.GetVertices()[3].v, 0.125f);
    EXPECT_EQ(sprite.GetVertices()[3].x, 32.0f); // the drawn size stays
}

TEST_F(SpriteTest, SetSizeRebuildsOnlyWhenItChanges) {
    sprite.Create(0, 0, 64, 64, 0xFFFFFFFF, 0, 0, 1, 1);
    auto* buffer = device.vertexBuffers.back();
    const int locks = buffer->locks;
    sprite.SetSize(64, 64);
    EXPECT_EQ(buffer->locks, locks);
    sprite.SetSize(10.9f, 20);
    EXPECT_EQ(buffer->locks, locks + 1);
    // The clip is in whole pixels, so 10.9 is cut to 10, while the vertices keep the fraction:
    // half of 10.9 is 5.45.
    EXPECT_EQ(sprite.GetClipRect().right, 10);
    EXPECT_EQ(sprite.GetClipRect().bottom, 20);
    EXPECT_FLOAT_EQ(sprite.GetVertices()[2].x, 5.45f);
}

TEST_F(SpriteTest, DeviceResetUploadsTheVerticesAgain) {
    CVertexBufferManager& buffers = *CVertexBufferManager::GetInstance();
    sprite.Create(0, 0, 64, 32, 0xFF00FF00, 0, 0, 1, 1);
    sprite.SetVisible(true);
    buffers.OnLostDevice();
    sprite.Draw();
    EXPECT_EQ(device.draws, 0);

    buffers.OnResetDevice();
    sprite.Draw();
    EXPECT_EQ(device.draws, 1);
    // The reset made a new device buffer, which starts empty and is now the last in the list.
    auto* fresh = device.vertexBuffers.back();
    // One lock shows that the vertices went up once, not both on reset and again in the draw.
    EXPECT_EQ(fresh->locks, 1);
    EXPECT_EQ(std::memcmp(fresh->bytes.data(), sprite.GetVertices(), CSprite::kVertexBufferBytes), 0);
    EXPECT_FALSE(buffers.Get(sprite.GetVertexBufferId())->NeedsUpload());
}

// A failed upload keeps the flag, and the next draw tries again.
TEST_F(SpriteTest, FailedUploadIsRetried) {
    sprite.Create(0, 0, 64, 32, 0xFFFFFFFF, 0, 0, 1, 1);
    sprite.SetVisible(true);
    CVertexBufferManager::GetInstance()->OnLostDevice();
    CVertexBufferManager::GetInstance()->OnResetDevice();
    auto* fresh = device.vertexBuffers.back();
    // Set between the reset and the draw because the upload happens in Draw.
    fresh->lockFails = true;
    sprite.Draw();
    EXPECT_EQ(device.draws, 0); // its vertices are not there yet
    fresh->lockFails = false;
    sprite.Draw();
    EXPECT_EQ(device.draws, 1);
    // A failed lock is not counted, so this is the second attempt.
    EXPECT_EQ(fresh->locks, 1);
    EXPECT_FALSE(CVertexBufferManager::GetInstance()->Get(sprite.GetVertexBufferId())->NeedsUpload());
}

TEST_F(SpriteTest, NewVertexBufferDestroysTheOldId) {
    const int old = sprite.GetVertexBufferId();
    sprite.CreateVertexBuffer();
    EXPECT_NE(sprite.GetVertexBufferId(), old);
    // The old id still has an answer, a buffer of length 0, so a stale id is recognisable.
    EXPECT_EQ(CVertexBufferManager::GetInstance()->Get(old)->GetLength(), 0u);
}

// The sprite must not reach the deleted dictionary or manager (the sanitizer build catches it if it does).
TEST(SpriteWithoutEngineTest, DestroyedAfterTheEngineIsHarmless) {
    RecordingDevice device;
    EngineFixture engine(&device);
    // Held by pointer so that the sprite can be destroyed at a chosen moment: after the managers
    // are gone, but before the fixture.
    auto sprite = std::make_unique<CSprite>();
    sprite->SetTexture(CTexDic::GetInstance()->CreateTexture(4, 4));
    CTexDic::Destroy();
    CVertexBufferManager::Destroy();
    EXPECT_EQ(enginetest::RefCount(device.vertexBuffers.back()), 1u); // the manager let the buffer go
    // The destructor would normally return the texture reference and the buffer id; here it has to
    // notice that nobody is left to take them.
    sprite.reset();
}

TEST(SpriteWithoutDeviceTest, BuildsAndDrawsNothing) {
    // With no device the sprite cannot get a buffer. Create then leaves the size at 0, and Draw
    // must return without touching the missing device.
    EngineFixture engine(nullptr);
    CSprite sprite;
    sprite.Create(10, 20, 64, 32, 0xFFFFFFFF, 0, 0, 1, 1);
    EXPECT_EQ(sprite.GetWidth(), 0.0f);
    sprite.SetVisible(true);
    sprite.Draw();
}

TEST(SpriteMinimizedTest, EmptyClientAreaSkipsTheDraw) {
    RecordingDevice device;
    // A client area of 0 x 0 is what a minimized window has.
    EngineFixture engine(&device, 0, 0);
    CSprite sprite;
    sprite.Create(0, 0, 64, 32, 0xFFFFFFFF, 0, 0, 1, 1);
    sprite.SetVisible(true);
    // Stated before the draw and stricter than the draw count: Draw must leave before it sets its
    // first matrix.
    EXPECT_CALL(device, SetTransform(_, _)).Times(0);
    sprite.Draw();
    EXPECT_EQ(device.draws, 0);
}

struct AnimationCase {
    const char* name;
    u32 frameCount;
    i32 loops;
    bool reverse;
    i32 start;
    // Its length also decides how many steps the test makes.
    std::vector<i32> frames; // after each step
    bool finished;
};

class SpriteAnimationTest : public testing::TestWithParam<AnimationCase> {};

TEST_P(SpriteAnimationTest, FramesAfterEachStep) {
    const AnimationCase c = GetParam();
    EngineFixture engine(nullptr);
    CSprite sprite;
    // One row with a column per frame; with no frames there are no columns either.
    sprite.SetAnimationFrames(c.frameCount, 1, c.frameCount, 0.5f);
    sprite.SetFrame(c.start);
    sprite.PlayAnimation(c.loops, c.reverse);
    std::vector<i32> frames;
    for (size_t i = 0; i < c.frames.size(); ++i) {
        // 0.6 exceeds the frame time of 0.5, so each call makes one step. The 0.1 left over stays
        // in the timer and does not add a second step.
        sprite.AdvanceAnimation(0.6f);
        frames.push_back(sprite.GetAnimation()->frame);
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(sprite.IsAnimationFinished(), c.finished);
    // An animation without frames neither advances nor finishes, so its playing flag is left out.
    if (c.frameCount != 0) {
        EXPECT_EQ(sprite.GetAnimation()->playing != 0, !c.finished);
    }
}

// Loops of -1 run without end, and 0 acts like 1. In forwardTwice the frames go 1, back to 0 for
// the second pass, then 1, where the animation stops and stays. Backwards, frame 0 wraps to the
// last one, 2.
INSTANTIATE_TEST_SUITE_P(Plays, SpriteAnimationTest,
                         testing::Values(AnimationCase{"forwardOnce", 3, 1, false, 0, {1, 2, 2, 2}, true},
                                         AnimationCase{"reverseOnce", 3, 1, true, 2, {1, 1, 1}, true},
                                         AnimationCase{"forwardTwice", 2, 2, false, 0, {1, 0, 1, 1}, true},
                                         AnimationCase{
                                             "onePassWithLoopsZero", 3, 0, false, 0, {1, 2, 2}, true},
                                         AnimationCase{"forever", 3, -1, false, 0, {1, 2, 0, 1, 2, 0}, false},
                                         AnimationCase{"reverseForever", 3, -1, true, 0, {2, 1, 0, 2}, false},
                                         AnimationCase{"noFrames", 0, -1, false, 0, {0, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SpriteAnimationTimerTest, OneStepOnceTheFrameTimeIsExceeded) {
    EngineFixture engine(nullptr);
    CSprite sprite;
    sprite.SetAnimationFrames(4, 1, 4, 0.25f);
    sprite.PlayAnimation(-1, false);
    sprite.AdvanceAnimation(0.1f);
    sprite.AdvanceAnimation(0.1f);
    EXPECT_EQ(sprite.GetAnimation()->frame, 0);
    sprite.AdvanceAnimation(0.1f);
    EXPECT_EQ(sprite.GetAnimation()->frame, 1);
    // The three deltas add up to 0.3; the step takes 0.25 and the rest counts towards the next
    // frame.
    EXPECT_NEAR(sprite.GetAnimationTimer(), 0.05f, 1e-6);
    // A long delta still makes only one step.
    sprite.AdvanceAnimation(10.0f);
    EXPECT_EQ(sprite.GetAnimation()->frame, 2);
    sprite.StopAnimation();
    // A stopped animation ignores time and keeps its frame.
    sprite.AdvanceAnimation(10.0f);
    EXPECT_EQ(sprite.GetAnimation()->frame, 2);
}

TEST(SpriteClipTest, CutsToTheClipRectangle) {
    EngineFixture engine(nullptr);
    CSprite sprite;
    sprite.SetPosition(100, 50);
    const RECT clip{10, 5, 40, 25}; // (110, 55) to (140, 75)
    // The last two start at -1 so that a written value can be told from an untouched one.
    f32 x = 100, y = 50, w = 64, h = 32, cl = -1, ct = -1;
    ASSERT_TRUE(sprite.ClipToRect(&clip, &x, &y, &w, &h, &cl, &ct));
    EXPECT_EQ(x, 110);
    EXPECT_EQ(y, 55);
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 20);
    // How much was cut off at the left and top, 110 - 100 and 55 - 50, which a caller can use to
    // shift the source picture by the same amount.
    EXPECT_EQ(cl, 10);
    EXPECT_EQ(ct, 5);

    // Starts exactly at the clip's right edge of 140, which is exclusive, so nothing overlaps. On
    // false the arguments keep their values.
    f32 x2 = 140, y2 = 50, w2 = 10, h2 = 10, untouched = -7;
    EXPECT_FALSE(sprite.ClipToRect(&clip, &x2, &y2, &w2, &h2, &untouched, &untouched));
    EXPECT_EQ(x2, 140);
    EXPECT_EQ(untouched, -7);
}

TEST(SpritePositionTest, KeepsItsOwnCopyAndTheBaseZ) {
    EngineFixture engine(nullptr);
    CSprite sprite;
    sprite.SetZ(0.25f); // its own z only
    EXPECT_EQ(sprite.GetZ(), 0.25f);
    EXPECT_EQ(sprite.GetPositionPtr()->z, 0.0f);
    const vec3 v{1, 2, 3};
    sprite.SetPosition(&v);
    // The form with two values leaves z alone, so the 3 from the vector stays in both copies.
    sprite.SetPosition(5, 6);
    f32 x = 0, y = 0;
    // Either output may be null when the caller wants just the other.
    sprite.GetPosition(&x, nullptr);
    sprite.GetPosition(nullptr, &y);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
    EXPECT_EQ(sprite.GetZ(), 3);
    EXPECT_EQ(sprite.GetPositionPtr()->z, 3);
}

} // namespace
