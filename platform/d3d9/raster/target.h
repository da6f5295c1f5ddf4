// What the core draws into and samples from: views over memory the device owns.
#pragma once

#include <cstdint>

namespace raster {

// A clear still owed to one row (lazy clears). While owed, the row's memory in that plane is stale and
// every value of the row is the clear value: `colour`, or for depth the row's depthMin (= depthMax).
struct RowClear {
    uint32_t colour = 0;
    bool colourOwed = false;
    bool depthOwed = false;
};

// ARGB colour plane plus an optional float depth plane of the same size; pitch in pixels.
// depthMin and depthMax (one per row, optional) bound every depth value of their row; the core keeps
// them up to date and uses them to answer depth tests of whole spans without reading the row.
// owed (one per row, optional; needs depthMin with a depth plane) makes clears of whole rows lazy: the
// first draw that needs a row's memory writes the clear out, and one that covers the whole row drops it.
// Settle() writes every owed clear out before the memory is read from outside the core.
struct Target {
    uint32_t* colour = nullptr;
    float* depth = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    float* depthMin = nullptr;
    float* depthMax = nullptr;
    RowClear* owed = nullptr;
};

// ARGB texels, rows packed (pitch = width).
struct Texture {
    const uint32_t* texels = nullptr;
    int width = 0;
    int height = 0;
};

} // namespace raster
