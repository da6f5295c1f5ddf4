// Horizontal spans of pixels: the per-pixel pipeline (texture, stage 0, alpha test, depth, blend) as one
// template over a feature mask. A feature left out of the mask is work the dispatcher proved to be an
// identity for this draw, so every variant gives the same pixels as the general one (kGeneral with all
// features, where each runs with its runtime parameters).
#pragma once

#include <cstdint>

#include "platform/d3d9/raster/state.h"
#include "platform/d3d9/raster/target.h"

namespace raster {

enum SpanFeature : unsigned {
    kTexture = 1u << 0,   // sample the bound texture (else a white texel)
    kLinear = 1u << 1,    // bilinear rather than point sampling
    kGouraud = 1u << 2,   // interpolate the vertex colour (else constant)
    kCombine = 1u << 3,   // run the stage-0 operations (else the texel passes unchanged)
    kAlphaTest = 1u << 4, // compare alpha with the reference
    kBlend = 1u << 5,     // blend with the target
    kDepth = 1u << 6,     // depth test and write
    kGeneral = 1u << 7,   // no shortcuts: the reference path
};

inline constexpr unsigned kAllFeatures = kTexture | kGouraud | kCombine | kAlphaTest | kBlend | kDepth;

// Constant over one primitive.
struct SpanContext {
    Target target;
    const Texture* texture = nullptr; // never null inside a span
    Address addressU = Address::Wrap;
    Address addressV = Address::Wrap;
    Stage stage;
    uint32_t diffuse = 0xFFFFFFFF; // the colour when not interpolated
    Compare alphaFunc = Compare::Always;
    uint32_t alphaRef = 0;
    BlendFactor srcBlend = BlendFactor::One;
    BlendFactor dstBlend = BlendFactor::Zero;
    Compare depthFunc = Compare::LessEqual;
    bool depthWrite = true;
    // Steps per pixel to the right: texel coordinates in 16.16, colour channels (a, r, g, b) in 16.16.
    int64_t ds = 0, dt = 0;
    int32_t dColour[4] = {0, 0, 0, 0};
    float dz = 0;
};

// Values at the first pixel of a span; z is taken at zIndex pixels to its left (the row's reference
// column), so the depth of a pixel does not depend on where its span starts.
struct SpanStart {
    int64_t s = 0, t = 0;
    int32_t colour[4] = {0, 0, 0, 0};
    float z = 0;
    int zIndex = 0;
};

// One span: pixels [x0, x1) of row y.
struct SpanRow {
    int y = 0, x0 = 0, x1 = 0;
    SpanStart start;
};

// Draws `count` spans of one primitive, each on its own row, in order.
using SpanFn = void (*)(const SpanContext&, const SpanRow* rows, int count);

SpanFn SelectSpan(unsigned features);

// Rows [y0, y1) of pixels [x0, x1) of one primitive (an axis-aligned rectangle) whose rows start with the
// same values but t: t[i] is row y0 + i's.
struct SpanRect {
    int y0 = 0, y1 = 0, x0 = 0, x1 = 0;
    SpanStart start;
    const int64_t* t = nullptr;
};

using RectFn = void (*)(const SpanContext&, const SpanRect&);

// The rectangle's rows drawn in one call, for textured features without an alpha test or interpolated
// colour (whose rows could meet their texels one to one); null for the others.
RectFn SelectRect(unsigned features);

} // namespace raster
