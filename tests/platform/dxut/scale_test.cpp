#include "platform/dxut/scale.h"

#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using dxut::PixelRows;
using dxut::ScaleNearest;
using testing::ElementsAreArray;

// Rows of the given width with spare pixels at each row's end, which must stay as they are.
struct Rows {
    Rows(int width, int height, int spare = 0) : width(width), height(height), stride(width + spare) {
        pixels.assign(size_t(stride) * height, 0xDEADBEEF);
    }
    PixelRows View() { return {pixels.data(), width, height, stride * 4}; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * stride + x]; }

    int width, height, stride;
    std::vector<uint32_t> pixels;
};

Rows Numbered(int width, int height) {
    Rows rows(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rows.pixels[size_t(y) * width + x] = uint32_t(y * width + x);
    return rows;
}

TEST(ScaleNearest, EachPixelTakesTheSourcePixelUnderItsCentre) {
    Rows from = Numbered(2, 2);
    Rows to(3, 3, 1);
    ScaleNearest(from.View(), to.View());
    // Centres at 1/6, 3/6 and 5/6 of the width fall on columns 0, 1, 1.
    EXPECT_THAT(to.pixels,
                ElementsAreArray<uint32_t>({0, 1, 1, 0xDEADBEEF, 2, 3, 3, 0xDEADBEEF, 2, 3, 3, 0xDEADBEEF}));

    Rows down(2, 1);
    Rows wide = Numbered(4, 2);
    ScaleNearest(wide.View(), down.View());
    EXPECT_THAT(down.pixels, ElementsAreArray<uint32_t>({5, 7}));
}

TEST(ScaleNearest, TheFullScreenLetterboxAndThePlainCopy) {
    Rows from = Numbered(640, 480);
    for (const auto& [width, height] : {std::pair{960, 720}, std::pair{1440, 1080}, std::pair{640, 480}}) {
        Rows to(width, height, 3);
        ScaleNearest(from.View(), to.View());
        int wrong = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < to.stride; ++x) {
                const uint32_t expected =
                    x < width ? from.at(int((x + 0.5) * 640 / width), int((y + 0.5) * 480 / height))
                              : 0xDEADBEEF;
                wrong += to.at(x, y) != expected ? 1 : 0;
            }
        EXPECT_EQ(wrong, 0) << width << " x " << height;
    }
}

} // namespace
