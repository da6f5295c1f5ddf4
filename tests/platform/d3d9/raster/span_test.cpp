// The fast variants against the general path: random scenes drawn both ways must match bit for bit.
#include "platform/d3d9/raster/span.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>

#include "platform/d3d9/raster/clear.h"
#include "platform/d3d9/raster/combine.h"
#include "platform/d3d9/raster/output.h"
#include "platform/d3d9/raster/rasterizer.h"
#include "platform/d3d9/raster/sampler.h"
#include "tests/platform/d3d9/raster/raster_fixture.h"

namespace {

using rastertest::Canvas;

// Picks one of the values with equal chance. A value listed twice comes up twice as often.
template <typename E>
E Pick(std::mt19937& rng, std::initializer_list<E> values) {
    std::uniform_int_distribution<size_t> d(0, values.size() - 1);
    return values.begin()[d(rng)];
}

// The texture points at the vectors' storage, which stays in place when they are moved, but
// state.texture points at the texture member itself. Once a scene has been moved, that pointer has
// to be set again before drawing.
struct Scene {
    std::vector<uint32_t> texels;
    std::vector<raster::TexelRun> opaqueRuns;
    raster::Texture texture;
    raster::State state;
    std::vector<raster::Vertex> vertices;
    // Tells whether the four vertices are drawn as a line strip or as a triangle strip.
    bool lines = false;
};

// States and geometry as sprites, glyphs and lines use them, and random variations around them.
Scene RandomScene(std::mt19937& rng, int width, int height) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::uniform_int_distribution<uint32_t> word;
    Scene s;
    // Sizes run from 1 x 1 to 64 x 40. They cannot be 0, which the remainders taken by tw and th
    // further down rely on.
    const int tw = 1 + int(word(rng) % 64), th = 1 + int(word(rng) % 40);
    s.texels.resize(size_t(tw) * th);
    // Opaque, translucent, like a glyph (mostly clear, a few covered texels), or like a button (opaque
    // inside, translucent edges).
    const int kind = int(word(rng) % 4);
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) {
            uint32_t& t = s.texels[size_t(y) * tw + x];
            t = word(rng);
            // The middle half in both directions: with tw = 8, the columns 2 to 5.
            const bool inner = x >= tw / 4 && x < tw - tw / 4 && y >= th / 4 && y < th - th / 4;
            if (kind == 0 || (kind == 3 && inner))
                t |= 0xFF000000u;
            else if (kind == 1 && word(rng) % 4 == 0)
                t &= 0x00FFFFFFu;
            else if (kind == 2 && word(rng) % 16 != 0)
                t &= 0x00FFFFFFu;
        }
    s.texture = {s.texels.data(), tw, th};
    // Set for opaque textures alone, as a false claim would let the fast side skip blending it
    // needs. One in four of them goes without the mark, so that the slower way is met too.
    s.texture.opaque = kind == 0 && word(rng) % 4 != 0; // what a device's texture knows of them
    // What the device's textures know of their opaque texels, for the copies of opaque runs.
    if (word(rng) % 4) {
        s.opaqueRuns.resize(size_t(th));
        // One run per texel row. In a quarter of the scenes the pointer stays null, and the draw
        // has to do without the runs.
        raster::FindOpaqueRuns(s.texels.data(), tw, 0, th, s.opaqueRuns.data());
        s.texture.opaqueRuns = s.opaqueRuns.data();
    }

    raster::State& st = s.state;
    st = rastertest::ScreenState(width, height);
    st.texture = word(rng) % 4 ? &s.texture : nullptr;
    st.sampler.magFilter = Pick(rng, {raster::Filter::Point, raster::Filter::Linear});
    st.sampler.minFilter = Pick(rng, {raster::Filter::Point, raster::Filter::Linear});
    st.sampler.addressU = Pick(rng, {raster::Address::Wrap, raster::Address::Clamp});
    st.sampler.addressV = Pick(rng, {raster::Address::Wrap, raster::Address::Clamp});
    const auto op = [&] {
        // Modulate stands twice in the list, which gives it two chances in six.
        return Pick(rng,
                    {raster::StageOp::Modulate, raster::StageOp::Modulate, raster::StageOp::Modulate2x,
                     raster::StageOp::SelectArg1, raster::StageOp::SelectArg2, raster::StageOp::Disable});
    };
    const auto arg = [&] { return Pick(rng, {raster::StageArg::Texture, raster::StageArg::Diffuse}); };
    st.stage.colourOp = op();
    st.stage.alphaOp = op();
    // The usual argument is taken in two thirds of the scenes outright and in half of the rest,
    // five in six overall.
    st.stage.colourArg1 = word(rng) % 3 ? raster::StageArg::Texture : arg();
    st.stage.colourArg2 = word(rng) % 3 ? raster::StageArg::Diffuse : arg();
    st.stage.alphaArg1 = word(rng) % 3 ? raster::StageArg::Texture : arg();
    st.stage.alphaArg2 = word(rng) % 3 ? raster::StageArg::Diffuse : arg();
    st.lighting.enabled = word(rng) % 2;
    st.lighting.alphaFromVertex = word(rng) % 3 == 0;
    // Red and blue share one value while green has its own, so the lit colour is often pure white
    // and often tinted.
    const float white = word(rng) % 2 ? 1.0f : unit(rng);
    st.lighting.emissive = {white, word(rng) % 2 ? 1.0f : unit(rng), white, 0};
    st.lighting.diffuse = {0, 0, 0, word(rng) % 2 ? 1.0f : unit(rng)};
    st.alphaTest = word(rng) % 2;
    st.alphaFunc = raster::Compare(word(rng) % 8);
    st.alphaRef = uint8_t(word(rng));
    st.blend = word(rng) % 4 != 0;
    st.srcBlend = word(rng) % 3 ? raster::BlendFactor::SrcAlpha : raster::BlendFactor(word(rng) % 4);
    st.dstBlend = word(rng) % 3 ? raster::BlendFactor::InvSrcAlpha : raster::BlendFactor(word(rng) % 4);
    st.depthEnable = word(rng) % 2;
    st.depthWrite = word(rng) % 2;
    st.depthFunc = word(rng) % 2 ? raster::Compare::LessEqual : raster::Compare(word(rng) % 8);
    st.scissorEnable = word(rng) % 2;
    // Left and top stay below 20, while right is at least 40 and bottom at least 30, so the
    // scissor rectangle is never empty and lies within an 80 x 60 target.
    st.scissor = {int(word(rng) % 20), int(word(rng) % 20), 40 + int(word(rng) % 40),
                  30 + int(word(rng) % 30)};

    // A sprite-like quad: 1:1 at an integer position (texel-exact), or scaled, or rotated.
    const int shape = int(word(rng) % 3);
    // A 1:1 sprite shows a part of its texture from (column, row); the others any size.
    st.stage.transformCoords = word(rng) % 2;
    // Starting inside the texture needs the texture matrix to shift the coordinates, hence the
    // condition on transformCoords. Both starts stay below the texture's size.
    const int column = shape == 0 && st.stage.transformCoords ? int(word(rng) % tw) : 0;
    const int row = shape == 0 && st.stage.transformCoords ? int(word(rng) % th) : 0;
    // A 1:1 sprite takes at most the columns left after its start, at least one: with tw = 20 and
    // column = 15, a width of 1 to 5.
    const float w = float(1 + word(rng) % (shape == 0 ? tw - column : 50));
    const float h = float(1 + word(rng) % (shape == 0 ? th - row : 50));
    // From -10.5 to 58.5 across and -10.5 to 38.5 down, so quads are also cut by the target's
    // edges. The half pixel puts texel centres on pixel centres in the unscaled shape.
    const float x = float(int(word(rng) % 70) - 10) - 0.5f, y = float(int(word(rng) % 50) - 10) - 0.5f;
    const float scale = shape == 0 ? 1.0f : 0.3f + 2.5f * unit(rng);
    const float angle = shape == 2 ? 6.3f * unit(rng) : 0.0f;
    const float ca = std::cos(angle), sa = std::sin(angle);
    // Half of the draws share the depth 0.5, so later ones often meet exactly the value an earlier
    // one wrote, where Less and LessEqual part.
    const float z = word(rng) % 2 ? 0.5f : unit(rng);
    const uint32_t colour = word(rng) % 2 ? 0xFFFFFFFFu : word(rng);
    const bool gouraud = word(rng) % 4 == 0;
    const float u0 = shape == 0 ? float(column) / tw : unit(rng),
                v0 = shape == 0 ? float(row) / th : unit(rng);
    // Row 2 of the matrix shifts the coordinates. The vertices themselves start at 0, so the shift
    // counts just when transformCoords is set.
    st.stage.textureMatrix.m[2][0] = u0;
    st.stage.textureMatrix.m[2][1] = v0;
    // One texel per pixel for the 1:1 shape: a width of 8 from a texture 32 wide spans 0.25. The
    // other shapes span up to two textures and so reach past the edge, where wrapping and clamping
    // differ.
    const float du = shape == 0 ? w / tw : 2 * unit(rng), dv = shape == 0 ? h / th : 2 * unit(rng);
    // Position within the quad, then texture coordinates, in strip order.
    const float corners[4][4] = {{0, 0, 0, 0}, {0, h, 0, dv}, {w, 0, du, 0}, {w, h, du, dv}};
    s.lines = word(rng) % 6 == 0;
    // A quarter of the scenes become plain copies and another quarter sprites with the usual
    // states. Purely random states would seldom hit the combinations that have fast variants.
    const uint32_t preset = word(rng) % 4;
    if (preset == 0) {
        // A plain copy: white material, no blending, no depth.
        st.stage = raster::Stage{};
        st.stage.alphaOp = raster::StageOp::Modulate;
        st.stage.transformCoords = word(rng) % 2;
        st.stage.textureMatrix.m[2][0] = u0;
        st.stage.textureMatrix.m[2][1] = v0;
        st.lighting = {true, false, {1, 1, 1, 0}, {0, 0, 0, 1}};
        st.blend = st.alphaTest = st.depthEnable = false;
        s.lines = false;
    } else if (preset == 1) {
        // The engine's sprite and glyph states, with a random material or (most sprites) white.
        st.stage.colourOp = st.stage.alphaOp =
            word(rng) % 4 ? raster::StageOp::Modulate : raster::StageOp::Modulate2x;
        st.stage.colourArg1 = st.stage.alphaArg1 = raster::StageArg::Texture;
        st.stage.colourArg2 = st.stage.alphaArg2 = raster::StageArg::Diffuse;
        st.lighting.enabled = true;
        st.lighting.alphaFromVertex = false;
        if (word(rng) % 2)
            st.lighting = {true, false, {1, 1, 1, 0}, {0, 0, 0, 1}};
        st.alphaTest = true;
        // The test is on but lets everything through. The fast side has to see that it changes
        // nothing, not just whether it is on.
        st.alphaFunc = raster::Compare::Always;
        st.blend = true;
        st.srcBlend = raster::BlendFactor::SrcAlpha;
        st.dstBlend = raster::BlendFactor::InvSrcAlpha;
        st.depthEnable = true;
        st.depthWrite = true;
        st.depthFunc = raster::Compare::LessEqual;
        s.lines = false;
    }
    // Each corner is scaled and turned about the middle of the quad. With scale 1 and angle 0 the
    // corners come out at x and x + w.
    for (const auto& c : corners) {
        const float cx = (c[0] - w / 2) * scale, cy = (c[1] - h / 2) * scale;
        raster::Vertex v;
        v.x = x + w / 2 + cx * ca - cy * sa;
        v.y = y + h / 2 + cx * sa + cy * ca;
        v.z = z;
        // With gouraud set each vertex draws its own random colour; otherwise all four share one
        // and the colour is constant over the quad.
        v.colour = gouraud ? word(rng) : colour;
        v.u = c[2];
        v.v = c[3];
        s.vertices.push_back(v);
    }
    return s;
}

