// The back buffer as a surface: a view of the device's live pixels, which it keeps alive.
#pragma once

#include "platform/d3d9/d3d9.h"

namespace d3d9 {

class Device;

class BackBufferSurface final : public ComObject<IDirect3DSurface9> {
public:
    explicit BackBufferSurface(Device* device);

    HRESULT GetDesc(D3DSURFACE_DESC* desc) override;
    HRESULT LockRect(D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) override;
    HRESULT UnlockRect() override;

private:
    ~BackBufferSurface() override;

    Device* device_;
    bool locked_ = false;
    bool forWriting_ = false;
};

} // namespace d3d9
