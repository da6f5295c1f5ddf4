#include "platform/d3d9/raster/rasterizer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/d3d9/raster/line.h"
#include "platform/d3d9/raster/transform.h"
#include "platform/d3d9/raster/triangle.h"

namespace raster {

namespace {

// A strip's vertices on screen; a sprite's four without a trip to the heap.
class ScreenStrip {
public:
    ScreenStrip(const State& state, const Vertex* vertices, size_t count) {
        if (count > std::size(small_))
            large_.resize(count);
        ScreenVertex* out = data();
        const VertexTransform transform(state);
        for (size_t i = 0; i < count; ++i)
            out[i] = transform(vertices[i]);
    }
    ScreenVertex* data() { return large_.empty() ? small_ : large_.data(); }

private:
    ScreenVertex small_[4];
    std::vector<ScreenVertex> large_;
};

} // namespace

Rect DrawBounds(const State& state, const Target& target, const Vertex* vertices, size_t count) {
    Rect clip = DrawClip(state, target);
    if (state.limitEnable)
        clip = Intersect(clip, state.limit);
    if (clip.Empty() || count == 0)
        return {};
    const VertexTransform transform(state);
    double left = 0, top = 0, right = 0, bottom = 0;
    for (size_t i = 0; i < count; ++i) {
        const ScreenVertex v = transform(vertices[i]);
        // Far off the target (or not placed at all) the box would not fit an int.
        if (!v.valid || !(std::abs(v.x) < 1e6 && std::abs(v.y) < 1e6))
            return clip;
        left = i == 0 ? v.x : std::min(left, v.x);
        right = i == 0 ? v.x : std::max(right, v.x);
        top = i == 0 ? v.y : std::min(top, v.y);
        bottom = i == 0 ? v.y : std::max(bottom, v.y);
    }
    const Rect box{int(std::floor(left)) - 1, int(std::floor(top)) - 1, int(std::floor(right)) + 2,
                   int(std::floor(bottom)) + 2};
    const Rect bounds = Intersect(box, clip);
    return bounds.Empty() ? Rect{} : bounds;
}

void DrawTriangleStrip(const State& state, const Target& target, const Vertex* vertices, size_t count,
                       PathChoice path) {
    if (count < 3 || !target.colour)
        return;
    const DrawSetup setup = PrepareDraw(state, target, path);
    ScreenStrip strip(state, vertices, count);
    const ScreenVertex* screen = strip.data();
    if (count == 4 && IsParallelogram(screen)) {
        // Both triangles take the first one's planes; the fast path draws them as one quad.
        const bool gouraud = std::any_of(screen, screen + count,
                                         [&](const ScreenVertex& v) { return v.colour != screen[0].colour; });
        const std::optional<Planes> planes = MakePlanes(setup, screen[0], screen[1], screen[2], gouraud);
        if (!planes)
            return;
        if (path == PathChoice::General || !DrawQuad(setup, state.cull, screen, *planes)) {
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
    ScreenStrip strip(state, vertices, count);
    const ScreenVertex* screen = strip.data();
    for (size_t i = 0; i + 1 < count; ++i)
        DrawLine(setup, screen[i], screen[i + 1]);
}

} // namespace raster
