// The output merger: compare functions (alpha and depth tests) and blending.
#pragma once

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/d3d9/raster/pixel_math.h"
#include "platform/d3d9/raster/types.h"

namespace raster {

template <typename T>
inline bool Passes(Compare func, T value, T reference) {
    switch (func) {
    case Compare::Never:
        return false;
    case Compare::Less:
        return value < reference;
    case Compare::Equal:
        return value == reference;
    case Compare::LessEqual:
        return value <= reference;
    case Compare::Greater:
        return value > reference;
    case Compare::NotEqual:
        return value != reference;
    case Compare::GreaterEqual:
        return value >= reference;
    case Compare::Always:
        return true;
    }
    return true;
}

// Whether z passes against every value between lo and hi (the bounds of a row, or of what a plane may
// hold).
inline bool BoundsPass(Compare func, float z, float lo, float hi) {
    switch (func) {
    case Compare::Never:
        return false;
    case Compare::Less:
        return z < lo;
    case Compare::Equal:
        return lo == z && hi == z;
    case Compare::LessEqual:
        return z <= lo;
    case Compare::Greater:
        return z > hi;
    case Compare::NotEqual:
        return z < lo || z > hi;
    case Compare::GreaterEqual:
        return z >= hi;
    case Compare::Always:
        return true;
    }
    return false;
}

inline uint32_t BlendWeight(BlendFactor factor, uint32_t srcAlpha) {
    switch (factor) {
    case BlendFactor::Zero:
        return 0;
    case BlendFactor::One:
        return 255;
    case BlendFactor::SrcAlpha:
        return srcAlpha;
    case BlendFactor::InvSrcAlpha:
        return 255 - srcAlpha;
    }
    return 0;
}

// src x srcFactor + dst x dstFactor per channel (alpha included), rounded and saturated.
inline uint32_t Blend(uint32_t src, uint32_t dst, BlendFactor srcFactor, BlendFactor dstFactor) {
    const uint32_t sa = src >> 24;
    const uint32_t ws = BlendWeight(srcFactor, sa);
    const uint32_t wd = BlendWeight(dstFactor, sa);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t v = (Channel(src, shift) * ws + Channel(dst, shift) * wd + 127) / 255;
        out |= (v > 255 ? 255 : v) << shift;
    }
    return out;
}

// Blend with SRCALPHA / INVSRCALPHA; equal to Blend() for those factors (the same rounded division by
// 255, in 16-bit lanes where no value exceeds 65407).
[[gnu::always_inline]] inline uint32_t BlendSrcAlpha(uint32_t src, uint32_t dst) {
    const uint32_t sa = src >> 24;
    if (sa == 255)
        return src;
    if (sa == 0)
        return dst;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i s = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(src)), zero);
    const __m128i d = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(dst)), zero);
    const __m128i x = Div255Round(_mm_add_epi16(_mm_mullo_epi16(s, _mm_set1_epi16(short(sa))),
                                                _mm_mullo_epi16(d, _mm_set1_epi16(short(255 - sa)))));
    return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(x, zero)));
#else
    const uint32_t da = 255 - sa;
    const uint32_t rb = Div255Lanes((src & 0x00FF00FFu) * sa + (dst & 0x00FF00FFu) * da);
    const uint32_t ag = Div255Lanes(((src >> 8) & 0x00FF00FFu) * sa + ((dst >> 8) & 0x00FF00FFu) * da);
    return rb | (ag << 8);
#endif
}

#if defined(__SSE2__)
// BlendSrcAlpha of four pixels at once, each with its own source alpha: the same sums in the same
// 16-bit lanes. Its shortcuts for alpha 255 and 0 are exact cases of the rounded division, so the lanes
// need none.
[[gnu::always_inline]] inline __m128i BlendSrcAlpha4(__m128i src, __m128i dst) {
    const __m128i zero = _mm_setzero_si128();
    const auto half = [&](__m128i s, __m128i d) {
        const __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
        return Div255Round(_mm_add_epi16(_mm_mullo_epi16(s, sa),
                                         _mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), sa))));
    };
    return _mm_packus_epi16(half(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero)),
                            half(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero)));
}

// Masks of four pixels whose alpha bytes are all 255, or all 0.
[[gnu::always_inline]] inline bool AllOpaque4(__m128i v) {
    return (_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi32(-1))) & 0x8888) == 0x8888;
}
[[gnu::always_inline]] inline bool AllClear4(__m128i v) {
    return (_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128())) & 0x8888) == 0x8888;
}
#endif

// BlendSrcAlpha(src, out[i]) along a run for one source colour: its share, src x sa + 0x80, is the same
// for every pixel and is computed once; the sums are those of BlendSrcAlpha, in the same 16-bit lanes.
inline void BlendConstantRun(uint32_t* out, uint32_t src, int count) {
    const uint32_t sa = src >> 24;
    if (sa == 255) {
        std::fill(out, out + count, src);
        return;
    }
    if (sa == 0)
        return;
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i share = _mm_add_epi16(
        _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_set1_epi32(int(src)), zero), _mm_set1_epi16(short(sa))),
        _mm_set1_epi16(0x80));
    const __m128i weight = _mm_set1_epi16(short(255 - sa));
    const auto blend = [&](__m128i d) {
        return Div255Biased(_mm_add_epi16(share, _mm_mullo_epi16(d, weight)));
    };
    for (; i + 4 <= count; i += 4) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(out + i),
            _mm_packus_epi16(blend(_mm_unpacklo_epi8(d, zero)), blend(_mm_unpackhi_epi8(d, zero))));
    }
#endif
    for (; i < count; ++i)
        out[i] = BlendSrcAlpha(src, out[i]);
}

} // namespace raster
