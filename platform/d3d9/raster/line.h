// One-pixel lines: one pixel per column (or row, for steep lines) whose centre is nearest the line,
// the first end included and the last excluded so that the segments of a strip meet without overlap.
#pragma once

#include "platform/d3d9/raster/draw_setup.h"
#include "platform/d3d9/raster/transform.h"

namespace raster {

void DrawLine(const DrawSetup& setup, const ScreenVertex& a, const ScreenVertex& b);

} // namespace raster
