// Everything that decides how a primitive is drawn, in the core's own terms.
#pragma once

#include <cstdint>

#include "platform/d3d9/raster/target.h"
#include "platform/d3d9/raster/types.h"

namespace raster {

struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
    float minZ = 0.0f, maxZ = 1.0f;
};

struct ColourF {
    float r = 0, g = 0, b = 0, a = 0;
};

// With lighting and no lights, a vertex takes the emissive RGB and the diffuse alpha, from the material
// or (alphaFromVertex) from its own colour. Without lighting it keeps its colour.
struct Lighting {
    bool enabled = false;
    bool alphaFromVertex = false;
    ColourF emissive;
    ColourF diffuse;
};

struct Sampler {
    Filter minFilter = Filter::Point;
    Filter magFilter = Filter::Point;
    Address addressU = Address::Wrap;
    Address addressV = Address::Wrap;
};

struct Stage {
    StageOp colourOp = StageOp::Modulate;
    StageArg colourArg1 = StageArg::Texture;
    StageArg colourArg2 = StageArg::Diffuse;
    StageOp alphaOp = StageOp::SelectArg1;
    StageArg alphaArg1 = StageArg::Texture;
    StageArg alphaArg2 = StageArg::Diffuse;
    // (u, v, 1) x rows 1-3 of the texture matrix when set.
    bool transformCoords = false;
    Matrix textureMatrix = Matrix::Identity();
};

struct State {
    Matrix world = Matrix::Identity();
    Matrix view = Matrix::Identity();
    Matrix projection = Matrix::Identity();
    Viewport viewport;
    Lighting lighting;
    Cull cull = Cull::CounterClockwise;

    bool depthEnable = false;
    bool depthWrite = true;
    Compare depthFunc = Compare::LessEqual;

    bool alphaTest = false;
    Compare alphaFunc = Compare::Always;
    uint8_t alphaRef = 0;

    bool blend = false;
    BlendFactor srcBlend = BlendFactor::One;
    BlendFactor dstBlend = BlendFactor::Zero;

    bool scissorEnable = false;
    Rect scissor;
    // Pixels outside the limit are left alone, and every pixel inside it gets what it gets without the
    // limit (the scissor, unlike it, also moves the column values are stepped from): a picture drawn
    // again in parts matches the one drawn whole.
    bool limitEnable = false;
    Rect limit;

    const Texture* texture = nullptr; // null: a white opaque texel
    Sampler sampler;
    Stage stage;
};

} // namespace raster
