// Texture stage 0: colour and alpha operations on the texel and the diffuse colour.
#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/d3d9/raster/pixel_math.h"
#include "platform/d3d9/raster/state.h"

namespace raster {

inline uint32_t StageChannel(StageOp op, uint32_t arg1, uint32_t arg2, uint32_t diffuse) {
    switch (op) {
    case StageOp::Disable:
        return diffuse;
    case StageOp::SelectArg1:
        return arg1;
    case StageOp::SelectArg2:
        return arg2;
    case StageOp::Modulate:
        return Mul8(arg1, arg2);
    case StageOp::Modulate2x:
        return Mul8x2(arg1, arg2);
    }
    return diffuse;
}

inline uint32_t Combine(const Stage& stage, uint32_t texel, uint32_t diffuse) {
    const auto pick = [&](StageArg arg) { return arg == StageArg::Texture ? texel : diffuse; };
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8)
        out |= StageChannel(stage.colourOp, Channel(pick(stage.colourArg1), shift),
                            Channel(pick(stage.colourArg2), shift), Channel(diffuse, shift))
               << shift;
    // Alpha follows the colour operation's disabling: a disabled stage passes the diffuse alpha.
    const StageOp alphaOp = stage.colourOp == StageOp::Disable ? StageOp::Disable : stage.alphaOp;
    out |= StageChannel(alphaOp, Channel(pick(stage.alphaArg1), 24), Channel(pick(stage.alphaArg2), 24),
                        Channel(diffuse, 24))
           << 24;
    return out;
}

// Whether the stage is `op` (MODULATE: sprites and glyphs; MODULATE2X: bright sprites) of texture and
// diffuse for both colour and alpha.
inline bool IsModulate(const Stage& stage, StageOp op = StageOp::Modulate) {
    const auto pair = [](StageArg a, StageArg b) {
        return (a == StageArg::Texture) != (b == StageArg::Texture);
    };
    return stage.colourOp == op && stage.alphaOp == op && pair(stage.colourArg1, stage.colourArg2) &&
           pair(stage.alphaArg1, stage.alphaArg2);
}

// Combine() of such a stage: every channel Mul8(texel, diffuse), in 16-bit lanes when SSE2 is there.
[[gnu::always_inline]] inline uint32_t Modulate(uint32_t texel, uint32_t diffuse) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i t = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(texel)), zero);
    const __m128i d = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(diffuse)), zero);
    return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(Div255Round(_mm_mullo_epi16(t, d)), zero)));
#else
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= Mul8(Channel(texel, shift), Channel(diffuse, shift)) << shift;
    return out;
#endif
}

// Combine() of a MODULATE2X stage: every channel Mul8x2(texel, diffuse).
inline uint32_t Modulate2x(uint32_t texel, uint32_t diffuse) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= Mul8x2(Channel(texel, shift), Channel(diffuse, shift)) << shift;
    return out;
}

#if defined(__SSE2__)
// Modulate (or, Double, Modulate2x) of four texels by one diffuse colour, given as two copies of its
// channels in 16-bit lanes. The doubled product (2ab + 127) / 255 is taken saturated at 65025, where
// the result reaches 255 anyway, so that it stays in 16 bits: floor(y / 255) = (y + 1 + (y + 1) / 256) / 256
// there.
template <bool Double = false>
[[gnu::always_inline]] inline __m128i Modulate4(__m128i texels, __m128i diffuse16) {
    const __m128i zero = _mm_setzero_si128();
    const auto half = [&](__m128i t) {
        const __m128i product = _mm_mullo_epi16(t, diffuse16);
        if constexpr (Double) {
            __m128i y = _mm_adds_epu16(_mm_adds_epu16(product, product), _mm_set1_epi16(127));
            y = _mm_sub_epi16(y, _mm_subs_epu16(y, _mm_set1_epi16(short(65025))));
            return Div255Biased(_mm_add_epi16(y, _mm_set1_epi16(1)));
        } else {
            return Div255Round(product);
        }
    };
    return _mm_packus_epi16(half(_mm_unpacklo_epi8(texels, zero)), half(_mm_unpackhi_epi8(texels, zero)));
}
#endif

// True when Combine(stage, texel, diffuse) == texel for every texel.
bool CombineKeepsTexel(const Stage& stage, uint32_t diffuse);

} // namespace raster
