// Texture sampling with D3D9's texel centres: texel i is centred on u = (i + 0.5) / width. Coordinates
// arrive in texel units already shifted by -0.5, as 16.16 fixed point, and are rounded to 1/256 texel,
// so a coordinate within 1/512 of a texel centre reads that texel exactly.
#pragma once

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/d3d9/raster/target.h"
#include "platform/d3d9/raster/types.h"

namespace raster {

inline int64_t ToSubTexel(int64_t fixed16) {
    return (fixed16 + 128) >> 8;
}

inline int AddressTexel(int64_t i, int size, Address mode) {
    if (uint64_t(i) < uint64_t(size))
        return int(i);
    if (mode == Address::Clamp)
        return i < 0 ? 0 : size - 1;
    const int64_t m = i % size;
    return int(m < 0 ? m + size : m);
}

// Linear interpolation of two ARGB words with an 8-bit weight f (0..256) towards b.
inline uint32_t LerpArgb(uint32_t a, uint32_t b, uint32_t f) {
    const uint32_t g = 256 - f;
    const uint32_t rb = (((a & 0x00FF00FFu) * g + (b & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
    const uint32_t ag = (((a >> 8) & 0x00FF00FFu) * g + ((b >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
    return rb | ag;
}

// The four texels around a sample, weighted by fx and fy (0..255) towards the second column and row.
inline uint32_t BilinearScalar(uint32_t t00, uint32_t t01, uint32_t t10, uint32_t t11, uint32_t fx,
                               uint32_t fy) {
    return LerpArgb(LerpArgb(t00, t01, fx), LerpArgb(t10, t11, fx), fy);
}

// The same arithmetic in 16-bit lanes (no product or sum exceeds 65280), so equal to BilinearScalar.
[[gnu::always_inline]] inline uint32_t Bilinear(const uint32_t* row0, const uint32_t* row1, uint32_t fx,
                                                uint32_t fy) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row0)), zero);
    const __m128i bottom = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row1)), zero);
    const __m128i wx = _mm_unpacklo_epi64(_mm_set1_epi16(short(256 - fx)), _mm_set1_epi16(short(fx)));
    const __m128i wy = _mm_unpacklo_epi64(_mm_set1_epi16(short(256 - fy)), _mm_set1_epi16(short(fy)));
    __m128i h0 = _mm_mullo_epi16(top, wx);
    __m128i h1 = _mm_mullo_epi16(bottom, wx);
    h0 = _mm_srli_epi16(_mm_add_epi16(h0, _mm_srli_si128(h0, 8)), 8);
    h1 = _mm_srli_epi16(_mm_add_epi16(h1, _mm_srli_si128(h1, 8)), 8);
    __m128i v = _mm_mullo_epi16(_mm_unpacklo_epi64(h0, h1), wy);
    v = _mm_srli_epi16(_mm_add_epi16(v, _mm_srli_si128(v, 8)), 8);
    return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(v, zero)));
#else
    return BilinearScalar(row0[0], row0[1], row1[0], row1[1], fx, fy);
#endif
}

#if defined(__SSE2__)
// Four samples at once: for each, the index of its first texel (row x width + column) and its weights
// fx and fy (0..255), in 32-bit lanes. The arithmetic of Bilinear for each, two samples to a register:
// their top and bottom texels weighted across, then down.
[[gnu::always_inline]] inline __m128i Bilinear4(const uint32_t* texels, int64_t width, __m128i index,
                                                __m128i fx, __m128i fy) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i whole = _mm_set1_epi16(256);
    alignas(16) int32_t at[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(at), index);
    const auto pair = [&](int k, int64_t row) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + at[k] + row));
    };
    // A weight of each sample in four 16-bit lanes: samples 0 and 1 in the first result, 2 and 3 in the
    // second.
    const auto spread = [](__m128i w, __m128i& first, __m128i& second) {
        const __m128i narrow = _mm_packs_epi32(w, w);
        const __m128i doubled = _mm_unpacklo_epi16(narrow, narrow);
        first = _mm_unpacklo_epi32(doubled, doubled);
        second = _mm_unpackhi_epi32(doubled, doubled);
    };
    __m128i fx01, fx23, fy01, fy23;
    spread(fx, fx01, fx23);
    spread(fy, fy01, fy23);
    const auto two = [&](int a, int b, __m128i f, __m128i fyy) {
        const __m128 top = _mm_castsi128_ps(_mm_unpacklo_epi64(pair(a, 0), pair(b, 0)));
        const __m128 bottom = _mm_castsi128_ps(_mm_unpacklo_epi64(pair(a, width), pair(b, width)));
        // Left texels (top of a and b, then bottom of a and b) and right texels, as 32-bit lanes.
        const __m128i left = _mm_castps_si128(_mm_shuffle_ps(top, bottom, _MM_SHUFFLE(2, 0, 2, 0)));
        const __m128i right = _mm_castps_si128(_mm_shuffle_ps(top, bottom, _MM_SHUFFLE(3, 1, 3, 1)));
        const __m128i g = _mm_sub_epi16(whole, f);
        const __m128i h0 = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(left, zero), g),
                                                        _mm_mullo_epi16(_mm_unpacklo_epi8(right, zero), f)),
                                          8);
        const __m128i h1 = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(left, zero), g),
                                                        _mm_mullo_epi16(_mm_unpackhi_epi8(right, zero), f)),
                                          8);
        return _mm_srli_epi16(
            _mm_add_epi16(_mm_mullo_epi16(h0, _mm_sub_epi16(whole, fyy)), _mm_mullo_epi16(h1, fyy)), 8);
    };
    return _mm_packus_epi16(two(0, 1, fx01, fy01), two(2, 3, fx23, fy23));
}
#endif

