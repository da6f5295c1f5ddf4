/*
 * Checks nearest-pixel scaling on small pictures worked out by hand, on full-size ones against a
 * plain formula, and on partial updates against a complete rescale. Source pixels hold their own
 * index, so a wrong value tells where it was taken from. Targets mostly have spare pixels after
 * each row, which show up any write past the width.
 */
#include "platform/dxut/scale.h"

#include <algorithm>
#include <random>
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
        // The marker fills the whole buffer, so both unwritten and wrongly written pixels can be
        // told apart from copied ones.
        pixels.assign(size_t(stride) * height, 0xDEADBEEF);
    }
    // The view takes its stride in bytes, hence the 4. It points into this object's vector, so the
    // object must outlive it.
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

    // Shrinking 4 x 2 to 2 x 1 puts the centres on columns 1 and 3 of row 1, which hold 4 + 1 = 5
    // and 4 + 3 = 7.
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
                // At width 960, columns 0, 1 and 2 give 0.33, 1.0 and 1.67, so source columns 0,
                // 1, 1.
                const uint32_t expected =
                    x < width ? from.at(int((x + 0.5) * 640 / width), int((y + 0.5) * 480 / height))
                              : 0xDEADBEEF;
                wrong += to.at(x, y) != expected ? 1 : 0;
            }
        EXPECT_EQ(wrong, 0) << width << " x " << height;
    }
}

// A changed part of the source scaled again into the part of the target it maps to gives what
// scaling the whole source again gives.
TEST(ScaleNearest, APartScaledAgainMatchesTheWholeScaledAgain) {
    // A fixed seed repeats the same changes on each run, so a failure can be reproduced.
    std::mt19937 rng(7);
    for (const auto& [width, height] : {std::pair{960, 720}, std::pair{1366, 768}, std::pair{1920, 1080},
                                        std::pair{640, 480}, std::pair{333, 250}}) {
        Rows from = Numbered(640, 480);
        Rows whole(width, height, 2), parts(width, height, 2);
        ScaleNearest(from.View(), parts.View());
        for (int change = 0; change < 20; ++change) {
            const int x = int(rng() % 640), y = int(rng() % 480);
            // Right and bottom are exclusive and cut off at the picture's edge; the added 1 keeps
            // the area from being empty.
            const dxut::PixelArea changed{x, y, std::min(640, x + 1 + int(rng() % 50)),
                                          std::min(480, y + 1 + int(rng() % 50))};
            for (int py = changed.top; py < changed.bottom; ++py)
                for (int px = changed.left; px < changed.right; ++px)
                    from.pixels[size_t(py) * 640 + px] = uint32_t(rng());
            // The target isn't scaled whole again between changes, so a pixel missed by one update
            // is still wrong at the comparison.
            ScaleNearest(from.View(), parts.View(), dxut::TargetOf(from.View(), parts.View(), changed));
            ScaleNearest(from.View(), whole.View());
            ASSERT_EQ(parts.pixels, whole.pixels) << width << " x " << height << ", change " << change;
        }
    }
}

} // namespace
