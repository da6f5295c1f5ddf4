#include "platform/d3d9/raster/rasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "platform/d3d9/raster/combine.h"
#include "platform/d3d9/raster/line.h"
#include "platform/d3d9/raster/output.h"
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
        TransformStrip(state, vertices, count, data());
    }
    ScreenVertex* data() { return large_.empty() ? small_ : large_.data(); }
    const ScreenVertex* data() const { return large_.empty() ? small_ : large_.data(); }

private:
    ScreenVertex small_[4];
    std::vector<ScreenVertex> large_;
};

// The box around the vertices, a pixel wider each way, within clip; clip when a vertex cannot be placed.
Rect BoundsOf(const Rect& clip, const ScreenVertex* screen, size_t count) {
    if (clip.Empty() || count == 0)
        return {};
    double left = 0, top = 0, right = 0, bottom = 0;
    for (size_t i = 0; i < count; ++i) {
        const ScreenVertex& v = screen[i];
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

Rect LimitedClip(const State& state, const Target& target) {
    const Rect clip = DrawClip(state, target);
    return state.limitEnable ? Intersect(clip, state.limit) : clip;
}

// Whether every vertex lies at the same depth, inside the near and far planes: every pixel drawn then
// gets that depth.
bool OneDepth(const ScreenVertex* screen, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (!screen[i].valid || screen[i].z != screen[0].z || screen[i].zClip < 0 || screen[i].zClip > 1)
            return false;
    return count > 0;
}

// Whether what a rectangle of this setup and these vertices writes over a pixel does not depend on the
// pixel's colour: no blending, or blending by a source alpha that is 255 everywhere.
bool OverwritesColour(const DrawSetup& setup, const ScreenVertex* screen) {
    const SpanContext& c = setup.context;
    if (c.srcBlend == BlendFactor::One && c.dstBlend == BlendFactor::Zero)
        return true;
    if (c.srcBlend != BlendFactor::SrcAlpha || c.dstBlend != BlendFactor::InvSrcAlpha || !c.texture->opaque)
        return false;
    for (int i = 1; i < 4; ++i)
        if (screen[i].colour != screen[0].colour)
            return false;
    // The stage's alpha depends on the alphas alone; every texel's, filtered or not, is 255.
    return (Combine(c.stage, 0xFFFFFFFFu, screen[0].colour) >> 24) == 255;
}

} // namespace

Rect DrawBounds(const State& state, const Target& target, const Vertex* vertices, size_t count) {
    const Rect clip = LimitedClip(state, target);
    if (clip.Empty() || count == 0)
        return {};
    const ScreenStrip strip(state, vertices, count);
    return BoundsOf(clip, strip.data(), count);
}

Footprint DrawFootprint(const State& state, const Target& target, const ScreenVertex* screen, size_t count,
                        bool lines, float priorLo, float priorHi) {
    Footprint out;
    const Rect clip = LimitedClip(state, target);
    if (clip.Empty() || count == 0 || !target.colour)
        return out;
    out.bounds = BoundsOf(clip, screen, count);
    const DrawSetup setup = PrepareDraw(state, target, PathChoice::Fastest);
    const bool oneDepth = OneDepth(screen, count);
    // Each pixel gets the depth of its plane, which for one depth is that depth.
    const float z = float(screen[0].z) + 0.0f;
    if (setup.context.depthWrite) {
        out.depthLo = oneDepth ? z : -std::numeric_limits<float>::infinity();
        out.depthHi = oneDepth ? z : std::numeric_limits<float>::infinity();
    }
    if (lines || count != 4 || setup.context.alphaFunc != Compare::Always || !IsParallelogram(screen))
        return out;
    // With a depth plane, the depth is written over whatever it held, which the test must let pass.
    if (target.depth &&
        !(setup.context.depthWrite && oneDepth && BoundsPass(setup.context.depthFunc, z, priorLo, priorHi)))
        return out;
    if (!OverwritesColour(setup, screen))
        return out;
    out.cover = RectangleInterior(setup, state.cull, screen);
    return out;
}

void TransformStrip(const State& state, const Vertex* vertices, size_t count, ScreenVertex* screen) {
    const VertexTransform transform(state);
    for (size_t i = 0; i < count; ++i)
        screen[i] = transform(vertices[i]);
}

void DrawTriangleStrip(const State& state, const Target& target, const Vertex* vertices, size_t count,
                       PathChoice path) {
    if (count < 3 || !target.colour)
        return;
    const ScreenStrip strip(state, vertices, count);
    DrawTriangleStrip(state, target, strip.data(), count, path);
}

void DrawTriangleStrip(const State& state, const Target& target, const ScreenVertex* screen, size_t count,
                       PathChoice path) {
    if (count < 3 || !target.colour)
        return;
    const DrawSetup setup = PrepareDraw(state, target, path);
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
    const ScreenStrip strip(state, vertices, count);
    DrawLineStrip(state, target, strip.data(), count, path);
}

void DrawLineStrip(const State& state, const Target& target, const ScreenVertex* screen, size_t count,
                   PathChoice path) {
    if (count < 2 || !target.colour)
        return;
    const DrawSetup setup = PrepareDraw(state, target, path);
    for (size_t i = 0; i + 1 < count; ++i)
        DrawLine(setup, screen[i], screen[i + 1]);
}

} // namespace raster
