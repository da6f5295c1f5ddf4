// Clears of the target's planes, lazy for whole rows when the target keeps owed clears, and the writing
// out of owed clears.
#pragma once

#include <cstdint>

#include "platform/d3d9/raster/target.h"
#include "platform/d3d9/raster/types.h"

namespace raster {

// Fills the colour and/or depth planes inside `area` (clipped to the target).
void Clear(const Target& target, const Rect& area, bool colour, uint32_t argb, bool depth, float z);

// Makes the memory of columns [x0, x1) of row y hold their values, writing out what is owed there and
// in the columns between them and the ones already written (the written columns stay one range).
// `overwrites`: the caller writes every pixel of [x0, x1) next without reading it, so those need nothing.
void PrepareColourRow(const Target& target, int y, int x0, int x1, bool overwrites);
void PrepareDepthRow(const Target& target, int y, int x0, int x1, bool overwrites);

// Row y's depth owed as z everywhere (a draw that writes z over the whole row).
void OweDepthRow(const Target& target, int y, float z);

// Writes out the clears still owed to row y's colour or depth plane.
void SettleColourRow(const Target& target, int y);
void SettleDepthRow(const Target& target, int y);

// Writes out every owed clear (of colour only, or of both planes): the planes then hold what eager
// clears would have left.
void SettleColour(const Target& target);
void Settle(const Target& target);

} // namespace raster
