// Ends a frame as one that changes every pixel ends: the back buffer locked for writing leaves the
// device nothing to keep from the frame before, so Present draws the frame whole. What the drawing
// benchmarks time; a frame that only repeats the last one would draw almost nothing.
#pragma once

#include "platform/d3d9/d3d9.h"

namespace bench {

inline void PresentDrawnWhole(IDirect3DDevice9* device) {
    IDirect3DSurface9* surface = nullptr;
    if (SUCCEEDED(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &surface)) && surface) {
        D3DLOCKED_RECT locked{};
        if (SUCCEEDED(surface->LockRect(&locked, nullptr, 0)))
            surface->UnlockRect();
        surface->Release();
    }
    device->Present(nullptr, nullptr, nullptr, nullptr);
}

} // namespace bench
