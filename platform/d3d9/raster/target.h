// What the core draws into and samples from: views over memory the device owns.
#pragma once

#include <cstdint>

namespace raster {

// ARGB colour plane plus an optional float depth plane of the same size; pitch in pixels.
struct Target {
    uint32_t* colour = nullptr;
    float* depth = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

// ARGB texels, rows packed (pitch = width).
struct Texture {
    const uint32_t* texels = nullptr;
    int width = 0;
    int height = 0;
};

} // namespace raster
