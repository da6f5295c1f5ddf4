/*
 * Answers questions about a single adapter from fixed values and creates software devices on it.
 * Direct3DCreate9 is the way in; the object it returns keeps nothing between calls, so queries and
 * CreateDevice may come in any order. A call for an adapter other than D3DADAPTER_DEFAULT fails
 * with D3DERR_INVALIDCALL.
 */
#include "platform/d3d9/direct3d.h"

#include <new>

#include "platform/d3d9/device.h"
#include "platform/d3d9/texture.h"

namespace d3d9 {

namespace {

bool IsColourFormat(D3DFORMAT format) {
    return format == D3DFMT_A8R8G8B8 || format == D3DFMT_X8R8G8B8;
}

} // namespace

HRESULT Direct3D::GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* mode) {
    if (adapter != D3DADAPTER_DEFAULT || !mode)
        return D3DERR_INVALIDCALL;
    *mode = {Device::kDefaultWidth, Device::kDefaultHeight, 60, D3DFMT_X8R8G8B8};
    return D3D_OK;
}

HRESULT Direct3D::CheckDeviceFormat(UINT adapter, D3DDEVTYPE deviceType, D3DFORMAT adapterFormat, DWORD usage,
                                    D3DRESOURCETYPE resourceType, D3DFORMAT checkFormat) {
    if (adapter != D3DADAPTER_DEFAULT)
        return D3DERR_INVALIDCALL;
    // A well-formed question about an unsupported format or resource gets D3DERR_NOTAVAILABLE,
    // which tells it apart from a bad adapter.
    const bool resource = resourceType == D3DRTYPE_TEXTURE || resourceType == D3DRTYPE_SURFACE;
    return resource && IsColourFormat(adapterFormat) && IsColourFormat(checkFormat) ? D3D_OK
                                                                                    : D3DERR_NOTAVAILABLE;
}

HRESULT Direct3D::GetDeviceCaps(UINT adapter, D3DDEVTYPE deviceType, D3DCAPS9* caps) {
    if (adapter != D3DADAPTER_DEFAULT || !caps)
        return D3DERR_INVALIDCALL;
    *caps = {deviceType, adapter, Texture::kMaxSize, Texture::kMaxSize};
    return D3D_OK;
}

// The out pointer is cleared before the adapter is checked, so a refused adapter leaves null in
// it. Device::Create reports failure through result.
HRESULT Direct3D::CreateDevice(UINT adapter, D3DDEVTYPE deviceType, HWND focusWindow, DWORD behaviorFlags,
                               D3DPRESENT_PARAMETERS* params, IDirect3DDevice9** device) {
    if (!device)
        return D3DERR_INVALIDCALL;
    *device = nullptr;
    if (adapter != D3DADAPTER_DEFAULT)
        return D3DERR_INVALIDCALL;
    HRESULT result = D3D_OK;
    *device = Device::Create(params, &result);
    return result;
}

} // namespace d3d9

IDirect3D9* Direct3DCreate9(UINT sdkVersion) {
    if (sdkVersion != D3D_SDK_VERSION)
        return nullptr;
    // With nothrow, lack of memory gives null just as a wrong version does.
    return new (std::nothrow) d3d9::Direct3D();
}
