/*
 * Keeps texels in memory and tracks, row by row, where they are opaque. LockRect has recorded
 * draws made before it hands out a pointer, and notes which rows may change. UnlockRect then gives
 * the content a new number and rescans just those rows. Lock and unlock must alternate, and one
 * lock can be open at a time.
 */
#include "platform/d3d9/texture.h"

#include <atomic>
#include <new>

#include "platform/d3d9/device.h"

namespace d3d9 {

namespace {

uint64_t NewContent() {
    // Shared by all textures and atomic, so two threads cannot get the same number; the first one
    // given is 1.
    static std::atomic<uint64_t> last{0};
    return ++last;
}

} // namespace

Texture::Texture(UINT width, UINT height, DWORD usage, D3DPOOL pool)
    : width_(width), height_(height), usage_(usage), pool_(pool), texels_(size_t(width) * height),
      opaqueRuns_(height), content_(NewContent()) {}

Texture* Texture::Create(UINT width, UINT height, DWORD usage, D3DPOOL pool, HRESULT* result) {
    if (width == 0 || height == 0 || width > kMaxSize || height > kMaxSize) {
        *result = D3DERR_INVALIDCALL;
        return nullptr;
    }
    try {
        // The vectors allocate inside the constructor; if one throws, new frees the object itself
        // and nothing leaks.
        Texture* texture = new Texture(width, height, usage, pool);
        *result = D3D_OK;
        return texture;
    } catch (const std::bad_alloc&) {
        *result = D3DERR_OUTOFVIDEOMEMORY;
        return nullptr;
    }
}

HRESULT Texture::GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) {
    if (level != 0 || !desc)
        return D3DERR_INVALIDCALL;
    *desc = {D3DFMT_A8R8G8B8, D3DRTYPE_TEXTURE, usage_, pool_, D3DMULTISAMPLE_NONE, 0, width_, height_};
    return D3D_OK;
}

HRESULT Texture::LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) {
    if (!locked)
        return D3DERR_INVALIDCALL;
    *locked = {0, nullptr}; // what a failed lock leaves
    if (level != 0 || locked_)
        return D3DERR_INVALIDCALL;
    // Recorded draws must read the texels as they are now, before the caller can overwrite them
    // through the pointer.
    if (pendingDraws_)
        pendingDraws_->DrawRecorded();
    size_t offset = 0;
    lockedTop_ = 0;
    lockedBottom_ = height_;
    if (rect) {
        if (rect->left < 0 || rect->top < 0 || rect->right > LONG(width_) || rect->bottom > LONG(height_) ||
            rect->left >= rect->right || rect->top >= rect->bottom)
            return D3DERR_INVALIDCALL;
        offset = size_t(rect->top) * width_ + size_t(rect->left);
        lockedTop_ = UINT(rect->top);
        lockedBottom_ = UINT(rect->bottom);
    }
    locked->Pitch = INT(width_ * 4);
    locked->pBits = texels_.data() + offset;
    locked_ = true;
    return D3D_OK;
}

void Texture::SetPendingDraws(Device* device) {
    if (device && pendingDraws_ && pendingDraws_ != device)
        pendingDraws_->DrawRecorded(); // which lets go of these texels
    // Set after the old device has drawn, so that its letting go cannot wipe out the new entry.
    pendingDraws_ = device;
}

HRESULT Texture::UnlockRect(UINT level) {
    if (level != 0 || !locked_)
        return D3DERR_INVALIDCALL;
    locked_ = false;
    content_ = NewContent();
    const auto whole = [this](UINT y) {
        return opaqueRuns_[y].from == 0 && opaqueRuns_[y].to == int(width_);
    };
    // The count is corrected rather than redone: the locked rows' old runs are subtracted before
    // the scan overwrites them, and their new runs are added after it.
    for (UINT y = lockedTop_; y < lockedBottom_; ++y)
        opaqueRows_ -= whole(y) ? 1 : 0;
    raster::FindOpaqueRuns(texels_.data(), int(width_), int(lockedTop_), int(lockedBottom_),
                           opaqueRuns_.data());
    for (UINT y = lockedTop_; y < lockedBottom_; ++y)
        opaqueRows_ += whole(y) ? 1 : 0;
    return D3D_OK;
}

} // namespace d3d9
