// Layout and legibility of the pictures where the game depends on them: sprite-sheet cells, the closing
// ring, and contrast where the game writes text over a picture.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/golden.h"

namespace {

// Uses EXPECT because the ASSERT macros work only in functions that return void. The caller
// therefore goes on with whatever was read.
zxtest::Image Load(const std::string& path) {
    zxtest::Image image;
    EXPECT_TRUE(zxtest::ReadPng(zxtest::SourcePath(path), image)) << path;
    return image;
}

int Alpha(std::uint32_t argb) {
    return int(argb >> 24);
}

// Counts the pixels with alpha above 64 in a rectangle whose right and bottom edges are exclusive.
// The rectangle must lie inside the picture: at() does not check, and an x past the width would
// read from the next row.
int InkInRect(const zxtest::Image& im, int x0, int y0, int w, int h) {
    int count = 0;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            count += Alpha(im.at(x, y)) > 64;
        }
    }
    return count;
}

TEST(PictureLayout, RingSheetStartsEmptyAndClosesFrameByFrame) {
    const zxtest::Image ring = Load("data/tq/texture/6_3/game_djs_round.png");
    ASSERT_EQ(ring.width, 500);
    // Holds the ink of the frame before, so each frame must have strictly more than the last;
    // frame 1 needs at least one pixel to beat the empty frame 0.
    int previous = -1;
    for (int f = 0; f < 15; ++f) {
        // Cells are 100 x 100, five to a row: frame 7 starts at (200, 100) and frame 14, the last,
        // at (400, 200).
        int ink = InkInRect(ring, 100 * (f % 5), 100 * (f / 5), 100, 100);
        if (f == 0) {
            EXPECT_EQ(ink, 0) << "cell 0 is empty";
        } else {
            EXPECT_GT(ink, previous) << "frame " << f;
        }
        previous = ink;
    }
    // The last cell is a whole ring: ink on every side of its centre.
    const int cx = 400 + 50, cy = 200 + 50;
    for (int a = 0; a < 360; a += 15) {
        // Samples a circle of radius 43 around (450, 250): 0 degrees reads (493, 250), and 90
        // degrees reads (450, 293), below the centre because y grows downwards.
        double r = 43, t = a * M_PI / 180;
        EXPECT_GT(Alpha(ring.at(int(cx + r * std::cos(t)), int(cy + r * std::sin(t)))), 128)
            << a << " degrees";
    }
}

TEST(PictureLayout, DigitStripGlyphsStayInsideTheirCells) {
    for (const char* n : {"1", "2", "3", "l1", "l2", "l3"}) {
        const std::string path = std::string("data/tq/old/GameProgress/game_time_num_") + n + ".png";
        const zxtest::Image strip = Load(path);
        ASSERT_EQ(strip.width, 330);
        for (int cell = 0; cell < 11; ++cell) {
            // The strip's 330 pixels make 11 cells of 30. Cell 3 spans columns 90 to 119; its
            // glyph is counted in 92 to 117, and 90 and 119 must be clear.
            EXPECT_GT(InkInRect(strip, 30 * cell + 2, 0, 26, 40), 40) << path << " cell " << cell;
            // The cells' outer columns stay clear, so a scaled cell never shows its neighbour.
            EXPECT_EQ(InkInRect(strip, 30 * cell, 0, 1, 40) + InkInRect(strip, 30 * cell + 29, 0, 1, 40), 0)
                << path << " cell " << cell;
        }
    }
}

TEST(PictureLayout, PieceTilesSitOnTheirPitchWithClearGaps) {
    const zxtest::Image tiles = Load("data/tq/old/MiniGame/KVR/mekakushi.png");
    for (int k = 0; k < 7; ++k) {
        // Tiles are 100 wide on a pitch of 101, so tile 2 starts at 202 and column 201 before it
        // is the gap. More than 40% of the tile must be ink.
        EXPECT_GT(InkInRect(tiles, 101 * k, 0, 100, 100), 4000) << "tile " << k;
        if (k > 0) {
            EXPECT_EQ(InkInRect(tiles, 101 * k - 1, 0, 1, 101), 0) << "gap before tile " << k;
        }
    }
}

