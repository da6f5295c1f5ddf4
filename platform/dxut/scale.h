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

// A rectangle of pixels, right and bottom exclusive.
struct PixelArea {
    int left = 0, top = 0, right = 0, bottom = 0;
};

void ScaleNearest(const PixelRows& from, const PixelRows& to);
// Only the target pixels inside `part` (clipped to the target), each as the whole scaling gives it.
void ScaleNearest(const PixelRows& from, const PixelRows& to, PixelArea part);
// A part of the target holding every target pixel that takes its source pixel from `source`.
PixelArea TargetOf(const PixelRows& from, const PixelRows& to, PixelArea source);

} // namespace dxut