// Two canvases start equal and get the same clears and draws, one through the fastest variants and
// one through the general path. Four draws follow each other in a scene, so that they also meet
// the depth, row bounds and owed clears left by earlier ones.
TEST(FastPath, MatchesGeneralPathBitForBit) {
    // The fixed seed makes a failing scene number come back in the next run. Adding or removing a
    // random draw changes all that follow it.
    std::mt19937 rng(20261218);
    std::uniform_int_distribution<uint32_t> word;
    constexpr int kWidth = 80, kHeight = 60;
    for (int scene = 0; scene < 600; ++scene) {
        // Depth random, in rows of one value, or cleared. The fast side keeps owed clears (which also
        // keeps runs of one depth aside) in every cleared scene and in half the others.
        const bool uniformRows = scene % 3 == 1, cleared = scene % 3 == 2;
        // The general canvas gets no rows of owed clears, so its clears are written at once and
        // its planes can be read at any time.
        Canvas fast(kWidth, kHeight, 0xFF000000u, cleared || scene % 2 == 0), general(kWidth, kHeight);
        for (size_t i = 0; i < fast.colour.size(); ++i) {
            fast.colour[i] = general.colour[i] = word(rng);
            const int row = int(i) / kWidth;
            const uint32_t r = uniformRows ? uint32_t(row * 7919 + scene) : word(rng);
            // About a third of the values are 500 / 999, so equal depths are common. In uniform
            // rows r depends on the row and scene alone, which gives a row one depth.
            fast.depth[i] = general.depth[i] = float(r % 3 == 0 ? 500 : r % 1000) / 999.0f;
        }
        // The depth was written past the rasterizer, so the row bounds must be found again before
        // the first draw uses them.
        fast.ResetBounds();
        general.ResetBounds();
        if (cleared) {
            // The frame's clear, and now and then a clear of a part (colour, depth or both).
            const uint32_t colour = word(rng);
            const float z = word(rng) % 2 ? 1.0f : float(word(rng) % 1000) / 999.0f;
            for (Canvas* c : {&fast, &general})
                raster::Clear(c->Target(), {0, 0, kWidth, kHeight}, true, colour, true, z);
            if (word(rng) % 2) {
                // The right side may lie beyond the target, up to 159 for a width of 80, and the
                // bottom may lie above the top. Clear has to cut the one and leave the other
                // without effect.
                const int left = word(rng) % 2 ? 0 : int(word(rng) % kWidth);
                const raster::Rect part{left, int(word(rng) % kHeight), left + 1 + int(word(rng) % kWidth),
                                        int(word(rng) % kHeight) + 1};
                // Without colour the depth is cleared in any case, so the call has something to
                // do.
                const bool withColour = word(rng) % 2, withDepth = !withColour || word(rng) % 2;
                const uint32_t partColour = word(rng);
                const float partZ = float(word(rng) % 1000) / 999.0f;
                for (Canvas* c : {&fast, &general})
                    raster::Clear(c->Target(), part, withColour, partColour, withDepth, partZ);
            }
        }
        for (int draw = 0; draw < 4; ++draw) {
            const Scene s = RandomScene(rng, kWidth, kHeight);
            if (s.lines) {
                // Both sides get the same state and vertices; the choice of path is the one
                // difference.
                raster::DrawLineStrip(s.state, fast.Target(), s.vertices.data(), 4,
                                      raster::PathChoice::Fastest);
                raster::DrawLineStrip(s.state, general.Target(), s.vertices.data(), 4,
                                      raster::PathChoice::General);
            } else {
                raster::DrawTriangleStrip(s.state, fast.Target(), s.vertices.data(), 4,
                                          raster::PathChoice::Fastest);
                raster::DrawTriangleStrip(s.state, general.Target(), s.vertices.data(), 4,
                                          raster::PathChoice::General);
            }
        }
        // Writes out what the fast side still owes. Until then its planes may hold old values
        // under a clear.
        raster::Settle(fast.Target());
        ASSERT_EQ(fast.colour, general.colour) << "scene " << scene;
        ASSERT_EQ(fast.depth, general.depth) << "scene " << scene;
        for (int y = 0; y < kHeight; ++y) {
            const auto row = fast.depth.begin() + y * kWidth;
            // The row bounds may be wider than the real depths but not narrower, since a draw that
            // trusts them would skip a test that can fail or drop pixels that should show.
            ASSERT_LE(fast.depthMin[y], *std::min_element(row, row + kWidth)) << "scene " << scene;
            ASSERT_GE(fast.depthMax[y], *std::max_element(row, row + kWidth)) << "scene " << scene;
        }
    }
}

