#include "platform/d3d9/raster/span.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>
#include <utility>

#include "platform/d3d9/raster/clear.h"
#include "platform/d3d9/raster/combine.h"
#include "platform/d3d9/raster/output.h"
#include "platform/d3d9/raster/pixel_math.h"
#include "platform/d3d9/raster/sampler.h"

namespace raster {

namespace {

inline uint32_t ColourChannel(int32_t start, int32_t step, int i) {
    const int32_t v = (start + step * i + 0x8000) >> 16;
    return uint32_t(v < 0 ? 0 : v > 255 ? 255 : v);
}

// A run of exactly one texel per pixel at texel centres: its first texel and, of its pixels, the ones
// whose texels lie in the row's opaque run; a null pointer when the run is not one. Bilinear and point
// sampling both give these texels unchanged (every weight is 0).
struct Aligned {
    const uint32_t* texels = nullptr;
    int opaqueFrom = 0, opaqueTo = 0;
};

// The columns' half of the test, which the rows of a rectangle share: the first texel column, or -1.
[[gnu::always_inline]] inline int64_t AlignedColumn(const SpanContext& c, int64_t s, int count) {
    if (c.ds != 65536 || c.dt != 0)
        return -1;
    const int64_t s8 = ToSubTexel(s), ix = s8 >> 8;
    if ((s8 & 255) != 0 || ix < 0 || ix + count > c.texture->width)
        return -1;
    return ix;
}

// The row's half, for a column the columns' half found.
[[gnu::always_inline]] inline Aligned AlignedRow(const SpanContext& c, int64_t ix, int64_t t, int count) {
    const int64_t t8 = ToSubTexel(t);
    const Texture& tex = *c.texture;
    const int64_t iy = t8 >> 8;
    if ((t8 & 255) != 0 || uint64_t(iy) >= uint64_t(tex.height))
        return {};
    Aligned a{tex.texels + iy * tex.width + ix};
    if (tex.opaqueRuns) {
        // Inside the texture, so in int.
        const TexelRun run = tex.opaqueRuns[iy];
        a.opaqueFrom = std::clamp(run.from - int(ix), 0, count);
        a.opaqueTo = std::clamp(run.to - int(ix), a.opaqueFrom, count);
    }
    return a;
}

[[gnu::always_inline]] inline Aligned AlignedTexels(const SpanContext& c, const SpanStart& p, int count) {
    const int64_t ix = AlignedColumn(c, p.s, count);
    return ix < 0 ? Aligned{} : AlignedRow(c, ix, p.t, count);
}

// Whether every depth value in row[0..count) lets z pass; written per function so the loops vectorise.
bool AllPass(Compare func, float z, const float* row, int count) {
    const auto all = [&](auto passes) {
        int failures = 0;
        for (int i = 0; i < count; ++i)
            failures += passes(row[i]) ? 0 : 1;
        return failures == 0;
    };
    switch (func) {
    case Compare::Never:
        return count == 0;
    case Compare::Less:
        return all([z](float d) { return z < d; });
    case Compare::Equal:
        return all([z](float d) { return z == d; });
    case Compare::LessEqual:
        return all([z](float d) { return z <= d; });
    case Compare::Greater:
        return all([z](float d) { return z > d; });
    case Compare::NotEqual:
        return all([z](float d) { return z != d; });
    case Compare::GreaterEqual:
        return all([z](float d) { return z >= d; });
    case Compare::Always:
        return true;
    }
    return false;
}

#if defined(__SSE2__)
inline __m128i Load4(const uint32_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
#endif

// SRCALPHA / INVSRCALPHA of texels straight onto the target: opaque groups are copied and clear ones
// skipped, which BlendSrcAlpha would also do pixel by pixel; sixteen at a time while the groups are
// all opaque or all clear, else four.
void BlendRun(uint32_t* out, const uint32_t* src, int count) {
    int i = 0;
#if defined(__SSE2__)
    const auto four = [&](int k) {
        const __m128i s = Load4(src + k);
        __m128i* o = reinterpret_cast<__m128i*>(out + k);
        if (AllOpaque4(s))
            _mm_storeu_si128(o, s);
        else if (!AllClear4(s))
            _mm_storeu_si128(o, BlendSrcAlpha4(s, _mm_loadu_si128(o)));
    };
    for (; i + 16 <= count; i += 16) {
        const __m128i a = Load4(src + i), b = Load4(src + i + 4), c = Load4(src + i + 8),
                      d = Load4(src + i + 12);
        if (AllOpaque4(_mm_and_si128(_mm_and_si128(a, b), _mm_and_si128(c, d)))) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), a);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 4), b);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), c);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 12), d);
        } else if (!AllClear4(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d)))) {
            for (int k = 0; k < 16; k += 4)
                four(i + k);
        }
    }
    for (; i + 4 <= count; i += 4)
        four(i);
