// The two vertex formats the device draws: XYZ | DIFFUSE (16 bytes) and XYZ | DIFFUSE | TEX1 (24 bytes).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/d3d9/d3d9.h"
#include "platform/d3d9/raster/types.h"

namespace d3d9 {

// Bytes per vertex of a supported format, or 0.
UINT FvfSize(DWORD fvf);

// Decodes `count` vertices of `fvf` from `bytes`, `stride` apart; the caller checked the range.
std::vector<raster::Vertex> ReadVertices(DWORD fvf, const uint8_t* bytes, UINT stride, size_t count);

} // namespace d3d9
