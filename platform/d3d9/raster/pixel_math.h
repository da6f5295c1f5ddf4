// 8-bit channel arithmetic shared by every pixel path, so fast and general paths round alike.
#pragma once

#include <cstdint>

namespace raster {

inline uint32_t Channel(uint32_t argb, int shift) {
    return (argb >> shift) & 0xFF;
}

inline uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// a x b / 255, rounded to nearest (never a tie, 255 being odd).
inline uint32_t Mul8(uint32_t a, uint32_t b) {
    return (a * b + 127) / 255;
}

// 2 x a x b / 255, rounded, saturated at 255.
inline uint32_t Mul8x2(uint32_t a, uint32_t b) {
    const uint32_t v = (2 * a * b + 127) / 255;
    return v > 255 ? 255 : v;
}

// round(x / 255) for x <= 255 * 255 in each 16-bit lane of a 0x00XX00XX word; equals (x + 127) / 255.
inline uint32_t Div255Lanes(uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

} // namespace raster
