// Render, sampler and texture-stage states, transforms, viewport, material and scissor: stored as given
// (values outside the supported set are refused), translated for the core at each draw.
#include <initializer_list>

#include "platform/d3d9/device.h"

namespace d3d9 {

namespace {

bool OneOf(DWORD value, std::initializer_list<DWORD> allowed) {
    for (DWORD a : allowed)
        if (value == a)
            return true;
    return false;
}

// Strict: 2 counts as true in C but is refused here.
bool IsBool(DWORD v) {
    return v == FALSE || v == TRUE;
}
// ToCompare works by subtraction and needs this range: 1 to 8 become 0 to 7.
bool IsCompare(DWORD v) {
    return v >= D3DCMP_NEVER && v <= D3DCMP_ALWAYS;
}
// The factors ToBlend can tell apart; it would turn another into One.
bool IsBlend(DWORD v) {
    return OneOf(v, {D3DBLEND_ZERO, D3DBLEND_ONE, D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA});
}
bool IsFilter(DWORD v) {
    return OneOf(v, {D3DTEXF_NONE, D3DTEXF_POINT, D3DTEXF_LINEAR});
}
// The unbroken run of values that ToOp shifts down to start at zero.
bool IsOp(DWORD v) {
    return v >= D3DTOP_DISABLE && v <= D3DTOP_MODULATE2X;
}
// Compares whole values, so an argument with a modifier bit such as D3DTA_COMPLEMENT is refused.
bool IsArg(DWORD v) {
    return OneOf(v, {D3DTA_DIFFUSE, D3DTA_CURRENT, D3DTA_TEXTURE});
}

// Where a state is kept and which values it takes. The pointer leads into the states given to the
// lookup, so a Slot is for use at once. Both members are null for a state that is not supported.
struct Slot {
    DWORD* value;
    bool (*valid)(DWORD);
};

// Serves setting and reading alike, so both know the same states. A state added here also needs a
// field in RenderStates and, to affect drawing, a line in RasterState.
Slot RenderSlot(RenderStates& r, D3DRENDERSTATETYPE state) {
    switch (state) {
    case D3DRS_ZENABLE:
        return {&r.zEnable, [](DWORD v) { return v == D3DZB_FALSE || v == D3DZB_TRUE; }};
    case D3DRS_ZWRITEENABLE:
        return {&r.zWriteEnable, IsBool};
    case D3DRS_ZFUNC:
        return {&r.zFunc, IsCompare};
    case D3DRS_ALPHATESTENABLE:
        return {&r.alphaTestEnable, IsBool};
    case D3DRS_ALPHAREF:
        // RasterState narrows this to uint8_t, where 256 would become 0.
        return {&r.alphaRef, [](DWORD v) { return v <= 255; }};
    case D3DRS_ALPHAFUNC:
        return {&r.alphaFunc, IsCompare};
    case D3DRS_ALPHABLENDENABLE:
        return {&r.alphaBlendEnable, IsBool};
    case D3DRS_SRCBLEND:
        return {&r.srcBlend, IsBlend};
    case D3DRS_DESTBLEND:
        return {&r.destBlend, IsBlend};
    case D3DRS_CULLMODE:
        return {&r.cullMode, [](DWORD v) { return OneOf(v, {D3DCULL_NONE, D3DCULL_CW, D3DCULL_CCW}); }};
    case D3DRS_LIGHTING:
        return {&r.lighting, IsBool};
    case D3DRS_DIFFUSEMATERIALSOURCE:
        return {&r.diffuseMaterialSource, [](DWORD v) { return v == D3DMCS_MATERIAL || v == D3DMCS_COLOR1; }};
    case D3DRS_SCISSORTESTENABLE:
        return {&r.scissorTestEnable, IsBool};
    }
    return {nullptr, nullptr};
}

Slot SamplerSlot(SamplerStates& s, D3DSAMPLERSTATETYPE type) {
    switch (type) {
    case D3DSAMP_ADDRESSU:
        // ToAddress would treat a mirrored address as wrapping, so it is refused here.
        return {&s.addressU, [](DWORD v) { return v == D3DTADDRESS_WRAP || v == D3DTADDRESS_CLAMP; }};
    case D3DSAMP_ADDRESSV:
        return {&s.addressV, [](DWORD v) { return v == D3DTADDRESS_WRAP || v == D3DTADDRESS_CLAMP; }};
    case D3DSAMP_MAGFILTER:
        return {&s.magFilter, IsFilter};
    case D3DSAMP_MINFILTER:
        return {&s.minFilter, IsFilter};
    case D3DSAMP_MIPFILTER:
        return {&s.mipFilter, IsFilter};
    }
    return {nullptr, nullptr};
}

Slot StageSlot(StageStates& s, D3DTEXTURESTAGESTATETYPE type) {
    switch (type) {
    case D3DTSS_COLOROP:
        return {&s.colorOp, IsOp};
    case D3DTSS_COLORARG1:
        return {&s.colorArg1, IsArg};
    case D3DTSS_COLORARG2:
        return {&s.colorArg2, IsArg};
    case D3DTSS_ALPHAOP:
        return {&s.alphaOp, IsOp};
    case D3DTSS_ALPHAARG1:
        return {&s.alphaArg1, IsArg};
    case D3DTSS_ALPHAARG2:
        return {&s.alphaArg2, IsArg};
    case D3DTSS_TEXTURETRANSFORMFLAGS:
        // RasterState switches the texture matrix on for D3DTTFF_COUNT2 and off otherwise.
        return {&s.textureTransformFlags,
                [](DWORD v) { return v == D3DTTFF_DISABLE || v == D3DTTFF_COUNT2; }};
    }
    return {nullptr, nullptr};
}

// The null test comes first because an unsupported slot has no check to call. A refused value
// leaves the stored one as it was.
HRESULT Store(Slot slot, DWORD value) {
    if (!slot.value || !slot.valid(value))
        return D3DERR_INVALIDCALL;
    *slot.value = value;
    return D3D_OK;
}

// On failure the caller's variable is left unwritten.
HRESULT Load(Slot slot, DWORD* value) {
    if (!slot.value || !value)
        return D3DERR_INVALIDCALL;
    *value = *slot.value;
    return D3D_OK;
}

// Null stands for a transform the device does not keep; both callers turn that into
// D3DERR_INVALIDCALL.
D3DMATRIX* TransformSlot(DeviceState& s, D3DTRANSFORMSTATETYPE state) {
    switch (state) {
    case D3DTS_VIEW:
        return &s.view;
    case D3DTS_PROJECTION:
        return &s.projection;
    case D3DTS_TEXTURE0:
        return &s.texture0;
    case D3DTS_WORLD:
        return &s.world;
    }
    return nullptr;
}

} // namespace

// Sets what depends on the device and leaves the rest to the member defaults. For 640 x 480 the
// viewport is {0, 0, 640, 480, 0, 1} and the scissor rectangle {0, 0, 640, 480}.
DeviceState DefaultState(UINT width, UINT height, bool hasDepth) {
    DeviceState s;
    s.render.zEnable = hasDepth ? D3DZB_TRUE : D3DZB_FALSE;
    s.viewport = {0, 0, width, height, 0.0f, 1.0f};
    s.scissor = {0, 0, LONG(width), LONG(height)};
    return s;
}

// Affects later draws alone, as DrawPrimitive has copied the states into the commands already
// recorded.
HRESULT Device::SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) {
    D3DMATRIX* slot = TransformSlot(state_, state);
    if (!slot || !matrix)
        return D3DERR_INVALIDCALL;
    *slot = *matrix;
    return D3D_OK;
}

