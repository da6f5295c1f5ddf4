// Entry points of the core: triangle strips, line strips and clears into a target.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/d3d9/raster/draw_setup.h"
#include "platform/d3d9/raster/state.h"
#include "platform/d3d9/raster/target.h"
#include "platform/d3d9/raster/types.h"

namespace raster {

// `count` vertices make count - 2 triangles.
void DrawTriangleStrip(const State& state, const Target& target, const Vertex* vertices, size_t count,
                       PathChoice path = PathChoice::Fastest);
// `count` vertices make count - 1 segments.
void DrawLineStrip(const State& state, const Target& target, const Vertex* vertices, size_t count,
                   PathChoice path = PathChoice::Fastest);

// Fills the colour and/or depth planes inside `area` (clipped to the target).
void Clear(const Target& target, const Rect& area, bool colour, uint32_t argb, bool depth, float z);

} // namespace raster
