// Golden-image checks: an ARGB frame compared pixel for pixel with a PNG beside the test.
// ZX_UPDATE_GOLDEN=1 rewrites the PNG instead; a mismatch writes <name>.actual.png and <name>.diff.png.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace zxtest {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels; // 0xAARRGGBB, rows top to bottom
    uint32_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

bool ReadPng(const std::string& path, Image& out);
bool WritePng(const std::string& path, const Image& image);

// Compares colour channels only unless compareAlpha; golden path is relative to the source tree.
testing::AssertionResult MatchesGolden(const Image& actual, const std::string& goldenPath,
                                       bool compareAlpha = false);

// Absolute path of a file in the source tree.
std::string SourcePath(const std::string& relative);

} // namespace zxtest
