// What the core draws into and samples from: views over memory the device owns.
#pragma once

#include <cstdint>

namespace raster {

// A clear still owed to one row of one plane (lazy clears): every value of the row is `value` except
// in the columns [lo, hi), whose memory holds their values; outside them the memory is stale.
template <typename T>
struct OwedRow {
    T value{};
    int lo = 0, hi = 0;
    bool owed = false;
};

// The depth plane's row also defers one run of a constant depth written by draws: columns
// [pendingLo, pendingHi) hold pendingZ, which the memory (and the owed clear) does not show yet.
struct OwedDepthRow : OwedRow<float> {
    int pendingLo = 0, pendingHi = 0;
    float pendingZ = 0;
};

// Both planes' owed clears of one row.
struct RowClear {
    OwedRow<uint32_t> colour;
    OwedDepthRow depth;
};

// ARGB colour plane plus an optional float depth plane of the same size; pitch in pixels.
// depthMin and depthMax (one per row, optional) bound every depth value of their row; the core keeps
// them up to date and uses them to answer depth tests of whole spans without reading the row.
// owed (one per row, optional; needs depthMin with a depth plane) makes clears of whole rows lazy: a draw
// writes out only the columns it reads or leaves alone between the ones it has drawn, and one that
// covers the whole row drops the clear; runs of one depth are kept aside until a draw reads the row.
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

// Columns [from, to) of one texel row.
struct TexelRun {
    int from = 0, to = 0;
};

// ARGB texels, rows packed (pitch = width). opaqueRuns (optional, one per row): a run of each row whose
// texels are all opaque (alpha 255), empty when there is none. opaque: every texel is.
struct Texture {
    const uint32_t* texels = nullptr;
    int width = 0;
    int height = 0;
    const TexelRun* opaqueRuns = nullptr;
    bool opaque = false;
};

// The longest run of opaque texels in each of rows [top, bottom) of `texels`.
void FindOpaqueRuns(const uint32_t* texels, int width, int top, int bottom, TexelRun* runs);

} // namespace raster