#endif
    for (; i < count; ++i)
        out[i] = BlendSrcAlpha(src[i], out[i]);
}

// The same for texels modulated (Double: MODULATE2X) by a constant diffuse colour first (glyphs,
// fading and bright sprites): clear texels stay clear after modulation and are skipped.
template <bool Double>
void ModulateBlendRun(uint32_t* out, const uint32_t* src, uint32_t diffuse, int count) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i diffuse16 = _mm_unpacklo_epi8(_mm_set1_epi32(int(diffuse)), _mm_setzero_si128());
    for (; i + 4 <= count; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i* o = reinterpret_cast<__m128i*>(out + i);
        if (!AllClear4(s))
            _mm_storeu_si128(o, BlendSrcAlpha4(Modulate4<Double>(s, diffuse16), _mm_loadu_si128(o)));
    }
#endif
    for (; i < count; ++i)
        out[i] = BlendSrcAlpha(Double ? Modulate2x(src[i], diffuse) : Modulate(src[i], diffuse), out[i]);
}

#if defined(__x86_64__)
// Taken while statics are made, so the detection is run first rather than assumed done.
const bool kHasAvx2 = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));

// Eight coordinates from v on, step apart, in 32-bit lanes.
[[ZX_AVX2]] inline __m256i Lanes8(int64_t v, int64_t step) {
    return _mm256_setr_epi32(int32_t(v), int32_t(v + step), int32_t(v + 2 * step), int32_t(v + 3 * step),
                             int32_t(v + 4 * step), int32_t(v + 5 * step), int32_t(v + 6 * step),
                             int32_t(v + 7 * step));
}

// The inside run of SampleSpanLinear from pixel i, eight at a time while eight remain; coordinates as
// there. Returns the first pixel left.
[[gnu::target("avx2")]] int SampleInsideEight(const Texture& tex, int64_t s, int64_t t, int64_t ds,
                                              int64_t dt, int i, int last, uint32_t* out) {
    __m256i sv = Lanes8(s + ds * i + 128, ds), tv = Lanes8(t + dt * i + 128, dt);
    const __m256i sStep = _mm256_set1_epi32(int32_t(8 * ds)), tStep = _mm256_set1_epi32(int32_t(8 * dt));
    const __m256i width = _mm256_set1_epi32(tex.width), fraction = _mm256_set1_epi32(255);
    for (; i + 7 < last; i += 8) {
        const __m256i s8 = _mm256_srai_epi32(sv, 8), t8 = _mm256_srai_epi32(tv, 8);
        const __m256i index =
            _mm256_add_epi32(_mm256_madd_epi16(_mm256_srai_epi32(t8, 8), width), _mm256_srai_epi32(s8, 8));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            Bilinear8(tex.texels, tex.width, index, _mm256_and_si256(s8, fraction),
                                      _mm256_and_si256(t8, fraction)));
        sv = _mm256_add_epi32(sv, sStep);
        tv = _mm256_add_epi32(tv, tStep);
    }
    return i;
}

// The texels nearest eight 16.16 coordinates, rounded as SamplePoint rounds them.
[[ZX_AVX2]] inline __m256i NearestTexel8(__m256i v) {
    const __m256i half = _mm256_set1_epi32(128);
    return _mm256_srai_epi32(_mm256_add_epi32(_mm256_srai_epi32(_mm256_add_epi32(v, half), 8), half), 8);
}

