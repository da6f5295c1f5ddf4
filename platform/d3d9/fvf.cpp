/*
 * Turns raw vertex bytes in two fixed layouts into raster::Vertex values; FvfSize tells the size
 * of a layout and ReadVertices copies its fields from fixed offsets.
 */
#include "platform/d3d9/fvf.h"

#include <cstring>

namespace d3d9 {

UINT FvfSize(DWORD fvf) {
    switch (fvf) {
    case D3DFVF_XYZ | D3DFVF_DIFFUSE:
        return 16;
    case D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1:
        return 24;
    default:
        return 0;
    }
}

std::vector<raster::Vertex> ReadVertices(DWORD fvf, const uint8_t* bytes, UINT stride, size_t count) {
    const bool textured = (fvf & D3DFVF_TEX1) != 0;
    std::vector<raster::Vertex> out(count);
    for (size_t i = 0; i < count; ++i) {
        const uint8_t* p = bytes + i * stride;
        raster::Vertex& v = out[i];
        // Copied bytewise because neither `bytes` nor `stride` has to be aligned for a float.
        std::memcpy(&v.x, p, 4);
        std::memcpy(&v.y, p + 4, 4);
        std::memcpy(&v.z, p + 8, 4);
        std::memcpy(&v.colour, p + 12, 4);
        // An untextured vertex ends at byte 16, so reading on would take bytes that are not its
        // own.
        if (textured) {
            std::memcpy(&v.u, p + 16, 4);
            std::memcpy(&v.v, p + 20, 4);
        }
    }
    return out;
}

} // namespace d3d9
