// PNG loading from memory: any bytes give a texture or an error code, never a crash or a bad access.
#include <cstddef>
#include <cstdint>

#include "platform/d3d9/d3dx9.h"

namespace {

IDirect3DDevice9* Device() {
    static IDirect3DDevice9* device = [] {
        IDirect3D9* d3d = Direct3DCreate9(D3D_SDK_VERSION);
        D3DPRESENT_PARAMETERS params{};
        params.BackBufferFormat = D3DFMT_A8R8G8B8;
        params.Windowed = TRUE;
        IDirect3DDevice9* created = nullptr;
        d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr, 0, &params, &created);
        d3d->Release();
        return created;
    }();
    return device;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1u << 20)
        return 0;
    D3DXIMAGE_INFO info{};
    D3DXGetImageInfoFromFileInMemory(data, UINT(size), &info);
    IDirect3DTexture9* texture = nullptr;
    const HRESULT result = D3DXCreateTextureFromFileInMemoryEx(
        Device(), data, UINT(size), D3DX_DEFAULT, D3DX_DEFAULT, D3DX_FROM_FILE, 0, D3DFMT_A8R8G8B8,
        D3DPOOL_MANAGED, D3DX_DEFAULT, D3DX_DEFAULT, 0, &info, nullptr, &texture);
    if (SUCCEEDED(result)) {
        D3DLOCKED_RECT locked{};
        if (SUCCEEDED(texture->LockRect(0, &locked, nullptr, 0))) {
            // Touch the last texel: the whole declared size must be there.
            const auto* texels = static_cast<const volatile uint32_t*>(locked.pBits);
            (void)texels[size_t(info.Height - 1) * (size_t(locked.Pitch) / 4) + info.Width - 1];
            texture->UnlockRect(0);
        }
        texture->Release();
    }
    return 0;
}
