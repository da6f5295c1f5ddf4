// What the core draws into and samples from: views over memory the device owns.
#pragma once

#include <cstdint>

namespace raster {

// ARGB colour plane plus an optional float depth plane of the same size; pitch in pixels.
// depthMin and depthMax (one per row, optional) bound every depth value of their row; the core keeps
// them up to date and uses them to answer depth tests of whole spans without reading the row.
struct Target {
    uint32_t* colour = nullptr;
    float* depth = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    float* depthMin = nullptr;
    float* depthMax = nullptr;
};

// ARGB texels, rows packed (pitch = width).
struct Texture {
    const uint32_t* texels = nullptr;
    int width = 0;
    int height = 0;
};

} // namespace raster
