#include "platform/d3d9/raster/span.h"

#include <array>
#include <cstring>
#include <utility>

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

// A run of exactly one texel per pixel at texel centres: returns the first texel, or null. Bilinear
// and point sampling both give these texels unchanged (every weight is 0).
const uint32_t* AlignedTexels(const SpanContext& c, const SpanStart& p, int count) {
    if (c.ds != 65536 || c.dt != 0)
        return nullptr;
    const int64_t s8 = ToSubTexel(p.s), t8 = ToSubTexel(p.t);
    if ((s8 & 255) != 0 || (t8 & 255) != 0)
        return nullptr;
    const int64_t ix = s8 >> 8, iy = t8 >> 8;
    const Texture& tex = *c.texture;
    if (ix < 0 || ix + count > tex.width || iy < 0 || iy >= tex.height)
        return nullptr;
    return tex.texels + iy * tex.width + ix;
}

template <unsigned F>
void Span(const SpanContext& c, int y, int x0, int x1, const SpanStart& p) {
    constexpr bool texture = F & kTexture;
    constexpr bool gouraud = F & kGouraud;
    constexpr bool general = F & kGeneral;
    uint32_t* out = c.target.colour + int64_t(y) * c.target.pitch;
    float* depth = nullptr;
    if constexpr (F & kDepth)
        depth = c.target.depth + int64_t(y) * c.target.pitch;
    const int count = x1 - x0;

    const uint32_t* aligned = nullptr;
    if constexpr (texture && !general)
        aligned = AlignedTexels(c, p, count);
    if constexpr (texture && !general && !(F & (kCombine | kAlphaTest | kBlend | kDepth))) {
        if (aligned) {
            std::memcpy(out + x0, aligned, size_t(count) * 4);
            return;
        }
    }

    uint32_t flat = 0xFFFFFFFF;
    if constexpr (!texture && !gouraud && (F & kCombine))
        flat = Combine(c.stage, 0xFFFFFFFF, c.diffuse);

    for (int i = 0; i < count; ++i) {
        const int x = x0 + i;
        float z = 0;
        if constexpr (F & kDepth) {
            z = p.z + c.dz * float(i);
            if (!Passes(c.depthFunc, z, depth[x]))
                continue;
        }
        uint32_t src = flat;
        if constexpr (texture || gouraud) {
            uint32_t texel = 0xFFFFFFFF;
            if constexpr (texture) {
                if (!general && aligned)
                    texel = aligned[i];
                else if constexpr (F & kLinear)
                    texel = SampleLinear(*c.texture, p.s + c.ds * i, p.t + c.dt * i, c.addressU, c.addressV);
                else
                    texel = SamplePoint(*c.texture, p.s + c.ds * i, p.t + c.dt * i, c.addressU, c.addressV);
            }
            uint32_t diffuse = c.diffuse;
            if constexpr (gouraud)
                diffuse = Pack(
                    ColourChannel(p.colour[0], c.dColour[0], i), ColourChannel(p.colour[1], c.dColour[1], i),
                    ColourChannel(p.colour[2], c.dColour[2], i), ColourChannel(p.colour[3], c.dColour[3], i));
            if constexpr (F & kCombine)
                src = Combine(c.stage, texel, diffuse);
            else
                src = texel;
        }
        if constexpr (F & kAlphaTest) {
            if (!Passes(c.alphaFunc, src >> 24, c.alphaRef))
                continue;
        }
        if constexpr (F & kDepth) {
            if (c.depthWrite)
                depth[x] = z;
        }
        if constexpr (F & kBlend) {
            if (!general && c.srcBlend == BlendFactor::SrcAlpha && c.dstBlend == BlendFactor::InvSrcAlpha)
                src = BlendSrcAlpha(src, out[x]);
            else
                src = Blend(src, out[x], c.srcBlend, c.dstBlend);
        }
        out[x] = src;
    }
}

template <size_t... I>
constexpr std::array<SpanFn, sizeof...(I)> MakeTable(std::index_sequence<I...>) {
    return {&Span<unsigned(I)>...};
}

constexpr auto kSpans = MakeTable(std::make_index_sequence<size_t(kGeneral)>());

} // namespace

SpanFn SelectSpan(unsigned features) {
    if (features & kGeneral)
        return (features & kLinear) ? &Span<kAllFeatures | kLinear | kGeneral>
                                    : &Span<kAllFeatures | kGeneral>;
    if (!(features & kTexture))
        features &= ~kLinear;
    return kSpans[features];
}

} // namespace raster