#if defined(__x86_64__)
// Bilinear4 for eight samples in 256-bit registers (on processors with AVX2; the dispatch is the
// caller's): the same arithmetic lane for lane. A register holds the top and bottom texels of two
// samples in each half: samples 0, 1 | 4, 5 in the first, 2, 3 | 6, 7 in the second, so that packing the
// two gives the samples in order. (Lambdas would not take the processor target, hence the helpers.)
#define ZX_AVX2 gnu::target("avx2"), gnu::always_inline

// The texel pairs at samples a, b | c, d of `at`, `row` texels on.
[[ZX_AVX2]] inline __m256i TexelPairs8(const uint32_t* texels, const int32_t* at, int a, int b, int c, int d,
                                       int64_t row) {
    const auto pair = [](const uint32_t* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); };
    return _mm256_set_m128i(_mm_unpacklo_epi64(pair(texels + at[c] + row), pair(texels + at[d] + row)),
                            _mm_unpacklo_epi64(pair(texels + at[a] + row), pair(texels + at[b] + row)));
}

// A weight of each sample in four 16-bit lanes: samples 0, 1 | 4, 5 in `first`, 2, 3 | 6, 7 in `second`.
[[ZX_AVX2]] inline void SpreadWeights8(__m256i w, __m256i& first, __m256i& second) {
    const __m256i narrow = _mm256_packs_epi32(w, w);
    const __m256i doubled = _mm256_unpacklo_epi16(narrow, narrow);
    first = _mm256_unpacklo_epi32(doubled, doubled);
    second = _mm256_unpackhi_epi32(doubled, doubled);
}

// Samples a, b | c, d weighted across (f) and down (fy), in 16-bit lanes.
[[ZX_AVX2]] inline __m256i BilinearFour8(const uint32_t* texels, int64_t width, const int32_t* at, int a,
                                         int b, int c, int d, __m256i f, __m256i fy) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i whole = _mm256_set1_epi16(256);
    const __m256 top = _mm256_castsi256_ps(TexelPairs8(texels, at, a, b, c, d, 0));
    const __m256 bottom = _mm256_castsi256_ps(TexelPairs8(texels, at, a, b, c, d, width));
    const __m256i left = _mm256_castps_si256(_mm256_shuffle_ps(top, bottom, _MM_SHUFFLE(2, 0, 2, 0)));
    const __m256i right = _mm256_castps_si256(_mm256_shuffle_ps(top, bottom, _MM_SHUFFLE(3, 1, 3, 1)));
    const __m256i g = _mm256_sub_epi16(whole, f);
    const __m256i h0 =
        _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(left, zero), g),
                                           _mm256_mullo_epi16(_mm256_unpacklo_epi8(right, zero), f)),
                          8);
    const __m256i h1 =
        _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(left, zero), g),
                                           _mm256_mullo_epi16(_mm256_unpackhi_epi8(right, zero), f)),
                          8);
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(h0, _mm256_sub_epi16(whole, fy)), _mm256_mullo_epi16(h1, fy)), 8);
}

[[ZX_AVX2]] inline __m256i Bilinear8(const uint32_t* texels, int64_t width, __m256i index, __m256i fx,
                                     __m256i fy) {
    alignas(32) int32_t at[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(at), index);
    __m256i fxA, fxB, fyA, fyB;
    SpreadWeights8(fx, fxA, fxB);
    SpreadWeights8(fy, fyA, fyB);
    return _mm256_packus_epi16(BilinearFour8(texels, width, at, 0, 1, 4, 5, fxA, fyA),
                               BilinearFour8(texels, width, at, 2, 3, 6, 7, fxB, fyB));
}
#endif

// Reference: the plain scalar form, used by the general path.
template <bool Reference = false>
[[gnu::always_inline]] inline uint32_t SampleLinear(const Texture& tex, int64_t s, int64_t t, Address au,
                                                    Address av) {
    const int64_t s8 = ToSubTexel(s);
    const int64_t t8 = ToSubTexel(t);
    const int64_t ix = s8 >> 8;
    const int64_t iy = t8 >> 8;
    const uint32_t fx = uint32_t(s8 & 255);
    const uint32_t fy = uint32_t(t8 & 255);
    // All four texels inside: no addressing needed (the common case away from the edges).
    if (!Reference && uint64_t(ix) < uint64_t(tex.width - 1) && uint64_t(iy) < uint64_t(tex.height - 1)) {
        const uint32_t* row0 = tex.texels + iy * tex.width + ix;
        return Bilinear(row0, row0 + tex.width, fx, fy);
    }
    const int x0 = AddressTexel(ix, tex.width, au);
    const int x1 = AddressTexel(ix + 1, tex.width, au);
    const uint32_t* row0 = tex.texels + int64_t(AddressTexel(iy, tex.height, av)) * tex.width;
    const uint32_t* row1 = tex.texels + int64_t(AddressTexel(iy + 1, tex.height, av)) * tex.width;
    return BilinearScalar(row0[x0], row0[x1], row1[x0], row1[x1], fx, fy);
}

// Nearest texel: the one whose square holds the sample point.
inline uint32_t SamplePoint(const Texture& tex, int64_t s, int64_t t, Address au, Address av) {
    const int x = AddressTexel((ToSubTexel(s) + 128) >> 8, tex.width, au);
    const int y = AddressTexel((ToSubTexel(t) + 128) >> 8, tex.height, av);
    return tex.texels[int64_t(y) * tex.width + x];
}

} // namespace raster