// A frame drawn again only in some parts of the target (each part with every draw, in order, limited
// to it) must match the frame drawn whole, colour and depth; and no draw changes a pixel outside the
// bounds it gives.
TEST(DrawLimit, PartsDrawnApartMatchTheWholeFrame) {
    // One canvas gets the clear and five draws over its whole area. The other gets all of them
    // four times, limited to one part each time. The draws that were made whole then serve to
    // check the bounds.
    std::mt19937 rng(20261219);
    std::uniform_int_distribution<uint32_t> word;
    constexpr int kWidth = 80, kHeight = 60;
    for (int frame = 0; frame < 300; ++frame) {
        const bool lazy = frame % 2 == 0;
        // Both canvases are lazy in even frames and neither is in odd ones, so a limited clear is
        // tried in both forms.
        Canvas whole(kWidth, kHeight, 0xFF000000u, lazy), parts(kWidth, kHeight, 0xFF000000u, lazy);
        const uint32_t colour = word(rng);
        const float z = float(word(rng) % 1000) / 999.0f;
        std::vector<Scene> scenes;
        for (int draw = 0; draw < 5; ++draw)
            scenes.push_back(RandomScene(rng, kWidth, kHeight));
        // Moved into the list: the state's texture is the scene's own.
        const auto stateOf = [](const Scene& scene) {
            // Works on a copy, so the pointer is put right without touching the scene. A null
            // texture stays null, as it means an untextured draw.
            raster::State state = scene.state;
            if (state.texture)
                state.texture = &scene.texture;
            return state;
        };
        // Clears and draws everything in order, within the limit when there is one. The clear has
        // to be limited as well, or it would wipe the parts finished before.
        const auto drawAll = [&](Canvas& canvas, const raster::Rect* limit) {
            raster::Clear(canvas.Target(), limit ? *limit : raster::Rect{0, 0, kWidth, kHeight}, true, colour,
                          true, z);
            for (const Scene& scene : scenes) {
                raster::State state = stateOf(scene);
                // Set for each draw from the same pointer that limited the clear, so the two
                // cannot disagree.
                state.limitEnable = limit != nullptr;
                if (limit)
                    state.limit = *limit;
                if (scene.lines)
                    raster::DrawLineStrip(state, canvas.Target(), scene.vertices.data(), 4);
                else
                    raster::DrawTriangleStrip(state, canvas.Target(), scene.vertices.data(), 4);
            }
        };
        drawAll(whole, nullptr);
        // Rows and columns cut at random: the parts cover the target once.
        const int cutX = int(word(rng) % kWidth), cutY = int(word(rng) % kHeight);
        // The four parts meet at (cutX, cutY) without sharing a pixel. A cut at 0 makes two of
        // them empty, and drawing into those must change nothing.
        const raster::Rect split[] = {{0, 0, cutX, cutY},
                                      {cutX, 0, kWidth, cutY},
                                      {0, cutY, cutX, kHeight},
                                      {cutX, cutY, kWidth, kHeight}};
        for (const raster::Rect& part : split)
            drawAll(parts, &part);
        // Both may owe clears, so both are written out before their planes are compared.
        raster::Settle(whole.Target());
        raster::Settle(parts.Target());
        ASSERT_EQ(whole.colour, parts.colour) << "frame " << frame;
        ASSERT_EQ(whole.depth, parts.depth) << "frame " << frame;

        // Each draw's changes lie inside its bounds.
        for (const Scene& scene : scenes) {
            // The scenes are drawn once more over the finished picture, and the colours are kept
            // before each draw to see what it changes.
            const std::vector<uint32_t> before = whole.colour;
            const raster::State state = stateOf(scene);
            // Asked before the draw and without a limit, from the state and vertices alone, as a
            // caller would do to decide what to draw again.
            const raster::Rect bounds = raster::DrawBounds(state, whole.Target(), scene.vertices.data(), 4);
            if (scene.lines)
                raster::DrawLineStrip(state, whole.Target(), scene.vertices.data(), 4);
            else
                raster::DrawTriangleStrip(state, whole.Target(), scene.vertices.data(), 4);
            raster::Settle(whole.Target());
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x) {
                    // Bounds may be larger than what changes. A pixel drawn in the colour it
                    // already had does not count.
                    if (whole.At(x, y) == before[size_t(y) * kWidth + x])
                        continue;
                    ASSERT_TRUE(x >= bounds.left && x < bounds.right && y >= bounds.top && y < bounds.bottom)
                        << "frame " << frame << " pixel " << x << "," << y;
                }
        }
    }
}

