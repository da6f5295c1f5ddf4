// Saving a surface as a JPEG file (TurboJPEG). The path arrives as UTF-16 and is opened as UTF-8.
#include <turbojpeg.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/d3d9/d3dx9.h"
#include "platform/win32/utf.h"

namespace {

constexpr int kQuality = 90;

// Owns the TurboJPEG handle and the output buffer. Starting with a null buffer and size 0 lets
// tjCompress2 allocate it, which is why it must go back through tjFree.
struct Compressor {
    tjhandle handle = tjInitCompress();
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    ~Compressor() {
        if (jpeg)
            tjFree(jpeg);
        if (handle)
            tjDestroy(handle);
    }
};

bool WriteFile(const std::string& path, const unsigned char* data, unsigned long size) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(data, 1, size, file) == size;
    // fclose comes first in the expression so that the file is closed even after a short write.
    // Its result counts too, because buffered data may fail to reach the disk only then.
    return std::fclose(file) == 0 && written;
}

} // namespace

HRESULT D3DXSaveSurfaceToFileW(LPCWSTR path, D3DXIMAGE_FILEFORMAT format, IDirect3DSurface9* surface,
                               const PALETTEENTRY* palette, const RECT* rect) {
    if (!path || !surface || format != D3DXIFF_JPG)
        return D3DERR_INVALIDCALL;
    D3DSURFACE_DESC desc{};
    if (FAILED(surface->GetDesc(&desc)) || (desc.Format != D3DFMT_A8R8G8B8 && desc.Format != D3DFMT_X8R8G8B8))
        return D3DERR_INVALIDCALL;
    // Without a rectangle the whole surface is locked; with one, the size of the JPEG is the size
    // of the rectangle.
    const RECT area = rect ? *rect : RECT{0, 0, LONG(desc.Width), LONG(desc.Height)};
    D3DLOCKED_RECT locked{};
    if (FAILED(surface->LockRect(&locked, &area, D3DLOCK_READONLY)))
        return D3DERR_INVALIDCALL;
    // Width and height come from the area, while the row step passed below stays the locked pitch,
    // so a narrower area still steps by whole surface rows.
    const int width = area.right - area.left, height = area.bottom - area.top;

    Compressor compressor;
    // A8R8G8B8 words are B, G, R, A bytes in memory.
    const int status = compressor.handle
                           ? tjCompress2(compressor.handle, static_cast<const unsigned char*>(locked.pBits),
                                         width, locked.Pitch, height, TJPF_BGRX, &compressor.jpeg,
                                         &compressor.size, TJSAMP_420, kQuality, TJFLAG_ACCURATEDCT)
                           : -1;
    // Unlocked before the status is looked at, so a failed compression does not leave the surface
    // locked. The JPEG is in its own buffer by now.
    surface->UnlockRect();
    if (status != 0)
        return E_FAIL;
    return WriteFile(win32::ToUtf8(path), compressor.jpeg, compressor.size) ? D3D_OK : E_FAIL;
}
