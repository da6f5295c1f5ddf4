/*
 * Gives callers direct access to the device's back buffer. Size and pixels are fetched from the
 * device on each call, so nothing about them is stored here. LockRect checks the request, locks
 * the device's buffer and remembers whether it was for writing, because UnlockRect must hand the
 * same answer back.
 */
#include "platform/d3d9/surface.h"

#include "platform/d3d9/device.h"

namespace d3d9 {

BackBufferSurface::BackBufferSurface(Device* device) : device_(device) {
    device_->AddRef();
}

BackBufferSurface::~BackBufferSurface() {
    // A lock still open is returned first, since the Release below may destroy the device.
    if (locked_)
        device_->UnlockBackBuffer(forWriting_);
    device_->Release();
}

HRESULT BackBufferSurface::GetDesc(D3DSURFACE_DESC* desc) {
    if (!desc)
        return D3DERR_INVALIDCALL;
    const raster::Target target = device_->BackBuffer();
    *desc = {device_->BackBufferFormat(), D3DRTYPE_SURFACE,
             D3DUSAGE_RENDERTARGET,       D3DPOOL_DEFAULT,
             D3DMULTISAMPLE_NONE,         0,
             UINT(target.width),          UINT(target.height)};
    return D3D_OK;
}

HRESULT BackBufferSurface::LockRect(D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) {
    if (!locked)
        return D3DERR_INVALIDCALL;
    *locked = {0, nullptr}; // what a failed lock leaves
    if (locked_)
        return D3DERR_INVALIDCALL;
    raster::Target target = device_->BackBuffer();
    size_t offset = 0;
    if (rect) {
        if (rect->left < 0 || rect->top < 0 || rect->right > target.width || rect->bottom > target.height ||
            rect->left >= rect->right || rect->top >= rect->bottom)
            return D3DERR_INVALIDCALL;
        // Counted in pixels, not bytes: with a pitch of 640, top 2 and left 5 give 1285.
        offset = size_t(rect->top) * size_t(target.pitch) + size_t(rect->left);
    }
    // Reached only once the rectangle has passed, so a refused call leaves no device lock behind.
    forWriting_ = !(flags & D3DLOCK_READONLY);
    target = device_->LockBackBuffer(forWriting_);
    locked->Pitch = INT(target.pitch * 4);
    locked->pBits = target.colour + offset;
    locked_ = true;
    return D3D_OK;
}

HRESULT BackBufferSurface::UnlockRect() {
    if (!locked_)
        return D3DERR_INVALIDCALL;
    locked_ = false;
    device_->UnlockBackBuffer(forWriting_);
    return D3D_OK;
}

} // namespace d3d9