HRESULT Device::GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix) {
    D3DMATRIX* slot = TransformSlot(state_, state);
    if (!slot || !matrix)
        return D3DERR_INVALIDCALL;
    *matrix = *slot;
    return D3D_OK;
}

// The sums are made in 64 bits: X = 4294967295 with Width = 2 would wrap to 1 in 32 bits and pass.
// The depth tests are negated so that a NaN, which fails both comparisons, is refused. MinZ may
// lie above MaxZ.
HRESULT Device::SetViewport(const D3DVIEWPORT9* viewport) {
    if (!viewport || viewport->Width == 0 || viewport->Height == 0 ||
        uint64_t(viewport->X) + viewport->Width > width_ ||
        uint64_t(viewport->Y) + viewport->Height > height_ ||
        !(viewport->MinZ >= 0.0f && viewport->MinZ <= 1.0f) ||
        !(viewport->MaxZ >= 0.0f && viewport->MaxZ <= 1.0f))
        return D3DERR_INVALIDCALL;
    state_.viewport = *viewport;
    return D3D_OK;
}

HRESULT Device::GetViewport(D3DVIEWPORT9* viewport) {
    if (!viewport)
        return D3DERR_INVALIDCALL;
    *viewport = state_.viewport;
    return D3D_OK;
}

// Stored whole; RasterState passes Emissive and Diffuse on to the core.
HRESULT Device::SetMaterial(const D3DMATERIAL9* material) {
    if (!material)
        return D3DERR_INVALIDCALL;
    state_.material = *material;
    return D3D_OK;
}

HRESULT Device::GetMaterial(D3DMATERIAL9* material) {
    if (!material)
        return D3DERR_INVALIDCALL;
    *material = state_.material;
    return D3D_OK;
}

HRESULT Device::SetRenderState(D3DRENDERSTATETYPE state, DWORD value) {
    return Store(RenderSlot(state_.render, state), value);
}

HRESULT Device::GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) {
    return Load(RenderSlot(state_.render, state), value);
}

HRESULT Device::GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value) {
    return stage == 0 ? Load(StageSlot(state_.stage, type), value) : D3DERR_INVALIDCALL;
}

// Stage 0 is the one stage kept, so another number is refused before the lookup.
HRESULT Device::SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) {
    return stage == 0 ? Store(StageSlot(state_.stage, type), value) : D3DERR_INVALIDCALL;
}

HRESULT Device::GetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD* value) {
    return sampler == 0 ? Load(SamplerSlot(state_.sampler, type), value) : D3DERR_INVALIDCALL;
}

HRESULT Device::SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD value) {
    return sampler == 0 ? Store(SamplerSlot(state_.sampler, type), value) : D3DERR_INVALIDCALL;
}

// Edges may coincide: {10, 10, 10, 20} is stored as an empty rectangle. Reversed edges are
// refused, so the width and height that follow from it are never negative.
HRESULT Device::SetScissorRect(const RECT* rect) {
    if (!rect || rect->left < 0 || rect->top < 0 || rect->left > rect->right || rect->top > rect->bottom)
        return D3DERR_INVALIDCALL;
    state_.scissor = *rect;
    return D3D_OK;
}

HRESULT Device::GetScissorRect(RECT* rect) {
    if (!rect)
        return D3DERR_INVALIDCALL;
    *rect = state_.scissor;
    return D3D_OK;
}

} // namespace d3d9
