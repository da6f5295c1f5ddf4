// Textures: one level of A8R8G8B8 texels in memory, pitch = width x 4; kept across device resets.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/d3d9/d3d9.h"
#include "platform/d3d9/raster/target.h"

namespace d3d9 {

class Device;

class Texture final : public ComObject<IDirect3DTexture9> {
public:
    // Largest side the device accepts.
    static constexpr UINT kMaxSize = 4096;

    // Null when the size is outside 1..kMaxSize or memory runs out (*result says which).
    static Texture* Create(UINT width, UINT height, DWORD usage, D3DPOOL pool, HRESULT* result);

    DWORD GetLevelCount() override { return 1; }
    HRESULT GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) override;
    HRESULT LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) override;
    HRESULT UnlockRect(UINT level) override;

    // While locked, the texels may be changing: the view then claims no opaque texels.
    raster::Texture View() const {
        return {texels_.data(), int(width_), int(height_), locked_ ? nullptr : opaqueRuns_.data(),
                !locked_ && opaqueRows_ == height_};
    }
    bool Locked() const { return locked_; }

    // Names what the texels hold: a new value after every change, never one of another texture.
    uint64_t Content() const { return content_; }

    // The device whose draws of these texels are still to be made: it makes them before the texels may
    // change. Null when there are none. Another device's kept draws of them are made at once.
    void SetPendingDraws(Device* device);

private:
    Texture(UINT width, UINT height, DWORD usage, D3DPOOL pool);

    UINT width_;
    UINT height_;
    DWORD usage_;
    D3DPOOL pool_;
    bool locked_ = false;
    UINT lockedTop_ = 0, lockedBottom_ = 0; // the rows a lock may change
    std::vector<uint32_t> texels_;
    std::vector<raster::TexelRun> opaqueRuns_; // one per row
    UINT opaqueRows_ = 0;                      // rows opaque from end to end
    uint64_t content_;
    Device* pendingDraws_ = nullptr;
};

} // namespace d3d9
