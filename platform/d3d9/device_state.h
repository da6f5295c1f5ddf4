// Every sticky state of the software device, with its default. The device supports: render states
// ZENABLE, ZWRITEENABLE, ZFUNC, ALPHATESTENABLE, ALPHAREF, ALPHAFUNC, ALPHABLENDENABLE, SRCBLEND,
// DESTBLEND, CULLMODE, LIGHTING, DIFFUSEMATERIALSOURCE, SCISSORTESTENABLE; sampler 0 ADDRESSU/V, MAG/MIN/
// MIPFILTER; stage 0 COLOROP/ARG1/ARG2, ALPHAOP/ARG1/ARG2, TEXTURETRANSFORMFLAGS; the WORLD, VIEW,
// PROJECTION and TEXTURE0 transforms; viewport, material, scissor rectangle, texture, FVF, stream 0.
#pragma once

#include "platform/d3d9/d3d9.h"

namespace d3d9 {

struct RenderStates {
    DWORD zEnable = D3DZB_TRUE; // D3DZB_FALSE on a device without a depth buffer
    DWORD zWriteEnable = TRUE;
    DWORD zFunc = D3DCMP_LESSEQUAL;
    DWORD alphaTestEnable = FALSE;
    DWORD alphaRef = 0;
    DWORD alphaFunc = D3DCMP_ALWAYS;
    DWORD alphaBlendEnable = FALSE;
    DWORD srcBlend = D3DBLEND_ONE;
    DWORD destBlend = D3DBLEND_ZERO;
    DWORD cullMode = D3DCULL_CCW;
    DWORD lighting = TRUE;
    DWORD diffuseMaterialSource = D3DMCS_COLOR1;
    DWORD scissorTestEnable = FALSE;
};

struct SamplerStates {
    DWORD addressU = D3DTADDRESS_WRAP;
    DWORD addressV = D3DTADDRESS_WRAP;
    DWORD magFilter = D3DTEXF_POINT;
    DWORD minFilter = D3DTEXF_POINT;
    DWORD mipFilter = D3DTEXF_NONE;
};

struct StageStates {
    DWORD colorOp = D3DTOP_MODULATE;
    DWORD colorArg1 = D3DTA_TEXTURE;
    DWORD colorArg2 = D3DTA_CURRENT;
    DWORD alphaOp = D3DTOP_SELECTARG1;
    DWORD alphaArg1 = D3DTA_TEXTURE;
    DWORD alphaArg2 = D3DTA_CURRENT;
    DWORD textureTransformFlags = D3DTTFF_DISABLE;
};

inline constexpr D3DMATRIX kIdentity = {{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}}};

// Everything but the bound objects, which the device holds with references.
struct DeviceState {
    RenderStates render;
    SamplerStates sampler;
    StageStates stage;
    D3DMATRIX world = kIdentity;
    D3DMATRIX view = kIdentity;
    D3DMATRIX projection = kIdentity;
    D3DMATRIX texture0 = kIdentity;
    D3DVIEWPORT9 viewport{0, 0, 0, 0, 0.0f, 1.0f}; // the whole back buffer
    D3DMATERIAL9 material{};
    RECT scissor{0, 0, 0, 0}; // the whole back buffer
    DWORD fvf = 0;
    UINT streamOffset = 0;
    UINT streamStride = 0;
};

// The defaults of a device whose back buffer is width x height.
DeviceState DefaultState(UINT width, UINT height, bool hasDepth);

} // namespace d3d9
