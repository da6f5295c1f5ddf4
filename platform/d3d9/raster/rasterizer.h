// Entry points of the core: triangle strips and line strips into a target (clears: clear.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/d3d9/raster/draw_setup.h"
#include "platform/d3d9/raster/state.h"
#include "platform/d3d9/raster/target.h"
#include "platform/d3d9/raster/transform.h"
#include "platform/d3d9/raster/types.h"

namespace raster {

// `count` vertices make count - 2 triangles.
void DrawTriangleStrip(const State& state, const Target& target, const Vertex* vertices, size_t count,
                       PathChoice path = PathChoice::Fastest);
// `count` vertices make count - 1 segments.
void DrawLineStrip(const State& state, const Target& target, const Vertex* vertices, size_t count,
                   PathChoice path = PathChoice::Fastest);

// The same from vertices already on screen (TransformStrip), for a draw that is also measured.
void TransformStrip(const State& state, const Vertex* vertices, size_t count, ScreenVertex* screen);
void DrawTriangleStrip(const State& state, const Target& target, const ScreenVertex* screen, size_t count,
                       PathChoice path = PathChoice::Fastest);
void DrawLineStrip(const State& state, const Target& target, const ScreenVertex* screen, size_t count,
                   PathChoice path = PathChoice::Fastest);

// The pixels a strip of these vertices (triangles or lines) may change: the box around them, a pixel
// wider each way, within the draw's clip (and limit); the whole of that when a vertex cannot be placed.
Rect DrawBounds(const State& state, const Target& target, const Vertex* vertices, size_t count);

// What a strip does that the commands around it can rely on.
struct Footprint {
    Rect bounds; // DrawBounds
    // Pixels set for certain, colour and (with a depth plane) depth, to values that do not depend on what
    // they held, given that the depth plane holds values within the prior bounds there: an opaque
    // axis-aligned rectangle of one depth that passes against all of them. Empty when there is none.
    Rect cover;
    // Bounds of the depth values it may write; lo > hi when it writes none.
    float depthLo = 1.0f, depthHi = 0.0f;
};

// Of a strip (triangles, or lines) whose vertices are on screen.
Footprint DrawFootprint(const State& state, const Target& target, const ScreenVertex* screen, size_t count,
                        bool lines, float priorLo, float priorHi);

} // namespace raster
