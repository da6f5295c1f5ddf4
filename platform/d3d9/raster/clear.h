// Clears of the target's planes, lazy for whole rows when the target keeps owed clears; the writing out
// of owed clears; and the runs of one depth that draws keep aside.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/d3d9/raster/target.h"
#include "platform/d3d9/raster/types.h"

namespace raster {

// Fills the colour and/or depth planes inside `area` (clipped to the target).
void Clear(const Target& target, const Rect& area, bool colour, uint32_t argb, bool depth, float z);

// Makes the memory of columns [x0, x1) of row y hold their values, writing out what is owed there and
// in the columns between them and the ones already written (the written columns stay one range); for
// depth, the run kept aside first.
// `overwrites`: the caller writes every pixel of [x0, x1) next without reading it, so those need nothing.
void PrepareColourRow(const Target& target, int y, int x0, int x1, bool overwrites);
void PrepareDepthRow(const Target& target, int y, int x0, int x1, bool overwrites);

// PrepareColourRow without a call where the row owes nothing or holds the columns already.
inline void PrepareColourColumns(const Target& target, int y, int x0, int x1, bool overwrites) {
    const OwedRow<uint32_t>& row = target.owed[y].colour;
    if (row.owed && !(x0 >= row.lo && x1 <= row.hi))
        PrepareColourRow(target, y, x0, x1, overwrites);
}

// Whether every depth value of the row is the owed one: no column written, no run kept aside.
inline bool OwesOneDepth(const OwedDepthRow& row) {
    return row.owed && row.lo >= row.hi && row.pendingLo >= row.pendingHi;
}

// Row y's depth owed as z everywhere (a draw that writes z over the whole row).
void OweDepthRow(const Target& target, int y, float z);

// Writes out the depth run kept aside for row y and keeps columns [x0, x1) at z aside instead.
void StartDepthRun(const Target& target, int y, int x0, int x1, float z);

// Writes depth z over columns [x0, x1) of row y: kept aside, as one run with the run kept aside when the
// value is the same and the columns overlap or touch it.
inline void WriteDepthRun(const Target& target, int y, int x0, int x1, float z) {
    OwedDepthRow& row = target.owed[y].depth;
    if (row.pendingLo < row.pendingHi &&
        std::bit_cast<uint32_t>(z) == std::bit_cast<uint32_t>(row.pendingZ) && x0 <= row.pendingHi &&
        x1 >= row.pendingLo) {
        row.pendingLo = std::min(row.pendingLo, x0);
        row.pendingHi = std::max(row.pendingHi, x1);
        return;
    }
    StartDepthRun(target, y, x0, x1, z);
}

// Writes out the clears still owed to row y's colour or depth plane.
void SettleColourRow(const Target& target, int y);
void SettleDepthRow(const Target& target, int y);

// Writes out every owed clear (of colour only, or of both planes): the planes then hold what eager
// clears would have left.
void SettleColour(const Target& target);
void Settle(const Target& target);

} // namespace raster
