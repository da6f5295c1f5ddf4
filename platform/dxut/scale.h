// Nearest-neighbour scaling of 32-bit pixels, each target pixel taking the source pixel under its
// centre (as a GPU's nearest sampling does): the full-screen letterbox, and a plain row copy when
// the sizes are the same.
#pragma once

#include <cstdint>

namespace dxut {

struct PixelRows {
    uint32_t* pixels;
    int width;
    int height;
    int pitch; // in bytes
};

void ScaleNearest(const PixelRows& from, const PixelRows& to);

} // namespace dxut