// The inside run of SampleSpanPoint from pixel i, eight at a time while eight remain; coordinates there
// fit 32-bit lanes. Returns the first pixel left.
[[gnu::target("avx2")]] int SamplePointEight(const Texture& tex, int64_t s, int64_t t, int64_t ds, int64_t dt,
                                             int i, int last, uint32_t* out) {
    __m256i sv = Lanes8(s + ds * i, ds), tv = Lanes8(t + dt * i, dt);
    const __m256i sStep = _mm256_set1_epi32(int32_t(8 * ds)), tStep = _mm256_set1_epi32(int32_t(8 * dt));
    const __m256i width = _mm256_set1_epi32(tex.width);
    for (; i + 7 < last; i += 8) {
        const __m256i index =
            _mm256_add_epi32(_mm256_mullo_epi32(NearestTexel8(tv), width), NearestTexel8(sv));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            _mm256_i32gather_epi32(reinterpret_cast<const int*>(tex.texels), index, 4));
        sv = _mm256_add_epi32(sv, sStep);
        tv = _mm256_add_epi32(tv, tStep);
    }
    return i;
}
#endif

// The pixels of a span whose samples lie inside the texture, [first, last): one run, since columns and
// rows grow linearly along the span.
template <typename Inside>
[[gnu::always_inline]] inline std::pair<int, int> InsideRun(int count, Inside inside) {
    int first = 0, last = count;
    while (first < last && !inside(first))
        ++first;
    while (last > first && !inside(last - 1))
        --last;
    return {first, last};
}

// Steps small enough that eight of them fit 32-bit lanes.
inline bool EightStepsFit(int64_t ds, int64_t dt) {
    constexpr int64_t kMaxStep = int64_t(1) << 27;
    return ds > -kMaxStep && ds < kMaxStep && dt > -kMaxStep && dt < kMaxStep;
}

// The bilinear samples of a span, four at a time where all four texels of each lie inside the texture;
// equal to SampleLinear per pixel. Columns and rows grow linearly along the span, so the pixels whose
// samples lie inside form one run, found from its two ends. Inside it, coordinates (biased for the
// rounding to 1/256 texel) fit 32-bit lanes, as do eight steps unless a step is beyond any texture;
// eight at a time where the processor has AVX2.
void SampleSpanLinear(const Texture& tex, Address au, Address av, int64_t s, int64_t t, int64_t ds,
                      int64_t dt, int count, uint32_t* out) {
    const auto inside = [&](int i) {
        return uint64_t(ToSubTexel(s + ds * i) >> 8) < uint64_t(tex.width - 1) &&
               uint64_t(ToSubTexel(t + dt * i) >> 8) < uint64_t(tex.height - 1);
    };
    const auto [first, last] = InsideRun(count, inside);
    for (int i = 0; i < first; ++i)
        out[i] = SampleLinear(tex, s + ds * i, t + dt * i, au, av);
    int i = first;
#if defined(__SSE2__)
    if (EightStepsFit(ds, dt)) {
#if defined(__x86_64__)
        if (kHasAvx2)
            i = SampleInsideEight(tex, s, t, ds, dt, i, last, out);
#endif
        const auto lanes = [&](int64_t start, int64_t step) {
            const int64_t v = start + step * i + 128;
            return _mm_setr_epi32(int32_t(v), int32_t(v + step), int32_t(v + 2 * step),
                                  int32_t(v + 3 * step));
        };
        __m128i sv = lanes(s, ds), tv = lanes(t, dt);
        const __m128i sStep = _mm_set1_epi32(int32_t(4 * ds)), tStep = _mm_set1_epi32(int32_t(4 * dt));
        const __m128i width = _mm_set1_epi32(tex.width), fraction = _mm_set1_epi32(255);
        for (; i + 3 < last; i += 4) {
            const __m128i s8 = _mm_srai_epi32(sv, 8), t8 = _mm_srai_epi32(tv, 8);
            // Rows and widths below 2^15: the row's offset is one 16-bit product.
            const __m128i index =
                _mm_add_epi32(_mm_madd_epi16(_mm_srai_epi32(t8, 8), width), _mm_srai_epi32(s8, 8));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                             Bilinear4(tex.texels, tex.width, index, _mm_and_si128(s8, fraction),
                                       _mm_and_si128(t8, fraction)));
            sv = _mm_add_epi32(sv, sStep);
            tv = _mm_add_epi32(tv, tStep);
        }
    }
#endif
    for (; i < count; ++i)
        out[i] = SampleLinear(tex, s + ds * i, t + dt * i, au, av);
}

