// 8-bit channel arithmetic shared by every pixel path, so fast and general paths round alike.
#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

#if defined(__SSE2__)
// (x + x / 256) / 256 in each 16-bit lane: floor(v / 255) for x = v + 1, and round(v / 255) for
// x = v + 128 (v <= 65407), the rounding of Mul8 and Div255Lanes.
[[gnu::always_inline]] inline __m128i Div255Biased(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// round(v / 255) in each 16-bit lane, for v <= 65407.
[[gnu::always_inline]] inline __m128i Div255Round(__m128i v) {
    return Div255Biased(_mm_add_epi16(v, _mm_set1_epi16(0x80)));
}
#endif

} // namespace raster
