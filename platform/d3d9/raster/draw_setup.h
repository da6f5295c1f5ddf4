// What one draw call shares between its primitives: the clip rectangle, the span context and the
// features the draw's states need, chosen once.
#pragma once

#include "platform/d3d9/raster/span.h"
#include "platform/d3d9/raster/state.h"
#include "platform/d3d9/raster/target.h"
#include "platform/d3d9/raster/transform.h"

namespace raster {

enum class PathChoice { Fastest, General };

struct DrawSetup {
    SpanContext context;
    Rect clip;             // viewport, target and scissor
    Rect bounds;           // the pixels drawn: the clip within the state's limit
    unsigned features = 0; // without the per-primitive ones (kGouraud, kCombine, kLinear)
    bool general = false;
    Sampler sampler;
};

// Viewport, target and scissor.
Rect DrawClip(const State& state, const Target& target);

DrawSetup PrepareDraw(const State& state, const Target& target, PathChoice path);

// Completes the features for one primitive whose colours are all `diffuse` unless `gouraud`.
unsigned PrimitiveFeatures(const DrawSetup& setup, bool gouraud, uint32_t diffuse, Filter filter);

// Texel coordinates (shifted by -0.5) of a vertex's texture coordinates.
inline double TexelS(const SpanContext& c, double u) {
    return u * c.texture->width - 0.5;
}
inline double TexelT(const SpanContext& c, double v) {
    return v * c.texture->height - 0.5;
}

} // namespace raster