// The point samples of a span, equal to SamplePoint per pixel; those inside the texture read without
// addressing.
void SampleSpanPoint(const Texture& tex, Address au, Address av, int64_t s, int64_t t, int64_t ds, int64_t dt,
                     int count, uint32_t* out) {
    const auto column = [&](int i) { return (ToSubTexel(s + ds * i) + 128) >> 8; };
    const auto row = [&](int i) { return (ToSubTexel(t + dt * i) + 128) >> 8; };
    const auto inside = [&](int i) {
        return uint64_t(column(i)) < uint64_t(tex.width) && uint64_t(row(i)) < uint64_t(tex.height);
    };
    const auto [first, last] = InsideRun(count, inside);
    for (int i = 0; i < first; ++i)
        out[i] = SamplePoint(tex, s + ds * i, t + dt * i, au, av);
    int i = first;
#if defined(__x86_64__)
    if (kHasAvx2 && EightStepsFit(ds, dt))
        i = SamplePointEight(tex, s, t, ds, dt, i, last, out);
#endif
    for (; i < last; ++i)
        out[i] = tex.texels[row(i) * tex.width + column(i)];
    for (i = last; i < count; ++i)
        out[i] = SamplePoint(tex, s + ds * i, t + dt * i, au, av);
}

// Writes depth z over columns [x0, x1) of row y, whose test passed there, keeping the row's bounds: kept
// aside or owed where the target keeps owed clears, nothing where the row holds z everywhere already.
[[gnu::always_inline]] inline void WriteSpanDepth(const Target& target, int y, int x0, int x1, float z) {
    float* rowMin = target.depthMin ? target.depthMin + y : nullptr;
    float* rowMax = target.depthMin ? target.depthMax + y : nullptr;
    if (rowMin && *rowMin == z && *rowMax == z)
        return;
    const bool wholeRow = x0 == 0 && x1 == target.width;
    if (wholeRow && target.owed && rowMin)
        OweDepthRow(target, y, z);
    else if (target.owed)
        WriteDepthRun(target, y, x0, x1, z);
    else
        std::fill(target.depth + int64_t(y) * target.pitch + x0,
                  target.depth + int64_t(y) * target.pitch + x1, z);
    if (rowMin) {
        *rowMin = wholeRow ? z : std::min(*rowMin, z);
        *rowMax = wholeRow ? z : std::max(*rowMax, z);
    }
}

// What a span's depth stage settled for the rest of it.
struct SpanDepth {
    bool drawn = true;    // false: no pixel passes
    bool passed = false;  // the constant depth passes along the whole span
    bool written = false; // and was written there
};

// Constant depth that passes along the whole span: tested and (without an alpha test) written at once.
// A row that already holds exactly that depth everywhere needs no writing, and one written whole owes
// that depth rather than holding it.
template <unsigned F>
[[gnu::always_inline]] inline SpanDepth TestSpanDepth(const SpanContext& c, int y, int x0, int x1,
                                                      const SpanStart& p) {
    SpanDepth d;
    if constexpr ((F & kDepth) && !(F & kGeneral)) {
        float* depth = c.target.depth + int64_t(y) * c.target.pitch;
        RowClear* owed = c.target.owed ? c.target.owed + y : nullptr;
        float* rowMin = c.target.depthMin ? c.target.depthMin + y : nullptr;
        float* rowMax = c.target.depthMin ? c.target.depthMax + y : nullptr;
        const float zFill = (p.z + c.dz * float(p.zIndex)) + 0.0f;
        if (c.dz == 0.0f) {
            bool passes = false;
            if (owed && OwesOneDepth(owed->depth)) {
                passes = Passes(c.depthFunc, zFill, owed->depth.value);
                if (!passes)
                    return {false, false, false};
            } else if (rowMin && BoundsPass(c.depthFunc, zFill, *rowMin, *rowMax)) {
                passes = true;
            } else {
                if (owed)
                    PrepareDepthRow(c.target, y, x0, x1, false);
                passes = AllPass(c.depthFunc, zFill, depth + x0, x1 - x0);
            }
            if (passes) {
                d.passed = true;
                if (!(F & kAlphaTest) && c.depthWrite) {
                    WriteSpanDepth(c.target, y, x0, x1, zFill);
                    d.written = true;
                }
            }
        }
        // The pixel loop reads or writes depth unless the span was settled here.
        if (owed && !(d.passed && (d.written || !c.depthWrite)))
            PrepareDepthRow(c.target, y, x0, x1, false);
    }
    return d;
}