// A white sprite of `texture`, bilinear and clamped, blended by its alpha, as the engine draws it.
raster::State SpriteState(int width, int height, const raster::Texture& texture) {
    // The state keeps the address of the texture, so the texture must outlive it. Callers start
    // from here and change just the fields their case is about.
    raster::State st = rastertest::ScreenState(width, height);
    st.texture = &texture;
    st.sampler = {raster::Filter::Linear, raster::Filter::Linear, raster::Address::Clamp,
                  raster::Address::Clamp};
    st.stage.alphaOp = raster::StageOp::Modulate;
    // White light and alpha 1 leave the texel as it is when the stage multiplies by them.
    st.lighting = {true, false, {1, 1, 1, 0}, {0, 0, 0, 1}};
    st.blend = true;
    st.srcBlend = raster::BlendFactor::SrcAlpha;
    st.dstBlend = raster::BlendFactor::InvSrcAlpha;
    return st;
}

TEST(FastPath, ButtonLikeSpritesMatchGeneralPath) {
    // Opaque inside, soft edges, drawn 1:1 with the engine's states over a cleared target: the copies of
    // opaque blocks between blended edges.
    constexpr int kWidth = 96, kHeight = 48, kTexWidth = 64, kTexHeight = 24;
    std::vector<uint32_t> texels(size_t(kTexWidth) * kTexHeight);
    for (int y = 0; y < kTexHeight; ++y)
        for (int x = 0; x < kTexWidth; ++x) {
            // Counts the texels to the nearest side, 0 on the border itself, so that all four
            // edges get the same soft rim.
            const int edge = std::min({x, y, kTexWidth - 1 - x, kTexHeight - 1 - y});
            const uint32_t alpha = edge >= 3 ? 255 : uint32_t(edge * 80);
            texels[size_t(y) * kTexWidth + x] = (alpha << 24) | uint32_t(x * 0x030507 + y * 0x110000);
        }
    std::vector<raster::TexelRun> runs(kTexHeight);
    // The runs tell the fast side which part of each texel row needs no blending.
    raster::FindOpaqueRuns(texels.data(), kTexWidth, 0, kTexHeight, runs.data());
    const raster::Texture texture{texels.data(), kTexWidth, kTexHeight, runs.data()};
    raster::State st = SpriteState(kWidth, kHeight, texture);
    st.alphaTest = true;
    st.depthEnable = true;
    // Neither canvas owes clears here, so the planes are compared straight after each draw without
    // Settle.
    Canvas fast(kWidth, kHeight, 0xFF2D32AAu), general(kWidth, kHeight, 0xFF2D32AAu);
    // Seven positions across, -5 to 37, and three down, -3 to 19. The sprites overlap, and some
    // are cut on the left, top or right: at 37 a width of 64 reaches 101 on a target 96 wide.
    for (int x = -5; x < 40; x += 7)
        for (int y = -3; y < 30; y += 11) {
            // The half pixel lines texels up with pixels, which copying blocks of texels depends
            // on.
            const float l = x - 0.5f, t = y - 0.5f;
            const raster::Vertex quad[4] = {{l, t, 0.5f, 0xFFFFFFFFu, 0, 0},
                                            {l, t + kTexHeight, 0.5f, 0xFFFFFFFFu, 0, 1},
                                            {l + kTexWidth, t, 0.5f, 0xFFFFFFFFu, 1, 0},
                                            {l + kTexWidth, t + kTexHeight, 0.5f, 0xFFFFFFFFu, 1, 1}};
            raster::DrawTriangleStrip(st, fast.Target(), quad, 4, raster::PathChoice::Fastest);
            raster::DrawTriangleStrip(st, general.Target(), quad, 4, raster::PathChoice::General);
            // Comparing after each draw names the first position that differs; a later sprite
            // could cover the difference.
            ASSERT_EQ(fast.colour, general.colour) << x << "," << y;
            ASSERT_EQ(fast.depth, general.depth) << x << "," << y;
        }
}

