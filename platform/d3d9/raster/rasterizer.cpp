#include "platform/d3d9/raster/rasterizer.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/d3d9/raster/line.h"
#include "platform/d3d9/raster/transform.h"
#include "platform/d3d9/raster/triangle.h"

namespace raster {

namespace {

std::vector<ScreenVertex> TransformAll(const State& state, const Vertex* vertices, size_t count) {
    const VertexTransform transform(state);
    std::vector<ScreenVertex> out(count);
    for (size_t i = 0; i < count; ++i)
        out[i] = transform(vertices[i]);
    return out;
}

} // namespace

void DrawTriangleStrip(const State& state, const Target& target, const Vertex* vertices, size_t count,
                       PathChoice path) {
    if (count < 3 || !target.colour)
        return;
    const DrawSetup setup = PrepareDraw(state, target, path);
    const std::vector<ScreenVertex> screen = TransformAll(state, vertices, count);
    if (count == 4 && IsParallelogram(screen.data())) {
        // Both triangles take the first one's planes; the fast path draws them as one quad.
        const bool gouraud = std::any_of(screen.begin(), screen.end(),
                                         [&](const ScreenVertex& v) { return v.colour != screen[0].colour; });
        const std::optional<Planes> planes = MakePlanes(setup, screen[0], screen[1], screen[2], gouraud);
        if (!planes)
            return;
        if (path == PathChoice::General || !DrawQuad(setup, state.cull, screen.data(), *planes)) {
            DrawTriangle(setup, state.cull, screen[0], screen[1], screen[2], false, &*planes);
            DrawTriangle(setup, state.cull, screen[1], screen[2], screen[3], true, &*planes);
        }
        return;
    }
    for (size_t i = 0; i + 2 < count; ++i)
        DrawTriangle(setup, state.cull, screen[i], screen[i + 1], screen[i + 2], (i & 1) != 0);
}

void DrawLineStrip(const State& state, const Target& target, const Vertex* vertices, size_t count,
                   PathChoice path) {
    if (count < 2 || !target.colour)
        return;
    const DrawSetup setup = PrepareDraw(state, target, path);
    const std::vector<ScreenVertex> screen = TransformAll(state, vertices, count);
    for (size_t i = 0; i + 1 < count; ++i)
        DrawLine(setup, screen[i], screen[i + 1]);
}

} // namespace raster