TEST(PictureLayout, MarksFillTheirSourceRectanglesOnly) {
    const zxtest::Image marks = Load("data/tq/old/MiniGame/KVR/correctwrong.png");
    EXPECT_GT(InkInRect(marks, 23, 0, 305, 302), 20000);  // correct
    EXPECT_GT(InkInRect(marks, 474, 0, 264, 302), 20000); // wrong
    // The three strips outside the marks, columns 0 to 22, 328 to 473 and 738 to 764. Together
    // with the two rectangles above they cover the full width of 765.
    EXPECT_EQ(InkInRect(marks, 0, 0, 23, 302) + InkInRect(marks, 328, 0, 146, 302) +
                  InkInRect(marks, 738, 0, 27, 302),
              0);
}

// Relative luminance and contrast ratio as used for text legibility.
double Luminance(double r, double g, double b) {
    // Undoes the sRGB curve for a channel given as 0 to 1, since luminance weights apply to linear
    // light.
    auto lin = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

// Takes the two luminances in either order. White on black gives 1.05 / 0.05 = 21, the highest
// ratio, and equal colours give 1.
double Contrast(double l1, double l2) {
    return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05);
}

// The picture's average colour over a rectangle, composed over the colour behind it.
double AverageLuminance(const zxtest::Image& im, int x0, int y0, int w, int h, std::uint32_t behind) {
    double r = 0, g = 0, b = 0;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            std::uint32_t p = im.at(x, y);
            double a = Alpha(p) / 255.0;
            // Alpha blending per channel: a picture value of 0 at alpha 51 (0.2) over 220 gives
            // 0.2 * 0 + 0.8 * 220 = 176.
            r += a * ((p >> 16) & 255) + (1 - a) * ((behind >> 16) & 255);
            g += a * ((p >> 8) & 255) + (1 - a) * ((behind >> 8) & 255);
            b += a * (p & 255) + (1 - a) * (behind & 255);
        }
    }
    // Includes the factor 255, so the averages reach Luminance in the range 0 to 1.
    const double n = 255.0 * w * h;
    return Luminance(r / n, g / n, b / n);
}

TEST(PictureLayout, TextTheGameDrawsOverPicturesIsLegible) {
    struct Case {
        const char* path;
        int x, y, w, h;       // where the text lies, in picture pixels
        std::uint32_t text;   // the text's colour
        std::uint32_t behind; // what the picture is drawn over
        double minimum = 4.5; // 3.0 is enough for large text
    };
    // Rows without a last value keep the default minimum of 4.5; the two buttons lower it to 3.0.
    const Case cases[] = {
        {"data/tq/texture/bar/bg_img_blue_top.png", 74, 10, 500, 60, 0xECE9E7, 0xDCD6C8},
        {"data/tq/texture/bar/bg_img_blue_bottom.png", 40, 6, 560, 30, 0xECE9E7, 0xDCD6C8},
        {"data/tq/texture/6_5/f_score_00.png", 17, 8, 380, 76, 0x5A3B5B, 0xDCD6C8},
        {"data/tq/texture/6_7/ba_score_00.png", 110, 4, 420, 40, 0x5A3B5B, 0xDCD6C8},
        {"data/tq/texture/6_5/object_point.png", 48, 6, 290, 40, 0x595959, 0xDCD6C8},
        {"data/tq/old/GameProgress/game_time_bg_blue.png", 20, 98, 100, 18, 0x396B79, 0xDCD6C8},
        {"data/tq/old/MiniGame/help/game_help_mekakushi.png", 279, 41, 330, 60, 0x000000, 0xDCD6C8},
        {"data/tq/old/MiniGame/help/game_help_mekakushi.png", 280, 149, 330, 90, 0x000000, 0xDCD6C8},
        {"data/tq/texture/control/bu_green_201x64.png", 30, 12, 140, 36, 0xE1F2DF, 0xDCD6C8, 3.0},
        {"data/tq/texture/5_1/bu_green_163x64.png", 25, 12, 110, 36, 0xE1F2DF, 0xDCD6C8, 3.0},
    };
    for (const Case& c : cases) {
        const zxtest::Image im = Load(c.path);
        const double text =
            Luminance(((c.text >> 16) & 255) / 255.0, ((c.text >> 8) & 255) / 255.0, (c.text & 255) / 255.0);
        // For black text the ratio is (L + 0.05) / 0.05, so a minimum of 4.5 needs an average
        // luminance of at least 0.175.
        EXPECT_GE(Contrast(AverageLuminance(im, c.x, c.y, c.w, c.h, c.behind), text), c.minimum) << c.path;
    }
}

} // namespace
