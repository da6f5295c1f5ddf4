// Triangles and strip quads: 24.8 fixed-point edge functions with D3D9's top-left fill rule (pixel
// centres at integer coordinates), culling by screen winding, and affine attribute planes stepped along
// each span.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/d3d9/raster/draw_setup.h"
#include "platform/d3d9/raster/transform.h"

namespace raster {

// An attribute's plane over the screen: value(x, y) = base + dx * (x - ox) + dy * (y - oy).
struct Plane {
    double base = 0, dx = 0, dy = 0;
};

// The attribute planes of a primitive, evaluated at pixel centres relative to an origin (ox, oy).
struct Planes {
    double ox = 0, oy = 0;
    Plane s, t, z, zClip, colour[4];
    bool gouraud = false;
    bool needsZClip = false;
    uint32_t diffuse = 0;
    Filter filter = Filter::Point;

    // value(x, y), evaluated as (base + dx * (x - ox)) + dy * (y - oy): the column's part first, so that
    // it can be taken once for all rows.
    double AtColumn(const Plane& p, double x) const { return p.base + p.dx * (x - ox); }
    double AtRow(double columnPart, const Plane& p, double y) const { return columnPart + p.dy * (y - oy); }
};

// The planes of triangle (a, b, c) in this vertex order; none when it is degenerate or out of range.
std::optional<Planes> MakePlanes(const DrawSetup& setup, const ScreenVertex& a, const ScreenVertex& b,
                                 const ScreenVertex& c, bool gouraud);

// `flip` reverses the winding used for culling (odd triangles of a strip). `shared` planes, when given,
// replace the triangle's own.
void DrawTriangle(const DrawSetup& setup, Cull cull, const ScreenVertex& a, const ScreenVertex& b,
                  const ScreenVertex& c, bool flip, const Planes* shared = nullptr);

// Whether a 4-vertex strip is a parallelogram whose attributes vary affinely over it (sprite quads).
bool IsParallelogram(const ScreenVertex v[4]);

// The pixels such a strip draws for certain when its snapped corners make an axis-aligned rectangle: those
// whose centres lie strictly inside it, within the setup's bounds. Empty for any other strip, one culled,
// or one whose planes cannot be made.
Rect RectangleInterior(const DrawSetup& setup, Cull cull, const ScreenVertex v[4]);

// Such a strip as one polygon, one span per row: the same pixels as its two triangles drawn with
// `planes`. False (nothing drawn) when a corner lies on a pixel centre; the caller then draws triangles.
bool DrawQuad(const DrawSetup& setup, Cull cull, const ScreenVertex v[4], const Planes& planes);

} // namespace raster
