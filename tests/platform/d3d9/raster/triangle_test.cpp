/*
 * Draws small strips and fans into an in-memory canvas and compares the pixels with counts or
 * rectangles worked out by hand. Each test builds a canvas and a matching screen state, changes
 * the state where it needs to, calls DrawTriangleStrip and then reads the canvas back. Between
 * them the tests pin the edge rule, the seams between neighbouring triangles, culling by winding,
 * clipping by depth and the handling of unusable coordinates.
 */
#include "platform/d3d9/raster/triangle.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/d3d9/raster/rasterizer.h"
#include "tests/platform/d3d9/raster/raster_fixture.h"

namespace {

using rastertest::Canvas;
using rastertest::ScreenState;

constexpr uint32_t kInk = 0xFFFFFFFFu;

// Which pixels a rectangle drawn as a two-triangle strip covers: centres at integers, left and top
// edges inclusive, right and bottom exclusive.
struct RectCase {
    float x0, y0, x1, y1;
    // Half-open in whole pixels, so left equal to right means that nothing is drawn.
    raster::Rect expected;
};

class RectCoverage : public testing::TestWithParam<RectCase> {};

// Looks at the whole canvas, so a pixel too many fails just as a missing one does.
TEST_P(RectCoverage, CoversPixelCentresByTopLeftRule) {
    const RectCase& c = GetParam();
    Canvas canvas(40, 40);
    const raster::State state = ScreenState(40, 40);
    // Z order: the strip's triangles are vertices 0, 1, 2 and 1, 2, 3, which meet along the
    // diagonal from bottom left to top right.
    const raster::Vertex quad[4] = {
        {c.x0, c.y0, 0, kInk}, {c.x0, c.y1, 0, kInk}, {c.x1, c.y0, 0, kInk}, {c.x1, c.y1, 0, kInk}};
    raster::DrawTriangleStrip(state, canvas.Target(), quad, 4);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool inside =
                x >= c.expected.left && x < c.expected.right && y >= c.expected.top && y < c.expected.bottom;
            // ASSERT stops at the first wrong pixel; a misplaced edge would otherwise report a
            // long run of them.
            ASSERT_EQ(canvas.At(x, y) == kInk, inside) << "pixel " << x << "," << y;
        }
}

// Along an axis the covered pixels start at the low edge rounded up and end before the high edge
// rounded up, then are cut to 0..40. So 9.6 to 19.6 gives 10..19, 10.4 to 10.6 rounds to 11 on
// both sides and gives nothing, and 35.5 to 45 gives 36..39.
INSTANTIATE_TEST_SUITE_P(
    Edges, RectCoverage,
    testing::Values(RectCase{10, 10, 20, 20, {10, 10, 20, 20}},           // edges on centres
                    RectCase{9.5f, 9.5f, 19.5f, 19.5f, {10, 10, 20, 20}}, // edges between
                    RectCase{9.6f, 9.4f, 19.6f, 19.4f, {10, 10, 20, 20}},
                    RectCase{10.4f, 10, 10.6f, 12, {11, 10, 11, 12}}, // misses every centre
                    RectCase{10, 10, 10.5f, 11, {10, 10, 11, 11}},    // one pixel
                    RectCase{-5, -5, 3, 2, {0, 0, 3, 2}},             // clipped by the target
                    RectCase{35.5f, 30, 45, 50, {36, 30, 40, 40}}));

TEST(TriangleFan, SharedEdgesCoverEachPixelOnce) {
    // Eight triangles around an off-grid centre, added with ONE/ONE: a pixel drawn twice would read 2.
    Canvas canvas(32, 32, 0);
    raster::State state = ScreenState(32, 32);
    state.blend = true;
    state.srcBlend = raster::BlendFactor::One;
    state.dstBlend = raster::BlendFactor::One;
    const float cx = 15.3f, cy = 16.7f;
    // The ninth point repeats the first, which closes the fan and keeps ring[i + 1] valid for i =
    // 7.
    const float ring[9][2] = {{2.2f, 2.5f},   {15.0f, 1.0f}, {29.5f, 3.25f}, {30.0f, 16.5f}, {28.0f, 30.0f},
                              {16.0f, 31.0f}, {1.5f, 29.0f}, {2.0f, 16.0f},  {2.2f, 2.5f}};
    for (int i = 0; i < 8; ++i) {
        const raster::Vertex tri[3] = {{cx, cy, 0, 0x01010101u},
                                       {ring[i][0], ring[i][1], 0, 0x01010101u},
                                       {ring[i + 1][0], ring[i + 1][1], 0, 0x01010101u}};
        raster::DrawTriangleStrip(state, canvas.Target(), tri, 3);
    }
    int covered = 0;
    // Colour channels only: the default alpha operation takes the (white) texel's alpha.
    for (uint32_t p : canvas.colour) {
        ASSERT_TRUE((p & 0xFFFFFF) == 0 || (p & 0xFFFFFF) == 0x010101u) << std::hex << p;
        covered += p != 0;
    }
    // The ring encloses about 776 square pixels, so 600 leaves slack for its slanted sides.
    EXPECT_GT(covered, 600); // the fan's inside is filled, not just its edges
    EXPECT_EQ(canvas.At(int(cx), int(cy)) & 0xFFFFFF, 0x010101u);
}