// Pictures stretched or squeezed across only (glyphs drawn smaller, stretched bars), bilinear or
// point-sampled, whose samples the fast side takes eight at a time: textures of exact size (a read past the
// end shows under the sanitizers), texel rows hit exactly and between, steps right of under one texel to over
// two, and quads cut by the target's edges.
TEST(FastPath, PicturesScaledAcrossMatchGeneralPath) {
    constexpr int kWidth = 120, kHeight = 40;
    struct Size {
        int width, height;
    };
    std::mt19937 rng(41);
    std::uniform_int_distribution<uint32_t> word;
    // From two texels across, fewer than one group of eight, to 131, wider than the target. Odd
    // widths leave a rest after the groups.
    for (const Size size : {Size{2, 2}, Size{3, 5}, Size{17, 3}, Size{64, 24}, Size{131, 9}}) {
        std::vector<uint32_t> texels(size_t(size.width) * size.height);
        // About two thirds of the texels are made opaque. The others have a random alpha, so
        // blending is used within the same row.
        for (uint32_t& t : texels)
            t = word(rng) % 3 ? word(rng) | 0xFF000000u : word(rng);
        const raster::Texture texture{texels.data(), size.width, size.height};
        raster::State st = SpriteState(kWidth, kHeight, texture);
        // The step is the number of texels per pixel: at 2.0 a width of 64 covers 32 pixels. A top
        // at -0.5 meets the texel rows exactly and -0.3 falls between them, while the last left
        // puts the right side 2.5 beyond the target's width.
        for (const raster::Filter filter : {raster::Filter::Linear, raster::Filter::Point})
            for (const float step : {0.37f, 1.0f, 1.5625f, 2.0f, 15.0f / 7, 2.3f})
                for (const float top : {-0.5f, -0.3f, 5.25f, float(kHeight - size.height) - 0.5f})
                    for (const float left : {-7.5f, 0.5f, 3.2f, float(kWidth) - size.width / step + 2.5f}) {
                        // Both filters are set alike, because a step under one enlarges the
                        // picture and a step over one shrinks it.
                        st.sampler.magFilter = st.sampler.minFilter = filter;
                        // The height is not scaled, so the step down stays one texel per pixel and
                        // just the samples across differ.
                        const float right = left + size.width / step, bottom = top + size.height;
                        const raster::Vertex quad[4] = {{left, top, 0.5f, 0xFFFFFFFFu, 0, 0},
                                                        {left, bottom, 0.5f, 0xFFFFFFFFu, 0, 1},
                                                        {right, top, 0.5f, 0xFFFFFFFFu, 1, 0},
                                                        {right, bottom, 0.5f, 0xFFFFFFFFu, 1, 1}};
                        // New canvases for each quad, so that a difference belongs to this one
                        // placement and not to what lay under it.
                        Canvas fast(kWidth, kHeight, 0xFF2D32AAu), general(kWidth, kHeight, 0xFF2D32AAu);
                        raster::DrawTriangleStrip(st, fast.Target(), quad, 4, raster::PathChoice::Fastest);
                        raster::DrawTriangleStrip(st, general.Target(), quad, 4, raster::PathChoice::General);
                        ASSERT_EQ(fast.colour, general.colour) << size.width << "x" << size.height << " step "
                                                               << step << " at " << left << "," << top;
                    }
    }
}

