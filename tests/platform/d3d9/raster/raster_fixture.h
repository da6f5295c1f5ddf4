// Helpers for the core's tests: a target in memory and a state whose model coordinates are screen pixels.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/d3d9/raster/state.h"
#include "platform/d3d9/raster/target.h"

namespace rastertest {

struct Canvas {
    int width, height;
    std::vector<uint32_t> colour;
    std::vector<float> depth;
    std::vector<float> depthMin, depthMax; // per row
    std::vector<raster::RowClear> owed;    // per row, when clears are lazy

    Canvas(int w, int h, uint32_t fill = 0xFF000000u, bool lazyClears = false)
        : width(w), height(h), colour(size_t(w) * h, fill), depth(size_t(w) * h, 1.0f), depthMin(h, 1.0f),
          depthMax(h, 1.0f), owed(lazyClears ? h : 0) {}
    raster::Target Target() {
        return {colour.data(), depth.data(),    width,           height,
                width,         depthMin.data(), depthMax.data(), owed.empty() ? nullptr : owed.data()};
    }
    // Exact row bounds after the depth plane was written directly.
    void ResetBounds() {
        for (int y = 0; y < height; ++y) {
            const auto row = depth.begin() + ptrdiff_t(y) * width;
            depthMin[y] = *std::min_element(row, row + width);
            depthMax[y] = *std::max_element(row, row + width);
        }
    }
    uint32_t At(int x, int y) const { return colour[size_t(y) * width + x]; }
};

// Model (x, y) lands on screen (x, y), y down; z passes through.
inline raster::State ScreenState(int width, int height) {
    raster::State s;
    s.projection =
        raster::Matrix{{{2.0f / width, 0, 0, 0}, {0, -2.0f / height, 0, 0}, {0, 0, 1, 0}, {-1, 1, 0, 1}}};
    s.viewport = {0, 0, width, height, 0.0f, 1.0f};
    s.cull = raster::Cull::None;
    return s;
}

} // namespace rastertest
