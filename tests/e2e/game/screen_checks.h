// What the end-to-end tests look for in the game's window: a picture of the game's art drawn at its own
// size (sampled on a coarse grid of its opaque pixels), a rectangle compared with a reviewed golden crop,
// a rectangle of one colour, a rectangle that changed.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/golden.h"

namespace e2e {

struct SRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

zxtest::Image Crop(const zxtest::Image& image, SRect rect);
bool AllOfColour(const zxtest::Image& image, SRect rect, uint32_t colour);

// A picture of data/ (or the part source of it) drawn with its top left at (left, top), at its own size
// or stretched to drawnWidth, leaving out what the screen shows in the avoided rectangles. Where the
// picture is stretched, only points amid texels of one colour are looked at.
class CPictureCheck {
public:
    CPictureCheck(const std::string& picture, int left, int top, const std::vector<SRect>& avoid = {},
                  SRect source = {}, int drawnWidth = 0);
    bool Usable() const { return !m_points.empty(); }
    bool Shows(const zxtest::Image& shot) const;

private:
    struct SPoint {
        int x, y;
        uint32_t colour;
    };
    std::vector<SPoint> m_points;
};

// A part of a picture of data/ drawn scaled into a rectangle of the screen, told by the mean colour of
// its middle.
class CScaledPictureCheck {
public:
    CScaledPictureCheck(const std::string& picture, SRect source);
    bool ShowsIn(const zxtest::Image& shot, SRect where) const;

private:
    uint32_t m_mean = 0;
};

// A rectangle of the window against a golden crop in tests/e2e/game/golden/, made once from the game
// and looked at. Panels that slid into place stand a fraction of a pixel off from one run to the next
// (the clock's frame times differ), so each colour channel may differ by a few steps, and a sprite's
// clipped edge may gain or lose a line one pixel wide; a changed glyph differs by far more. Matches is quiet,
// for polling; Check says what differs, or with ZX_UPDATE_GOLDEN=1 writes the crop as the new golden. While
// updating, Matches holds once the crop has stayed unchanged for a few seconds.
class CGoldenCrop {
public:
    CGoldenCrop(const std::string& name, SRect rect);
    bool Matches(const zxtest::Image& shot);
    testing::AssertionResult Check(const zxtest::Image& shot) const;

private:
    std::string m_path;
    SRect m_rect;
    zxtest::Image m_golden;
    zxtest::Image m_settling;
    std::chrono::steady_clock::time_point m_unchangedSince;
};

// Counts the changes of a rectangle over the pictures it is shown.
class CChangeCounter {
public:
    explicit CChangeCounter(SRect rect) : m_rect(rect) {}
    int Changes(const zxtest::Image& shot);

private:
    SRect m_rect;
    zxtest::Image m_last;
    int m_changes = 0;
};

} // namespace e2e