// Axis-aligned pictures drawn texel for texel (or two texels a pixel), whose rows the fast side draws
// in one call: corners on, beside and between pixel centres, cut by each edge of the target, odd and
// one-pixel sizes, clear, translucent and opaque texels, with the states the engine draws them with,
// over a lazily cleared target, each drawn twice so that the second meets the depth the first wrote.
TEST(FastPath, AxisAlignedRectanglesMatchGeneralPath) {
    // The odd sizes leave single pixels over when a row is taken in groups of four or eight.
    constexpr int kWidth = 48, kHeight = 36, kTexWidth = 33, kTexHeight = 17;
    std::vector<uint32_t> texels(size_t(kTexWidth) * kTexHeight);
    for (int y = 0; y < kTexHeight; ++y)
        for (int x = 0; x < kTexWidth; ++x) {
            const int edge = std::min({x, y, kTexWidth - 1 - x, kTexHeight - 1 - y});
            const uint32_t alpha = edge >= 2 ? 255 : edge == 1 ? 160 : 0;
            texels[size_t(y) * kTexWidth + x] = (alpha << 24) | uint32_t(x * 0x070503 + y * 0x0B0000);
        }
    std::vector<raster::TexelRun> runs(kTexHeight);
    raster::FindOpaqueRuns(texels.data(), kTexWidth, 0, kTexHeight, runs.data());
    const raster::Texture texture{texels.data(), kTexWidth, kTexHeight, runs.data()};

    // Where the quad lies and how many pixels it spans; the texture coordinates are worked out
    // from the size.
    struct Placement {
        float left, top, width, height;
    };
    const float w = kTexWidth, h = kTexHeight;
    // The pairs around 10.5 and 9.5 lie just on, before and after the line where a pixel begins to
    // belong to the quad: 10.49 and 10.51 must fall to different sides of it in both paths alike.
    const Placement kPlacements[] = {
        {10.0f, 10.0f, w, h},  {10.5f, 10.5f, w, h},       {10.49f, 9.49f, w, h},
        {10.51f, 9.51f, w, h}, {9.5f, 3.5f, w, h},         {-3.5f, 4.5f, w, h},      // cut on the left
        {30.5f, 6.5f, w, h},   {7.5f, -5.5f, w, h},        {6.5f, 27.5f, w, h},      // right, top, bottom
        {-0.5f, -0.5f, w, h},  {-7.3f, 25.7f, w, h},       {40.5f, -3.5f, w, h},     // corners
        {12.5f, 8.5f, 1, h},   {12.5f, 8.5f, w, 1},        {5.5f, 5.5f, 1, 1},       // one pixel wide, high
        {4.5f, 2.5f, 7, 5},    {8.5f, 7.5f, w / 2, h / 2}, {-1.5f, -0.5f, w / 2, h}, // parts, two a pixel
    };
    // Each look pairs a material with the states that decide which of the fast side's row forms
    // fits: with or without blending, depth, tint and doubling.
    struct Look {
        const char* name;
        uint32_t material; // lit colour and alpha
        raster::StageOp op;
        bool blend, depth, linear;
    };
    const Look kLooks[] = {
        {"copy", 0xFFFFFFFFu, raster::StageOp::Modulate, false, false, true},
        {"copy with depth", 0xFFFFFFFFu, raster::StageOp::Modulate, false, true, false},
        {"sprite", 0xFFFFFFFFu, raster::StageOp::Modulate, true, true, true},
        {"sprite without depth", 0xFFFFFFFFu, raster::StageOp::Modulate, true, false, false},
        {"tinted and fading", 0xA080C0FFu, raster::StageOp::Modulate, true, true, true},
        {"faded out", 0x00FFFFFFu, raster::StageOp::Modulate, true, true, true},
        {"bright", 0xFF8090A0u, raster::StageOp::Modulate2x, true, true, false},
    };
    const auto channel = [](uint32_t c, int shift) { return float((c >> shift) & 0xFF) / 255.0f; };
    for (const Look& look : kLooks)
        for (const Placement& at : kPlacements) {
            raster::State st = SpriteState(kWidth, kHeight, texture);
            st.sampler.magFilter = st.sampler.minFilter =
                look.linear ? raster::Filter::Linear : raster::Filter::Point;
            st.stage.colourOp = st.stage.alphaOp = look.op;
            // White vertices play no part in the colour here. It comes from the material, red,
            // green and blue as emitted light and the top byte as alpha.
            st.lighting.emissive = {channel(look.material, 16), channel(look.material, 8),
                                    channel(look.material, 0), 0};
            st.lighting.diffuse = {0, 0, 0, channel(look.material, 24)};
            st.blend = look.blend;
            st.alphaTest = true; // with the default function, as the engine leaves it
            st.depthEnable = look.depth;
            // The canvases start with different colours, 0 and opaque black. The full clear below
            // replaces both, so the difference would show only where a clear went missing.
            Canvas fast(kWidth, kHeight, 0, true), general(kWidth, kHeight);
            for (Canvas* c : {&fast, &general})
                raster::Clear(c->Target(), {0, 0, kWidth, kHeight}, true, 0x002D32AAu, true, 1.0f);
            const float right = at.left + at.width, bottom = at.top + at.height;
            // The coordinates grow with the size, so a smaller quad shows a smaller piece of the
            // texture: 7 pixels across give du = 7 / 33, which is 7 texels.
            const float du = at.width / w, dv = at.height / h;
            // The first draw meets the cleared depth 1.0, the second its own depth again and the
            // third, at 0.75, whatever nearer depth the first two wrote.
            for (const float z : {0.5f, 0.5f, 0.75f}) {
                const raster::Vertex quad[4] = {{at.left, at.top, z, 0xFFFFFFFFu, 0, 0},
                                                {at.left, bottom, z, 0xFFFFFFFFu, 0, dv},
                                                {right, at.top, z, 0xFFFFFFFFu, du, 0},
                                                {right, bottom, z, 0xFFFFFFFFu, du, dv}};
                raster::DrawTriangleStrip(st, fast.Target(), quad, 4, raster::PathChoice::Fastest);
                raster::DrawTriangleStrip(st, general.Target(), quad, 4, raster::PathChoice::General);
                Canvas seen = fast; // written out aside, so that the fast side keeps what it owes
                raster::Settle(seen.Target());
                // The comparison runs after each of the three draws, so a wrong depth left by the
                // first is found before the second can hide it.
                ASSERT_EQ(seen.colour, general.colour)
                    << look.name << " at " << at.left << "," << at.top << " size " << at.width << "x"
                    << at.height << " z " << z;
                ASSERT_EQ(seen.depth, general.depth) << look.name << " at " << at.left << "," << at.top;
            }
        }
}

