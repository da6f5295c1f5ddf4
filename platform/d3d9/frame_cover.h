// What of a frame's commands needs drawing: a pixel that a later draw sets for certain, colour and depth,
// whatever it holds (an opaque rectangle: raster::Footprint::cover) shows that draw alone, so the
// commands before it need not reach it.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/d3d9/frame_record.h"
#include "platform/d3d9/raster/rasterizer.h"

namespace d3d9 {

// A draw's footprint, given the bounds of the depth values the depth plane may hold before it; gives the
// command its bounds when it has none.
using MeasureFootprint = std::function<raster::Footprint(RecordedCommand&, float priorLo, float priorHi)>;

// For each of a run of commands on a width x height target (with a depth plane or not), made one after
// the other from whatever the target holds, the part of its bounds to draw: less what later draws of the
// run cover, empty where none of it would show. Clears are made whole, so that the depth values a cover
// relies on are there.
std::vector<raster::Rect> UncoveredParts(std::span<RecordedCommand> commands, int width, int height,
                                         bool depth, const MeasureFootprint& footprintOf);

} // namespace d3d9