// Texels met one to one (or filtered ahead) drawn without the pixel loop where the states allow it:
// copied, blended by their alpha, or modulated by the constant diffuse and blended. `opaqueFrom` and
// `opaqueTo` bound the pixels whose texels are known to be opaque. False when nothing was drawn.
template <unsigned F>
[[gnu::always_inline]] inline bool DrawTexelRun(const SpanContext& c, int y, int x0, int x1,
                                                const uint32_t* texels, int opaqueFrom, int opaqueTo) {
    uint32_t* out = c.target.colour + int64_t(y) * c.target.pitch;
    const int count = x1 - x0;
    const auto prepareColour = [&](bool overwrites) {
        if (c.target.owed)
            PrepareColourColumns(c.target, y, x0, x1, overwrites);
    };
    const bool srcAlpha = c.srcBlend == BlendFactor::SrcAlpha && c.dstBlend == BlendFactor::InvSrcAlpha;
    if constexpr (!(F & kCombine) && !(F & kBlend)) {
        prepareColour(true);
        std::memcpy(out + x0, texels, size_t(count) * 4);
        return true;
    } else if constexpr (!(F & kCombine)) {
        if (srcAlpha) {
            // Known opaque texels are copied; an owed row needs nothing under a span of them.
            prepareColour(opaqueFrom == 0 && opaqueTo == count);
            if (opaqueFrom > 0)
                BlendRun(out + x0, texels, opaqueFrom);
            std::memcpy(out + x0 + opaqueFrom, texels + opaqueFrom, size_t(opaqueTo - opaqueFrom) * 4);
            if (opaqueTo < count)
                BlendRun(out + x0 + opaqueTo, texels + opaqueTo, count - opaqueTo);
            return true;
        }
    } else if constexpr (F & kBlend) {
        if (srcAlpha && IsModulate(c.stage)) {
            prepareColour(false);
            ModulateBlendRun<false>(out + x0, texels, c.diffuse, count);
            return true;
        }
        if (srcAlpha && IsModulate(c.stage, StageOp::Modulate2x)) {
            prepareColour(false);
            ModulateBlendRun<true>(out + x0, texels, c.diffuse, count);
            return true;
        }
    }
    return false;
}