// Untextured rectangles with the engine's states (backgrounds, panels, fades) over random depth, depth
// of one value per row, and two cleared frames whose clears the fast side keeps lazily.
TEST(FastPath, SolidRectanglesMatchGeneralPath) {
    constexpr int kWidth = 64, kHeight = 24;
    struct Rectangle {
        uint32_t colour;
        float left, top, right, bottom, z;
        bool blend;
    };
    // Drawn in this order, each over the results of those before. The panel's bottom at 30 lies
    // below the target's 24 rows and has to be cut, and its left side at 5.3 lies between pixel
    // centres.
    const Rectangle kFrame[] = {
        {0xFFDCD6C8u, 0, 0, kWidth, kHeight, 0.5f, true},  // an opaque background
        {0x805A3B5Bu, 0, 4, kWidth, 20, 0.5f, true},       // a translucent band over whole rows
        {0x805A3B5Bu, 5.3f, 2, 40, 30, 0.5f, true},        // a translucent panel
        {0x00FFFFFFu, 3, 3, 50, 20, 0.5f, true},           // one faded out
        {0xFF2D32AAu, 7, 1, 30, 9, 0.25f, false},          // unblended, nearer
        {0x40FFFFFFu, 0, 0, kWidth, kHeight, 0.75f, true}, // behind what is there
    };
    std::mt19937 rng(3);
    std::uniform_int_distribution<uint32_t> word;
    // Kind 0 has random depth, kind 1 a single depth per row and kind 2 a full clear in front of
    // each frame. The clear replaces the starting values of kind 2.
    for (int depthKind = 0; depthKind < 3; ++depthKind) {
        const bool cleared = depthKind == 2;
        Canvas fast(kWidth, kHeight, 0, true), general(kWidth, kHeight);
        for (size_t i = 0; i < fast.colour.size(); ++i) {
            fast.colour[i] = general.colour[i] = word(rng);
            // Rows take the depths 0, 0.5 and 1 in turn. Against rectangles at 0.5 these are
            // nearer, equal and farther, so whole rows fail or pass together.
            fast.depth[i] = general.depth[i] =
                depthKind == 0 ? float(word(rng) % 1000) / 999.0f : float(i / kWidth % 3) / 2.0f;
        }
        fast.ResetBounds();
        general.ResetBounds();
        // The second frame begins with what the first left owed or set aside, so the new clear
        // must replace all of that too.
        for (int frame = 0; frame < (cleared ? 2 : 1); ++frame) {
            if (cleared)
                for (Canvas* c : {&fast, &general})
                    raster::Clear(c->Target(), {0, 0, kWidth, kHeight}, true, 0x002D32AAu, true, 1.0f);
            // The second frame draws over part of it only.
            for (size_t k = frame == 0 ? 0 : 2; k < std::size(kFrame); ++k) {
                // Leaving out the first two rectangles in the second frame keeps some of the clear
                // in sight, while the first frame had it covered by the background.
                const Rectangle& r = kFrame[k];
                raster::State st = rastertest::ScreenState(kWidth, kHeight);
                st.stage.alphaOp = raster::StageOp::Modulate;
                st.alphaTest = true;
                st.blend = r.blend;
                st.srcBlend = raster::BlendFactor::SrcAlpha;
                st.dstBlend = raster::BlendFactor::InvSrcAlpha;
                st.depthEnable = true;
                // The colour is carried by the vertices, equal in all four, and no texture is set,
                // so the whole rectangle has one colour and one depth.
                const raster::Vertex quad[4] = {{r.left, r.top, r.z, r.colour},
                                                {r.left, r.bottom, r.z, r.colour},
                                                {r.right, r.top, r.z, r.colour},
                                                {r.right, r.bottom, r.z, r.colour}};
                raster::DrawTriangleStrip(st, fast.Target(), quad, 4, raster::PathChoice::Fastest);
                raster::DrawTriangleStrip(st, general.Target(), quad, 4, raster::PathChoice::General);
                Canvas seen = fast; // written out aside, so that the fast side keeps what it owes
                raster::Settle(seen.Target());
                // The numbers in the message are the kind of depth, the frame and the place in
                // kFrame.
                ASSERT_EQ(seen.colour, general.colour) << depthKind << " " << frame << " " << k;
                ASSERT_EQ(seen.depth, general.depth) << depthKind << " " << frame << " " << k;
            }
        }
    }
}

// Takes all alphas and source values against every fifth target value, 52 of them, as the short
// form has to round exactly like the general one.
TEST(FastPath, SrcAlphaBlendEqualsGeneralBlendForEveryValue) {
    for (uint32_t a = 0; a < 256; ++a)
        for (uint32_t s = 0; s < 256; ++s)
            for (uint32_t d = 0; d < 256; d += 5) {
                // The channels hold different mixes of s, 255 - s, d and 255 - d, so a channel
                // that leaks into its neighbour or is swapped with it gives a wrong result.
                const uint32_t src = (a << 24) | (s << 16) | ((255 - s) << 8) | s;
                const uint32_t dst = (d << 24) | (d << 16) | (s << 8) | (255 - d);
                const uint32_t blended = raster::BlendSrcAlpha(src, dst);
                ASSERT_EQ(blended, raster::Blend(src, dst, raster::BlendFactor::SrcAlpha,
                                                 raster::BlendFactor::InvSrcAlpha))
                    << a << " " << s << " " << d;
                // Four at a time and along a run of one colour, as spans blend.
                uint32_t run[5] = {dst, dst, dst, dst, dst};
                // Five pixels are one group of four and one left over. The first and the last are
                // checked, one from each way of blending.
                raster::BlendConstantRun(run, src, 5);
                ASSERT_EQ(run[0], blended) << a << " " << s << " " << d;
                ASSERT_EQ(run[4], blended) << a << " " << s << " " << d;
#if defined(__SSE2__)
                // Lanes 0..3: each pixel with its own alpha.
                const uint32_t srcs[4] = {src, ~src, src ^ 0x00FF00FFu, src};
                // The targets differ between lanes as the sources do, so a lane that took its
                // neighbour's alpha or target would be caught.
                const uint32_t dsts[4] = {~dst, dst, dst ^ 0x0000FF00u, dst};
                const __m128i four =
                    raster::BlendSrcAlpha4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(srcs)),
                                           _mm_loadu_si128(reinterpret_cast<const __m128i*>(dsts)));
                uint32_t lanes[4];
                _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes), four);
                for (int k = 0; k < 4; ++k)
                    ASSERT_EQ(lanes[k], raster::BlendSrcAlpha(srcs[k], dsts[k])) << a << " " << s << " " << d;
#endif
            }
}

// The short forms replace Combine for certain stages. They are compared with it for all 65536
// pairs of alphas, first one pixel at a time and then four at once.
TEST(FastPath, ModulateEqualsTheStageOperationForEveryValue) {
    raster::Stage stage;
    stage.alphaOp = raster::StageOp::Modulate;
    // The short form may stand in for the stage just when IsModulate says so; the test first makes
    // sure that this stage is one of those.
    ASSERT_TRUE(raster::IsModulate(stage));
    raster::Stage bright = stage;
    bright.colourOp = bright.alphaOp = raster::StageOp::Modulate2x;
    ASSERT_TRUE(raster::IsModulate(bright, raster::StageOp::Modulate2x));
    for (uint32_t a = 0; a < 256; ++a)
        for (uint32_t b = 0; b < 256; ++b) {
            // The alphas of the two words multiply a by b, so all pairs of byte values are met
            // there. The other channels mix the values so that each has a product of its own.
            const uint32_t texel = (a << 24) | (b << 16) | ((255 - a) << 8) | (a ^ b);
            const uint32_t diffuse = (b << 24) | (a << 16) | (b << 8) | (255 - b);
            ASSERT_EQ(raster::Modulate(texel, diffuse), raster::Combine(stage, texel, diffuse))
                << a << " " << b;
#if defined(__SSE2__)
            // Spreads the four bytes of the colour into 16-bit lanes, twice over, which leaves
            // room for a product such as 255 * 255 = 65025. Modulate4 takes the colour in this
            // form, so it is widened once for all texels.
            const __m128i diffuse16 = _mm_unpacklo_epi8(_mm_set1_epi32(int(diffuse)), _mm_setzero_si128());
            const uint32_t texels[4] = {texel, ~texel, texel ^ 0xFF00FF00u, texel};
            uint32_t lanes[4];
            _mm_storeu_si128(
                reinterpret_cast<__m128i*>(lanes),
                raster::Modulate4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(texels)), diffuse16));
            for (int k = 0; k < 4; ++k)
                ASSERT_EQ(lanes[k], raster::Modulate(texels[k], diffuse)) << a << " " << b;
            // The template argument true selects the doubling form, so these lanes are compared
            // with the Modulate2x stage, where results above 255 have to stop at 255.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(lanes),
                             raster::Modulate4<true>(
                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels)), diffuse16));
            for (int k = 0; k < 4; ++k)
                ASSERT_EQ(lanes[k], raster::Combine(bright, texels[k], diffuse)) << a << " " << b;