// The square covers centres 2..7 both ways, 36 pixels. A strip's second triangle runs the other
// way round from its first, so a full 36 needs the winding test flipped for it; otherwise half of
// the square would be missing.
TEST(Cull, FollowsScreenWindingOfStripTriangles) {
    // Top left, bottom left, top right, bottom right: counter-clockwise on screen.
    const raster::Vertex quad[4] = {{2, 2, 0, kInk}, {2, 8, 0, kInk}, {8, 2, 0, kInk}, {8, 8, 0, kInk}};
    // The same square with left and right swapped: equal coverage, opposite winding.
    const raster::Vertex mirrored[4] = {{8, 2, 0, kInk}, {8, 8, 0, kInk}, {2, 2, 0, kInk}, {2, 8, 0, kInk}};
    struct Case {
        raster::Cull cull;
        const raster::Vertex* vertices;
        int expectedPixels;
    } cases[] = {{raster::Cull::Clockwise, quad, 36},
                 {raster::Cull::CounterClockwise, quad, 0},
                 {raster::Cull::None, quad, 36},
                 {raster::Cull::Clockwise, mirrored, 0},
                 {raster::Cull::CounterClockwise, mirrored, 36}};
    for (const Case& c : cases) {
        Canvas canvas(10, 10, 0);
        raster::State state = ScreenState(10, 10);
        state.cull = c.cull;
        raster::DrawTriangleStrip(state, canvas.Target(), c.vertices, 4);
        int drawn = 0;
        for (uint32_t p : canvas.colour)
            drawn += p == kInk;
        EXPECT_EQ(drawn, c.expectedPixels) << "cull " << int(c.cull);
    }
}

TEST(Triangle, BeyondNearAndFarPlanesIsClipped) {
    Canvas canvas(10, 1, 0);
    raster::State state = ScreenState(10, 1);
    // z = -0.55 + 0.2 x: only the centres 3..7 lie inside 0..1.
    const raster::Vertex quad[4] = {{-0.5f, -0.5f, -0.65f, kInk},
                                    {-0.5f, 0.5f, -0.65f, kInk},
                                    {9.5f, -0.5f, 1.35f, kInk},
                                    {9.5f, 0.5f, 1.35f, kInk}};
    // All four vertices lie outside the depth range, so rejecting triangles by their vertices
    // would lose the middle as well. Depth is 0.05 at pixel 3 and 0.85 at pixel 7, while pixels 2
    // and 8 get -0.15 and 1.05.
    raster::DrawTriangleStrip(state, canvas.Target(), quad, 4);
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(canvas.At(x, 0) == kInk, x >= 3 && x <= 7) << x;
}

TEST(Triangle, HugeOrNonFiniteCoordinatesDrawNothing) {
    Canvas canvas(8, 8, 0);
    const raster::State state = ScreenState(8, 8);
    const float inf = std::numeric_limits<float>::infinity();
    // Geometrically this triangle covers the whole canvas; the test wants it dropped, not cut down
    // to the canvas.
    const raster::Vertex huge[3] = {{0, 0, 0, kInk}, {1e12f, 0, 0, kInk}, {0, 1e12f, 0, kInk}};
    const raster::Vertex broken[3] = {{0, 0, 0, kInk}, {inf, 0, 0, kInk}, {0, 8, 0, kInk}};
    raster::DrawTriangleStrip(state, canvas.Target(), huge, 3);
    raster::DrawTriangleStrip(state, canvas.Target(), broken, 3);
    for (uint32_t p : canvas.colour)
        EXPECT_EQ(p, 0u);
}

} // namespace
