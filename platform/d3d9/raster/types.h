// Plain types of the rasteriser core: matrices (row vectors), rectangles, vertices and the enums of the
// fixed-function pipeline. No API names here; the device layer translates its states into these.
#pragma once

#include <algorithm>
#include <cstdint>

namespace raster {

// Row-vector convention: v' = v x M.
struct Matrix {
    float m[4][4];
    static constexpr Matrix Identity() { return {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}}; }
};

// Right and bottom exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool Empty() const { return right <= left || bottom <= top; }
    int64_t Area() const { return Empty() ? 0 : int64_t(right - left) * (bottom - top); }
    bool operator==(const Rect&) const = default;
};

inline Rect Intersect(const Rect& a, const Rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// One input vertex: model-space position, ARGB colour, one 2-D texture coordinate.
struct Vertex {
    float x = 0, y = 0, z = 0;
    uint32_t colour = 0xFFFFFFFF;
    float u = 0, v = 0;
};

enum class Compare : uint8_t { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class BlendFactor : uint8_t { Zero, One, SrcAlpha, InvSrcAlpha };
// Winding as seen on screen (y down).
enum class Cull : uint8_t { None, Clockwise, CounterClockwise };
enum class Filter : uint8_t { Point, Linear };
enum class Address : uint8_t { Wrap, Clamp };
enum class StageOp : uint8_t { Disable, SelectArg1, SelectArg2, Modulate, Modulate2x };
// At stage 0 the "current" colour is the diffuse colour, so two sources suffice.
enum class StageArg : uint8_t { Diffuse, Texture };

} // namespace raster
