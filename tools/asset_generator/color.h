#pragma once

#include <cstdint>

namespace zx::assets {

// A straight (not premultiplied) colour, components 0..1.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

// 0xAARRGGBB as the game writes its colours; an alpha byte of 0 in a 24-bit literal means opaque.
constexpr Rgba Hex(std::uint32_t rgb, double alpha = 1.0) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

constexpr Rgba Mix(Rgba a, Rgba b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

constexpr Rgba Lighter(Rgba c, double t) {
    return Mix(c, Rgba{1, 1, 1, c.a}, t);
}
constexpr Rgba Darker(Rgba c, double t) {
    return Mix(c, Rgba{0, 0, 0, c.a}, t);
}
constexpr Rgba WithAlpha(Rgba c, double a) {
    return {c.r, c.g, c.b, a};
}

} // namespace zx::assets
