/*
 * Reduces the state of a draw to what the span code needs: a context, the clip rectangles and a
 * mask of features. PrepareDraw does this once per draw, and PrimitiveFeatures then adds the bits
 * that depend on a primitive's colours and filter. On the general path the mask is fixed rather
 * than derived from the states.
 */
#include "platform/d3d9/raster/draw_setup.h"

#include "platform/d3d9/raster/combine.h"

namespace raster {

namespace {

// Used when a draw has no usable texture, so the context's texture pointer is never null.
// Modulating by a texel of all ones leaves the diffuse colour as it is.
const uint32_t kWhiteTexel = 0xFFFFFFFF;
const Texture kWhite{&kWhiteTexel, 1, 1, nullptr, true};

} // namespace

bool CombineKeepsTexel(const Stage& stage, uint32_t diffuse) {
    const auto keeps = [](StageOp op, StageArg a1, StageArg a2, bool diffuseIsOne) {
        switch (op) {
        case StageOp::SelectArg1:
            return a1 == StageArg::Texture;
        case StageOp::SelectArg2:
            return a2 == StageArg::Texture;
        case StageOp::Modulate:
            // A channel times 255 stays the same, so the texel survives only if exactly one
            // argument is the texture and the diffuse is full. With 0x80FFFFFF, colour passes but
            // a modulated alpha does not.
            return (a1 == StageArg::Texture) != (a2 == StageArg::Texture) && diffuseIsOne;
        case StageOp::Disable:
        case StageOp::Modulate2x:
            return false;
        }
        return false;
    };
    return keeps(stage.colourOp, stage.colourArg1, stage.colourArg2,
                 (diffuse & 0x00FFFFFFu) == 0x00FFFFFFu) &&
           keeps(stage.alphaOp, stage.alphaArg1, stage.alphaArg2, (diffuse >> 24) == 0xFF);
}

Rect DrawClip(const State& state, const Target& target) {
    const Viewport& vp = state.viewport;
    const Rect clip = Intersect(Rect{vp.x, vp.y, vp.x + vp.width, vp.y + vp.height},
                                Rect{0, 0, target.width, target.height});
    return state.scissorEnable ? Intersect(clip, state.scissor) : clip;
}

DrawSetup PrepareDraw(const State& state, const Target& target, PathChoice path) {
    DrawSetup setup;
    setup.general = path == PathChoice::General;
    SpanContext& c = setup.context;
    c.target = target;
    c.stage = state.stage;
    c.texture = state.texture && state.texture->texels && state.texture->width > 0 ? state.texture : &kWhite;
    c.addressU = state.sampler.addressU;
    c.addressV = state.sampler.addressV;
    // A disabled test or blend is replaced by its neutral setting, Always or One and Zero. The
    // feature bits below then follow from these values alone, and an enabled test that always
    // passes costs no more than a disabled one.
    c.alphaFunc = state.alphaTest ? state.alphaFunc : Compare::Always;
    c.alphaRef = state.alphaRef;
    c.srcBlend = state.blend ? state.srcBlend : BlendFactor::One;
    c.dstBlend = state.blend ? state.dstBlend : BlendFactor::Zero;
    // Without a depth plane, or with depth disabled, the test passes and nothing is written, even
    // if depthWrite is set.
    const bool depth = state.depthEnable && target.depth;
    c.depthFunc = depth ? state.depthFunc : Compare::Always;
    c.depthWrite = depth && state.depthWrite;
    setup.sampler = state.sampler;

    setup.clip = DrawClip(state, target);
    setup.bounds = state.limitEnable ? Intersect(setup.clip, state.limit) : setup.clip;

    if (setup.general) {
        setup.features = kAllFeatures | kGeneral;
        return setup;
    }
    unsigned f = 0;
    if (c.texture != &kWhite)
        f |= kTexture;
    if (c.alphaFunc != Compare::Always)
        f |= kAlphaTest;
    if (!(c.srcBlend == BlendFactor::One && c.dstBlend == BlendFactor::Zero))
        f |= kBlend;
    // A test that always passes still needs the depth code when it writes.
    if (c.depthFunc != Compare::Always || c.depthWrite)
        f |= kDepth;
    setup.features = f;
    return setup;
}

unsigned PrimitiveFeatures(const DrawSetup& setup, bool gouraud, uint32_t diffuse, Filter filter) {
    unsigned f = setup.features;
    if (filter == Filter::Linear)
        f |= kLinear;
    if (setup.general)
        return f;
    // Interpolated colours change along the span, so one diffuse value cannot show that combining
    // may be skipped.
    if (gouraud)
        f |= kGouraud | kCombine;
    else if (!CombineKeepsTexel(setup.context.stage, diffuse))
        f |= kCombine;
    return f;
}

} // namespace raster
