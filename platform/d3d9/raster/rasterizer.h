// Entry points of the core: triangle strips and line strips into a target (clears: clear.h).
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

} // namespace raster
