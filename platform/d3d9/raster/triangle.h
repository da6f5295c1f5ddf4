// Triangles: 24.8 fixed-point edge functions with D3D9's top-left fill rule (pixel centres at integer
// coordinates), culling by screen winding, and affine attribute planes stepped along each span.
#pragma once

#include "platform/d3d9/raster/draw_setup.h"
#include "platform/d3d9/raster/transform.h"

namespace raster {

// `flip` reverses the winding used for culling (odd triangles of a strip).
void DrawTriangle(const DrawSetup& setup, Cull cull, const ScreenVertex& a, const ScreenVertex& b,
                  const ScreenVertex& c, bool flip);

} // namespace raster
