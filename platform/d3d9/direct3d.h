// IDirect3D9: one adapter showing a 640 x 480 X8R8G8B8 mode, and software devices.
#pragma once

#include "platform/d3d9/d3d9.h"

namespace d3d9 {

// Has no fields of its own: the answers come from constants of Device and Texture, and a new
// device goes to the caller without being remembered here.
class Direct3D final : public ComObject<IDirect3D9> {
public:
    HRESULT GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* mode) override;
    HRESULT CheckDeviceFormat(UINT adapter, D3DDEVTYPE deviceType, D3DFORMAT adapterFormat, DWORD usage,
                              D3DRESOURCETYPE resourceType, D3DFORMAT checkFormat) override;
    HRESULT GetDeviceCaps(UINT adapter, D3DDEVTYPE deviceType, D3DCAPS9* caps) override;
    // A null device is refused; otherwise *device is written even when the call fails.
    HRESULT CreateDevice(UINT adapter, D3DDEVTYPE deviceType, HWND focusWindow, DWORD behaviorFlags,
                         D3DPRESENT_PARAMETERS* params, IDirect3DDevice9** device) override;
};

} // namespace d3d9
