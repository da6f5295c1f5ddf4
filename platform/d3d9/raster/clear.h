// Clears of the target's planes, lazy for whole rows when the target keeps owed clears, and the writing
// out of owed clears.
#pragma once

#include <cstdint>

#include "platform/d3d9/raster/target.h"
#include "platform/d3d9/raster/types.h"

namespace raster {

// Fills the colour and/or depth planes inside `area` (clipped to the target).
void Clear(const Target& target, const Rect& area, bool colour, uint32_t argb, bool depth, float z);

// Writes out the clears still owed to row y's colour or depth plane.
void SettleColourRow(const Target& target, int y);
void SettleDepthRow(const Target& target, int y);

// Writes out every owed clear: the planes then hold what eager clears would have left.
void Settle(const Target& target);

} // namespace raster