// A span after its depth stage.
template <unsigned F>
[[gnu::always_inline]] inline void SpanPixels(const SpanContext& c, int y, int x0, int x1, const SpanStart& p,
                                              const SpanDepth& spanDepth) {
    constexpr bool texture = F & kTexture;
    constexpr bool gouraud = F & kGouraud;
    constexpr bool general = F & kGeneral;
    uint32_t* out = c.target.colour + int64_t(y) * c.target.pitch;
    float* depth = nullptr;
    if constexpr (F & kDepth)
        depth = c.target.depth + int64_t(y) * c.target.pitch;
    const int count = x1 - x0;
    RowClear* owed = c.target.owed ? c.target.owed + y : nullptr;
    const auto prepareColour = [&](bool overwrites) {
        if (owed)
            PrepareColourColumns(c.target, y, x0, x1, overwrites);
    };
    const bool depthPassed = spanDepth.passed, depthWritten = spanDepth.written;
    float* rowMin = nullptr;
    float* rowMax = nullptr;
    if constexpr (F & kDepth) {
        if (c.target.depthMin) {
            rowMin = c.target.depthMin + y;
            rowMax = c.target.depthMax + y;
        }
    }

    // Texels of the whole span ahead of the loop: straight from the texture when they meet pixels one to
    // one, or filtered.
    const uint32_t* aligned = nullptr;
    constexpr int kRowTexels = 1024;
    uint32_t rowTexels[kRowTexels];
    if constexpr (texture && !general) {
        const Aligned direct = AlignedTexels(c, p, count);
        aligned = direct.texels;
        if constexpr (!(F & (kCombine | kAlphaTest | kGouraud))) {
            // Samples of opaque texels copied as they are, sampled straight into the row.
            const bool copied = !(F & kBlend) || (c.srcBlend == BlendFactor::SrcAlpha &&
                                                  c.dstBlend == BlendFactor::InvSrcAlpha);
            if (!aligned && c.texture->opaque && copied && (!(F & kDepth) || depthPassed)) {
                prepareColour(true);
                if constexpr (F & kLinear)
                    SampleSpanLinear(*c.texture, c.addressU, c.addressV, p.s, p.t, c.ds, c.dt, count,
                                     out + x0);
                else
                    SampleSpanPoint(*c.texture, c.addressU, c.addressV, p.s, p.t, c.ds, c.dt, count,
                                    out + x0);
                return;
            }
        }
        if constexpr (F & kLinear) {
            if (!aligned && count <= kRowTexels) {
                SampleSpanLinear(*c.texture, c.addressU, c.addressV, p.s, p.t, c.ds, c.dt, count, rowTexels);
                aligned = rowTexels;
            }
        } else if constexpr (!(F & (kAlphaTest | kGouraud))) {
            // Point samples ahead where the run below may draw them.
            if (!aligned && count <= kRowTexels && (!(F & kDepth) || depthPassed)) {
                SampleSpanPoint(*c.texture, c.addressU, c.addressV, p.s, p.t, c.ds, c.dt, count, rowTexels);
                aligned = rowTexels;
            }
        }
        if constexpr (!(F & (kAlphaTest | kGouraud))) {
            // Samples of opaque texels, filtered or not, are opaque.
            const bool opaque = c.texture->opaque;
            if (aligned && (!(F & kDepth) || depthPassed) &&
                DrawTexelRun<F>(c, y, x0, x1, aligned, opaque ? 0 : direct.opaqueFrom,
                                opaque ? count : direct.opaqueTo))
                return;
        }
    }
    const bool srcAlpha = c.srcBlend == BlendFactor::SrcAlpha && c.dstBlend == BlendFactor::InvSrcAlpha;

    uint32_t flat = 0xFFFFFFFF;
    if constexpr (!texture && !gouraud && (F & kCombine))
        flat = Combine(c.stage, 0xFFFFFFFF, c.diffuse);

    // A solid colour over the whole span: a fill, or one blend of a constant source.
    if constexpr (!texture && !gouraud && !general && !(F & kAlphaTest)) {
        if (!(F & kDepth) || depthPassed) {
            if constexpr (!(F & kBlend)) {
                prepareColour(true);
                std::fill(out + x0, out + x1, flat);
                return;
            } else {
                if (srcAlpha) {
                    if ((flat >> 24) == 0)
                        return; // leaves every pixel as it is
                    prepareColour((flat >> 24) == 255);
                    BlendConstantRun(out + x0, flat, count);
                    return;
                }
            }
        }
    }
    // The loop leaves pixels alone where a test fails and reads them where it blends.
    prepareColour(!(F & (kBlend | kAlphaTest)) && (!(F & kDepth) || depthPassed));

    // Everything the loop reads from the context, in locals: the target's stores could alias it.
    const Texture tex = *c.texture;
    const Address au = c.addressU, av = c.addressV;
    const int64_t ds = c.ds, dt = c.dt;
    const float dz = c.dz;
    const uint32_t constantDiffuse = c.diffuse, alphaRef = c.alphaRef;
    const Compare depthFunc = c.depthFunc, alphaFunc = c.alphaFunc;
    const bool depthWrite = c.depthWrite && !depthWritten;
    const BlendFactor srcBlend = c.srcBlend, dstBlend = c.dstBlend;
    const bool srcAlphaBlend = !general && srcAlpha;
    const Stage stage = c.stage;
    const bool modulate = !general && IsModulate(stage);

    // The pixel loop, compiled once with the per-pixel depth work and once without it (a span whose
    // constant depth was tested, and written, above).
    const auto pixels = [&](auto perPixelDepth) {
        constexpr bool depthTest = (F & kDepth) && decltype(perPixelDepth)::value;
        float written[2] = {0, 0}; // lowest and highest depth written
        bool wrote = false;
        int64_t s = p.s, t = p.t;
        for (int i = 0; i < count; ++i, s += ds, t += dt) {
            const int x = x0 + i;
            float z = 0;
            if constexpr (depthTest) {
                z = (p.z + dz * float(p.zIndex + i)) + 0.0f;
                if (!depthPassed && !Passes(depthFunc, z, depth[x]))
                    continue;
            }
            uint32_t src = flat;
            if constexpr (texture || gouraud) {
                uint32_t texel = 0xFFFFFFFF;
                if constexpr (texture) {
                    if (!general && aligned)
                        texel = aligned[i];
                    else if constexpr (F & kLinear)
                        texel = SampleLinear<general>(tex, s, t, au, av);
                    else
                        texel = SamplePoint(tex, s, t, au, av);
                }
                uint32_t diffuse = constantDiffuse;
                if constexpr (gouraud)
                    diffuse = Pack(ColourChannel(p.colour[0], c.dColour[0], i),
                                   ColourChannel(p.colour[1], c.dColour[1], i),
                                   ColourChannel(p.colour[2], c.dColour[2], i),
                                   ColourChannel(p.colour[3], c.dColour[3], i));
                if constexpr (F & kCombine)
                    src = modulate ? Modulate(texel, diffuse) : Combine(stage, texel, diffuse);
                else
                    src = texel;
            }
            if constexpr (F & kAlphaTest) {
                if (!Passes(alphaFunc, src >> 24, alphaRef))
                    continue;
            }
            if constexpr (depthTest) {
                if (depthWrite) {
                    depth[x] = z;
                    written[0] = wrote ? std::min(written[0], z) : z;
                    written[1] = wrote ? std::max(written[1], z) : z;
                    wrote = true;
                }
            }
            if constexpr (F & kBlend) {
                if (srcAlphaBlend)
                    src = BlendSrcAlpha(src, out[x]);
                else
                    src = Blend(src, out[x], srcBlend, dstBlend);
            }
            out[x] = src;
        }
        if (wrote && rowMin) {
            *rowMin = std::min(*rowMin, written[0]);
            *rowMax = std::max(*rowMax, written[1]);
        }
    };
    if (depthPassed && depthWritten)
        pixels(std::false_type{});
    else
        pixels(std::true_type{});
}

