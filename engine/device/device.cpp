/*
 * Each call asks DXUT afresh for the device or window, so no pointer is kept here that a recreated
 * device could leave stale. The u32 arguments reach Direct3D through plain casts, and its own
 * HRESULT goes back to the caller.
 */
#include "engine/device/device.h"

#include "platform/d3d9/d3d9.h"
#include "platform/dxut/dxut.h"
#include "platform/win32/win32.h"

namespace OrvEngine {

void CDevice::GetClientSize(f32* w, f32* h) const {
    // Zeroed first, so if GetClientRect fails and fills nothing in, both sizes come out as 0.
    RECT rc{0, 0, 0, 0};
    GetClientRect(DXUTGetHWND(), &rc);
    if (w)
        *w = static_cast<f32>(rc.right - rc.left);
    if (h)
        *h = static_cast<f32>(rc.bottom - rc.top);
}

void CDevice::GetClientSize(int* w, int* h) const {
    f32 fw = 0.0f;
    f32 fh = 0.0f;
    GetClientSize(&fw, &fh);
    if (w)
        *w = static_cast<int>(fw);
    if (h)
        *h = static_cast<int>(fh);
}

HRESULT CDevice::SetRenderState(u32 state, u32 value) {
    IDirect3DDevice9* device = DXUTGetD3D9Device();
    if (!device)
        return E_FAIL;
    return device->SetRenderState(static_cast<D3DRENDERSTATETYPE>(state), value);
}

HRESULT CDevice::SetSamplerState(u32 type, u32 value) {
    IDirect3DDevice9* device = DXUTGetD3D9Device();
    if (!device)
        return E_FAIL;
    return device->SetSamplerState(0, static_cast<D3DSAMPLERSTATETYPE>(type), value);
}

HRESULT CDevice::SetTextureStageState(u32 type, u32 value) {
    IDirect3DDevice9* device = DXUTGetD3D9Device();
    if (!device)
        return E_FAIL;
    return device->SetTextureStageState(0, static_cast<D3DTEXTURESTAGESTATETYPE>(type), value);
}

} // namespace OrvEngine