#endif
            ASSERT_EQ(raster::Modulate2x(texel, diffuse), raster::Combine(bright, texel, diffuse))
                << a << " " << b;
        }
}

#if defined(__x86_64__)
// Eight samples through the AVX2 form; false when the processor has no AVX2.
[[gnu::target("avx2")]] bool EightSamples(const uint32_t* texels, int width, const int32_t* at,
                                          const int32_t* fx, const int32_t* fy, uint32_t* out) {
    // The attribute lets this one function use AVX2 while the rest of the file is built without
    // it. The check must come before the first such instruction, as a processor without AVX2 would
    // stop on it.
    if (!__builtin_cpu_supports("avx2"))
        return false;
    // The three inputs and the output hold eight 32-bit values each. They are loaded and stored
    // without need of alignment, since the caller's arrays have none.
    const __m256i index = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    const __m256i wx = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(fx));
    const __m256i wy = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(fy));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), raster::Bilinear8(texels, width, index, wx, wy));
    return true;
}
#endif

// The scalar form is the measure: the single, fourfold and eightfold forms must each give its
// exact result for random texels and weights.
TEST(FastPath, BilinearEqualsTheScalarForm) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<uint32_t> word;
    for (int i = 0; i < 200000; ++i) {
        const uint32_t row0[2] = {word(rng), word(rng)}, row1[2] = {word(rng), word(rng)};
        // The weights run from 0 to 255. At 0 the left or upper texel counts alone, and the full
        // weight of 256 is not reached.
        const uint32_t fx = word(rng) % 256, fy = word(rng) % 256;
        ASSERT_EQ(raster::Bilinear(row0, row1, fx, fy),
                  raster::BilinearScalar(row0[0], row0[1], row1[0], row1[1], fx, fy));
#if defined(__SSE2__)
        // Four samples at once, each from its own place in a texture, as a span takes them.
        constexpr int kWidth = 5;
        uint32_t texels[kWidth * 3];
        for (uint32_t& t : texels)
            t = word(rng);
        // The aligned load used below needs 16-byte alignment.
        alignas(16) int32_t at[4], fxs[4], fys[4];
        for (int k = 0; k < 4; ++k) {
            // Picks row 0 or 1 and column 0 to 3, so that the texels to the right and below exist.
            // The largest index is 5 + 3 = 8, whose lower right neighbour is 8 + 6 = 14, the last
            // of the 15.
            at[k] = int32_t(word(rng) % 2) * kWidth + int32_t(word(rng) % (kWidth - 1));
            fxs[k] = int32_t(word(rng) % 256);
            fys[k] = int32_t(word(rng) % 256);
        }
        const auto load = [](const int32_t* v) {
            return _mm_load_si128(reinterpret_cast<const __m128i*>(v));
        };
        uint32_t four[4];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(four),
                         raster::Bilinear4(texels, kWidth, load(at), load(fxs), load(fys)));
        for (int k = 0; k < 4; ++k) {
            const uint32_t* p = texels + at[k];
            // Each lane is checked against its own place and weights, as the samples of a span lie
            // apart from each other.
            ASSERT_EQ(four[k], raster::BilinearScalar(p[0], p[1], p[kWidth], p[kWidth + 1], uint32_t(fxs[k]),
                                                      uint32_t(fys[k])));
        }
#endif
#if defined(__x86_64__)
        // And eight at once, where the processor can.
        int32_t at8[8], fx8[8], fy8[8];
        for (int k = 0; k < 8; ++k) {
            // The same limits as for four samples keep the right and lower neighbours inside the
            // texture.
            at8[k] = int32_t(word(rng) % 2) * kWidth + int32_t(word(rng) % (kWidth - 1));
            fx8[k] = int32_t(word(rng) % 256);
            fy8[k] = int32_t(word(rng) % 256);
        }
        uint32_t eight[8];
        // Without AVX2 the array is left unset and the comparison is skipped.
        if (EightSamples(texels, kWidth, at8, fx8, fy8, eight))
            for (int k = 0; k < 8; ++k) {
                const uint32_t* p = texels + at8[k];
                ASSERT_EQ(eight[k], raster::BilinearScalar(p[0], p[1], p[kWidth], p[kWidth + 1],
                                                           uint32_t(fx8[k]), uint32_t(fy8[k])))
                    << k;
            }
#endif
    }
}

// The other blend tests compare forms with each other; this one compares the general form with the
// exact fraction, so an error shared by all of them would show here.
TEST(Blend, RoundsToNearest) {
    for (uint32_t a = 0; a < 256; a += 3)
        for (uint32_t s = 0; s < 256; s += 7)
            for (uint32_t d = 0; d < 256; d += 11) {
                // No tie can occur, since a whole number divided by 255 never ends in exactly one
                // half, so nearest has one meaning. With a = 3, s = 7 and d = 11 the sum is 21 +
                // 2772 = 2793, which gives 10.95 and so 11.
                const uint32_t expected = uint32_t(std::lround((s * a + d * (255.0 - a)) / 255.0));
                // The value sits in the lowest channel and the alpha in the highest. The mask
                // keeps the blended low channel and drops the alpha, which is blended as well.
                const uint32_t got = raster::Blend(a << 24 | s, d, raster::BlendFactor::SrcAlpha,
                                                   raster::BlendFactor::InvSrcAlpha) &
                                     0xFF;
                ASSERT_EQ(got, expected) << a << " " << s << " " << d;
            }
}

} // namespace
