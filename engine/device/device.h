// CDevice: the client-area size and the render, sampler and texture-stage states of DXUT's
// current device, passed straight through (nothing cached, nothing filtered).
#pragma once

#include "engine/core/singleton.h"
#include "engine/core/types.h"
#include "platform/win32/types.h"

namespace OrvEngine {

class CDevice : public CSingleton<CDevice> {
public:
    CDevice() = default;
    ~CDevice() override = default;

    // Size of the client rectangle of DXUT's window; a null pointer skips its value.
    void GetClientSize(f32* w, f32* h) const;
    // Converted through the float overload, so both give the same numbers.
    void GetClientSize(int* w, int* h) const;

    // Without a device these fail with E_FAIL.
    HRESULT SetRenderState(u32 state, u32 value);
    HRESULT SetSamplerState(u32 type, u32 value);      // sampler 0
    HRESULT SetTextureStageState(u32 type, u32 value); // stage 0
};

} // namespace OrvEngine
