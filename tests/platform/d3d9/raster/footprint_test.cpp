// A draw's cover: the pixels it sets whatever they held. Drawn over two different pictures, colour and
// depth there must come out the same; an opaque sprite met one to one covers all it draws; and draws whose
// result shows what lay under them cover nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/d3d9/raster/clear.h"
#include "platform/d3d9/raster/rasterizer.h"
#include "tests/platform/d3d9/raster/raster_fixture.h"

namespace {

using rastertest::Canvas;

constexpr int kWidth = 64, kHeight = 48, kTexWidth = 20, kTexHeight = 12;

// One way of drawing, and whether an unrotated quad drawn so should have a cover.
struct Look {
    const char* name;
    bool opaqueTexels, textured, blend, linear;
    uint32_t material; // lit colour and alpha
    raster::StageOp op;
    raster::Compare depthFunc;
    bool depthWrite;
    float z;        // against a plane holding values within [0.5, 1]
    bool alphaTest; // with a function that lets only opaque texels through
    bool covers;
};

// The depths follow from the range [0.5, 1] of the plane: LessEqual at 0.5 passes everywhere, at
// 0.75 it fails where 0.6 is held, and Greater at 0.25 passes nowhere. Translucent texels cover
// when blending is off, because they then replace what was there; an alpha of 0xF0 with blending
// on lets some of it through.
const Look kLooks[] = {
    {"opaque sprite", true, true, true, true, 0xFFFFFFFFu, raster::StageOp::Modulate,
     raster::Compare::LessEqual, true, 0.5f, false, true},
    {"point sampled", true, true, true, false, 0xFFFFFFFFu, raster::StageOp::Modulate,
     raster::Compare::LessEqual, true, 0.25f, false, true},
    {"tinted", true, true, true, true, 0xFF80C0FFu, raster::StageOp::Modulate, raster::Compare::Less, true,
     0.25f, false, true},
    {"bright", true, true, true, true, 0xFF8090A0u, raster::StageOp::Modulate2x, raster::Compare::Always,
     true, 0.9f, false, true},
    {"translucent copied", false, true, false, true, 0xFFFFFFFFu, raster::StageOp::Modulate,
     raster::Compare::LessEqual, true, 0.5f, false, true},
    {"solid fill", true, false, true, false, 0xFF336699u, raster::StageOp::Modulate,
     raster::Compare::LessEqual, true, 0.0f, false, true},
    {"translucent blended", false, true, true, true, 0xFFFFFFFFu, raster::StageOp::Modulate,
     raster::Compare::LessEqual, true, 0.5f, false, false},
    {"fading", true, true, true, true, 0xF0FFFFFFu, raster::StageOp::Modulate, raster::Compare::LessEqual,
     true, 0.5f, false, false},
    {"depth that may fail", true, true, true, true, 0xFFFFFFFFu, raster::StageOp::Modulate,
     raster::Compare::LessEqual, true, 0.75f, false, false},
    {"greater", true, true, true, true, 0xFFFFFFFFu, raster::StageOp::Modulate, raster::Compare::Greater,
     true, 0.25f, false, false},
    {"depth not written", true, true, true, true, 0xFFFFFFFFu, raster::StageOp::Modulate,
     raster::Compare::LessEqual, false, 0.5f, false, false},
    {"alpha tested", true, true, true, true, 0xFFFFFFFFu, raster::StageOp::Modulate,
     raster::Compare::LessEqual, true, 0.5f, true, false},
};

struct Placement {
    float left, top, width, height, angle;
    bool oneToOne; // texel centres on pixel centres: the cover is all it draws
};

// Pixel centres lie at whole coordinates, so an edge at 9.5 puts the middle of the first texel on
// pixel 10. The second placement starts at -4.5 and is cut by the left side, which the cover has
// to follow.
const Placement kPlacements[] = {
    {9.5f, 7.5f, kTexWidth, kTexHeight, 0, true},
    {-4.5f, 30.5f, kTexWidth, kTexHeight, 0, true},
    {10.3f, 8.7f, kTexWidth, kTexHeight, 0, false},
    {3.5f, 2.5f, 31.0f, 17.0f, 0, false},
    {20.25f, 20.25f, 1.0f, 1.0f, 0, false},
    {5.5f, 5.5f, 1.0f, 30.0f, 0, true},
    {12.0f, 10.0f, kTexWidth, kTexHeight, 0.3f, false},
};

// For each look and placement the footprint is worked out first, from the transformed corners
// alone. The quad is then drawn over two unlike pictures, and inside the cover these must have
// become equal.
TEST(Footprint, ACoverIsSetWhateverItHeld) {
    std::vector<uint32_t> texels(size_t(kTexWidth) * kTexHeight);
    std::mt19937 rng(77);
    std::uniform_int_distribution<uint32_t> word;
    for (const Look& look : kLooks)
        for (const Placement& at : kPlacements) {
            // The translucent kind mixes random words with fully clear texels, about one in three.
            for (uint32_t& t : texels)
                t = look.opaqueTexels ? (0xFF000000u | word(rng)) : word(rng) % 3 ? word(rng) : 0u;
            std::vector<raster::TexelRun> runs(kTexHeight);
            raster::FindOpaqueRuns(texels.data(), kTexWidth, 0, kTexHeight, runs.data());
            // The texture keeps pointers to the texels and runs, so both must outlive the draws.
            // The runs are found again for each case because the texels have just changed.
            const raster::Texture texture{texels.data(), kTexWidth, kTexHeight, runs.data(),
                                          look.opaqueTexels};
            raster::State st = rastertest::ScreenState(kWidth, kHeight);
            if (look.textured)
                st.texture = &texture;
            const raster::Filter filter = look.linear ? raster::Filter::Linear : raster::Filter::Point;
            st.sampler = {filter, filter, raster::Address::Clamp, raster::Address::Clamp};
            st.stage.colourOp = st.stage.alphaOp = look.op;
            st.stage.colourArg2 = st.stage.alphaArg2 = raster::StageArg::Diffuse;
            // Takes one byte of the material as a fraction: 0x80 becomes 128 / 255, about 0.502.
            // Red, green and blue go in as emitted light and alpha as the diffuse alpha, so the
            // lit colour is the material itself.
            const auto channel = [&](int shift) { return float((look.material >> shift) & 0xFF) / 255.0f; };
            st.lighting = {true, false, {channel(16), channel(8), channel(0), 0}, {0, 0, 0, channel(24)}};
            st.blend = look.blend;
            st.srcBlend = raster::BlendFactor::SrcAlpha;
            st.dstBlend = raster::BlendFactor::InvSrcAlpha;
            st.alphaTest = look.alphaTest;
            st.alphaFunc = raster::Compare::Greater;
            // Greater than 254 leaves 255 as the one alpha that passes.
            st.alphaRef = 254;
            st.depthEnable = true;
            st.depthFunc = look.depthFunc;
            st.depthWrite = look.depthWrite;
            const float c = std::cos(at.angle), s = std::sin(at.angle);
            const float cx = at.left + at.width / 2, cy = at.top + at.height / 2;
            raster::Vertex quad[4];
            // The order of a triangle strip: top left, bottom left, top right, bottom right. The
            // corners double as texture coordinates and are turned about the middle of the quad
            // below.
            const float corners[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
            for (int i = 0; i < 4; ++i) {
                const float dx = (corners[i][0] - 0.5f) * at.width, dy = (corners[i][1] - 0.5f) * at.height;
                quad[i] = {cx + dx * c - dy * s, cy + dx * s + dy * c, look.z,
                           0xFFFFFFFFu,          corners[i][0],        corners[i][1]};
            }
            // Two pictures that differ everywhere, their depth within [0.5, 1].
            Canvas a(kWidth, kHeight, 0xFF000000u, true), b(kWidth, kHeight, 0x40FFFFFFu, true);
            for (size_t i = 0; i < a.depth.size(); ++i) {
                a.colour[i] = word(rng);
                b.colour[i] = ~a.colour[i];
                // The depths mirror each other around 0.75: 0.5 in one stands against 1.0 in the
                // other, and 0.99609375 against 0.50390625. Both stay within the range given to
                // DrawFootprint.
                a.depth[i] = 0.5f + float(word(rng) % 128) / 256.0f;
                b.depth[i] = 1.5f - a.depth[i];
            }
            // The planes were written directly, so the row bounds still say 1.0. Depth tests that
            // rely on them would go wrong without this.
            a.ResetBounds();
            b.ResetBounds();
            raster::ScreenVertex screen[4];
            raster::TransformStrip(st, quad, 4, screen);
            const raster::Footprint f = raster::DrawFootprint(st, a.Target(), screen, 4, false, 0.5f, 1.0f);
            const bool expectCover = look.covers && at.angle == 0;
            // Checked in both directions: a cover where none is due would let a caller skip draws
            // that still show, and a missing one would lose the saving.
            ASSERT_EQ(!f.cover.Empty(), expectCover) << look.name << " at " << at.left << "," << at.top;
            if (f.cover.Empty())
                continue;
            // Cutting the cover by the bounds must not change it, so it lies inside them.
            EXPECT_EQ(raster::Intersect(f.cover, f.bounds), f.cover) << look.name;
            const Canvas beforeA = a;
            raster::DrawTriangleStrip(st, a.Target(), quad, 4);
            raster::DrawTriangleStrip(st, b.Target(), quad, 4);
            // The canvases keep clears and depth lazily, so the planes must be written out before
            // they are read.
            raster::Settle(a.Target());
            raster::Settle(b.Target());
            // Starts inside out, which makes it empty and lets the first changed pixel set all
            // four sides.
            raster::Rect drawn{kWidth, kHeight, 0, 0};
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    const size_t i = size_t(y) * kWidth + x;
                    if (a.colour[i] != beforeA.colour[i] || a.depth[i] != beforeA.depth[i])
                        drawn = {std::min(drawn.left, x), std::min(drawn.top, y),
                                 std::max(drawn.right, x + 1), std::max(drawn.bottom, y + 1)};
                    if (x < f.cover.left || x >= f.cover.right || y < f.cover.top || y >= f.cover.bottom)
                        continue;
                    ASSERT_EQ(a.colour[i], b.colour[i])
                        << look.name << " at " << at.left << "," << at.top << " pixel " << x << "," << y;
                    ASSERT_EQ(a.depth[i], b.depth[i]) << look.name << " pixel " << x << "," << y;
                    // The depth range given with the footprint must hold for what was really
                    // written inside the cover.
                    ASSERT_GE(a.depth[i], f.depthLo) << look.name;
                    ASSERT_LE(a.depth[i], f.depthHi) << look.name;
                }
            // Elsewhere the cover may be smaller than what was drawn; here it must match it
            // exactly.
            if (at.oneToOne) {
                EXPECT_EQ(f.cover, drawn) << look.name << " at " << at.left << "," << at.top;
            }
        }
}

} // namespace
