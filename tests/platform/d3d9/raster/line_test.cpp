/*
 * Draws line strips onto small blank canvases and compares the set of pixels they touch, or their
 * colours, with results worked out by hand. Drawn turns a canvas into that set, which leaves the
 * order of drawing out of the comparison. The lines go through the same states and vertices as
 * triangles do. Single lines settle which pixels belong to a line, and strips show that joined
 * lines share no pixel and that colours run evenly between the ends.
 */
#include "platform/d3d9/raster/line.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/d3d9/raster/rasterizer.h"
#include "tests/platform/d3d9/raster/raster_fixture.h"

namespace {

using rastertest::Canvas;
using Pixels = std::set<std::pair<int, int>>;

// A pixel counts as drawn when it is not 0, so the canvas must start at 0 and the line's colour
// must differ from it.
Pixels Drawn(const Canvas& canvas) {
    Pixels out;
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x)
            if (canvas.At(x, y) != 0)
                out.insert({x, y});
    return out;
}

struct LineCase {
    const char* name;
    float x0, y0, x1, y1;
    Pixels expected;
};

class LinePixels : public testing::TestWithParam<LineCase> {};

// The shallow line rises 1.9 over 4 steps: its y is 0, 0.475, 0.95 and 1.425 at x = 0 to 3,
// rounded to 0, 0, 1 and 1. A line that ends where it starts draws nothing.
TEST_P(LinePixels, OnePixelPerMajorStepLastEndExcluded) {
    const LineCase& c = GetParam();
    Canvas canvas(12, 12, 0);
    const raster::State state = rastertest::ScreenState(12, 12);
    const raster::Vertex line[2] = {{c.x0, c.y0, 0, 0xFFFFFFFFu}, {c.x1, c.y1, 0, 0xFFFFFFFFu}};
    raster::DrawLineStrip(state, canvas.Target(), line, 2);
    EXPECT_EQ(Drawn(canvas), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LinePixels,
    testing::Values(LineCase{"horizontal", 1, 3, 5, 3, {{1, 3}, {2, 3}, {3, 3}, {4, 3}}},
                    LineCase{"leftwards", 5, 3, 1, 3, {{5, 3}, {4, 3}, {3, 3}, {2, 3}}},
                    LineCase{"vertical", 2, 1, 2, 4, {{2, 1}, {2, 2}, {2, 3}}},
                    LineCase{"diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
                    LineCase{"shallow", 0, 0, 4, 1.9f, {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
                    LineCase{"off-centre ends", -0.25f, 6, 3.25f, 6, {{0, 6}, {1, 6}, {2, 6}}},
                    LineCase{"clipped", -100, 11, 1, 11, {{0, 11}}}, LineCase{"a point", 4, 4, 4, 4, {}}),
    [](const testing::TestParamInfo<LineCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(LineStrip, JointsAreDrawnOnce) {
    Canvas canvas(12, 12, 0);
    raster::State state = rastertest::ScreenState(12, 12);
    state.blend = true;
    // Adding source and target makes a pixel drawn twice show 0x020202.
    state.srcBlend = raster::BlendFactor::One;
    state.dstBlend = raster::BlendFactor::One;
    const raster::Vertex strip[4] = {
        {1, 1, 0, 0x01010101u}, {8, 1, 0, 0x01010101u}, {8, 8, 0, 0x01010101u}, {1, 8, 0, 0x01010101u}};
    raster::DrawLineStrip(state, canvas.Target(), strip, 4);
    // Colour channels only: the default alpha operation takes the (white) texel's alpha.
    for (uint32_t p : canvas.colour)
        ASSERT_TRUE((p & 0xFFFFFF) == 0 || (p & 0xFFFFFF) == 0x010101u);
    EXPECT_EQ(Drawn(canvas).size(), 21u); // 7 + 7 + 7 pixels
}

TEST(LineStrip, InterpolatesVertexColours) {
    Canvas canvas(12, 1, 0);
    const raster::State state = rastertest::ScreenState(12, 1);
    const raster::Vertex line[2] = {{0, 0, 0, 0xFF000000u}, {10, 0, 0, 0xFF0000FFu}};
    raster::DrawLineStrip(state, canvas.Target(), line, 2);
    EXPECT_EQ(canvas.At(0, 0), 0xFF000000u);
    // At x = 5 of 10 the blue is 255 * 5 / 10.
    EXPECT_EQ(canvas.At(5, 0), 0xFF000080u); // 127.5 rounds up
    EXPECT_EQ(canvas.At(9, 0), 0xFF0000E6u); // 229.5
}

} // namespace