template <unsigned F>
[[gnu::always_inline]] inline void Span(const SpanContext& c, int y, int x0, int x1, const SpanStart& p) {
    // Clears still owed to this row: the general path takes the row as written out; the others write
    // out only the columns they read or leave alone.
    if constexpr (F & kGeneral) {
        if (c.target.owed) {
            SettleColourRow(c.target, y);
            if (c.target.depth)
                SettleDepthRow(c.target, y);
        }
    }
    const SpanDepth depth = TestSpanDepth<F>(c, y, x0, x1, p);
    if (depth.drawn)
        SpanPixels<F>(c, y, x0, x1, p, depth);
}

// The rows of a primitive in one call: what the rows share is read once.
template <unsigned F>
void Spans(const SpanContext& context, const SpanRow* rows, int count) {
    // A const copy: the drawing's stores cannot change it, so what the rows share stays in registers.
    const SpanContext c = context;
    for (int i = 0; i < count; ++i)
        Span<F>(c, rows[i].y, rows[i].x0, rows[i].x1, rows[i].start);
}

// A rectangle row left to the whole span's work, kept out of line so that the rows drawn straight from
// the texture keep what they share in registers.
template <unsigned F>
[[gnu::noinline]] void RectRowPixels(const SpanContext& c, int y, int x0, int x1, const SpanStart& p,
                                     const SpanDepth& depth) {
    SpanPixels<F>(c, y, x0, x1, p, depth);
}

// One rectangle row: its depth stage, then its texels straight from the texture where they meet the
// pixels one to one, else the whole span's work.
template <unsigned F>
[[gnu::always_inline]] inline void RectRow(const SpanContext& c, int y, int x0, int x1, const SpanStart& p,
                                           int64_t column) {
    const SpanDepth depth = TestSpanDepth<F>(c, y, x0, x1, p);
    if (!depth.drawn)
        return;
    if (column >= 0 && (!(F & kDepth) || depth.passed)) {
        const Aligned a = AlignedRow(c, column, p.t, x1 - x0);
        if (a.texels && DrawTexelRun<F>(c, y, x0, x1, a.texels, a.opaqueFrom, a.opaqueTo))
            return;
    }
    RectRowPixels<F>(c, y, x0, x1, p, depth);
}

template <unsigned F>
[[gnu::noinline]] void RectRowApart(const SpanContext& c, int y, int x0, int x1, const SpanStart& p,
                                    int64_t column) {
    RectRow<F>(c, y, x0, x1, p, column);
}

// Whether TestSpanDepth settles a row of this draw from the row's owed clear or bounds alone, for one
// depth written over the row: no depth, or one constant depth written into a target that keeps both.
template <unsigned F>
bool DepthSettledByRow(const SpanContext& c) {
    if constexpr (!(F & kDepth))
        return true;
    return c.dz == 0.0f && c.depthWrite && c.target.owed && c.target.depthMin;
}

