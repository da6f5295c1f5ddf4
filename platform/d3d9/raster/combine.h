// Texture stage 0: colour and alpha operations on the texel and the diffuse colour.
#pragma once

#include <cstdint>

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

// True when Combine(stage, texel, diffuse) == texel for every texel.
bool CombineKeepsTexel(const Stage& stage, uint32_t diffuse);

} // namespace raster
