// Vertex processing: row-vector world x view x projection, the viewport mapping to screen pixels (D3D9's
// convention: pixel centres at integer coordinates), the texture matrix and the lit colour.
#pragma once

#include <cstdint>

#include "platform/d3d9/raster/state.h"
#include "platform/d3d9/raster/types.h"

namespace raster {

// A vertex on screen: x right and y down in pixels, z the depth after the viewport's range.
// zClip is the depth before it; outside 0..1 the point lies beyond the near or far plane.
struct ScreenVertex {
    double x = 0, y = 0, z = 0, zClip = 0;
    uint32_t colour = 0;
    double u = 0, v = 0;
    bool valid = false; // false when w <= 0 or a value is not finite
};

class VertexTransform {
public:
    explicit VertexTransform(const State& state);
    ScreenVertex operator()(const Vertex& in) const;

private:
    double wvp_[4][4];
    const State& state_;
    uint32_t litColour_ = 0;
};

} // namespace raster