// The rows of a rectangle whose texels meet its pixels one to one in every column, for a draw whose
// depth DepthSettledByRow: TestSpanDepth's work for a row its owed clear or bounds settle, with what the
// rows share worked out once, then the texels drawn; any other row as RectRow draws it.
template <unsigned F>
void AlignedRows(const SpanContext& c, const SpanRect& rect, int64_t column) {
    const int x0 = rect.x0, x1 = rect.x1, count = x1 - x0;
    const Target& target = c.target;
    const float z = (rect.start.z + c.dz * float(rect.start.zIndex)) + 0.0f;
    const Compare func = c.depthFunc;
    SpanStart p = rect.start;
    for (int y = rect.y0; y < rect.y1; ++y) {
        p.t = rect.t[y - rect.y0];
        const Aligned a = AlignedRow(c, column, p.t, count);
        if (!a.texels) {
            RectRowApart<F>(c, y, x0, x1, p, column);
            continue;
        }
        if constexpr (F & kDepth) {
            const OwedDepthRow& owed = target.owed[y].depth;
            if (OwesOneDepth(owed)) {
                if (!Passes(func, z, owed.value))
                    continue;
            } else if (!BoundsPass(func, z, target.depthMin[y], target.depthMax[y])) {
                RectRowApart<F>(c, y, x0, x1, p, column);
                continue;
            }
            WriteSpanDepth(target, y, x0, x1, z);
        }
        if (!DrawTexelRun<F>(c, y, x0, x1, a.texels, a.opaqueFrom, a.opaqueTo))
            RectRowPixels<F>(c, y, x0, x1, p, SpanDepth{true, bool(F & kDepth), bool(F & kDepth)});
    }
}

// A rectangle's rows: those whose texels meet the pixels one to one are drawn straight from the texture
// once their depth is settled, without the rest of the span's set-up.
template <unsigned F>
void RectSpans(const SpanContext& context, const SpanRect& rect) {
    const SpanContext c = context;
    const int x0 = rect.x0, x1 = rect.x1;
    const int64_t column = AlignedColumn(c, rect.start.s, x1 - x0); // the rows differ in t only
    if (column >= 0 && DepthSettledByRow<F>(c)) {
        AlignedRows<F>(c, rect, column);
        return;
    }
    SpanStart p = rect.start;
    for (int y = rect.y0; y < rect.y1; ++y) {
        p.t = rect.t[y - rect.y0];
        RectRow<F>(c, y, x0, x1, p, column);
    }
}

// The features RectSpans is made for: a texture, and any of these.
constexpr unsigned kRectOptions[] = {kLinear, kCombine, kBlend, kDepth};

constexpr unsigned RectFeatures(size_t index) {
    unsigned f = kTexture;
    for (size_t k = 0; k < std::size(kRectOptions); ++k)
        if (index & (size_t(1) << k))
            f |= kRectOptions[k];
    return f;
}

template <size_t... I>
constexpr std::array<RectFn, sizeof...(I)> MakeRectTable(std::index_sequence<I...>) {
    return {&RectSpans<RectFeatures(I)>...};
}

constexpr auto kRects = MakeRectTable(std::make_index_sequence<size_t(1) << std::size(kRectOptions)>());

template <size_t... I>
constexpr std::array<SpanFn, sizeof...(I)> MakeTable(std::index_sequence<I...>) {
    return {&Spans<unsigned(I)>...};
}

constexpr auto kSpans = MakeTable(std::make_index_sequence<size_t(kGeneral)>());

} // namespace

SpanFn SelectSpan(unsigned features) {
    if (features & kGeneral)
        return (features & kLinear) ? &Spans<kAllFeatures | kLinear | kGeneral>
                                    : &Spans<kAllFeatures | kGeneral>;
    if (!(features & kTexture))
        features &= ~kLinear;
    return kSpans[features];
}

RectFn SelectRect(unsigned features) {
    if (!(features & kTexture) || (features & (kGouraud | kAlphaTest | kGeneral)))
        return nullptr;
    size_t index = 0;
    for (size_t k = 0; k < std::size(kRectOptions); ++k)
        if (features & kRectOptions[k])
            index |= size_t(1) << k;
    return kRects[index];
}

} // namespace raster
