// PNG images from memory (libpng's simplified API): image information and A8R8G8B8 textures,
// unpremultiplied, every PNG colour type. Damaged data gives D3DXERR_INVALIDDATA, never a crash.
#include <png.h>

#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "platform/d3d9/d3dx9.h"

namespace {

constexpr size_t kSignatureSize = 8;

// Null data and anything shorter than the signature are refused first, so the compare reads only
// bytes that exist.
bool HasPngSignature(const void* data, UINT size) {
    return data && size >= kSignatureSize &&
           png_sig_cmp(static_cast<png_const_bytep>(data), 0, kSignatureSize) == 0;
}

// Owns libpng's decoding state. The destructor frees it on each return path, and the zeroed image
// makes that harmless when Begin stopped before libpng had allocated anything.
struct ImageReader {
    png_image image{};
    ~ImageReader() { png_image_free(&image); }

    // Reads just the header, which fills in width and height; the pixels wait for
    // png_image_finish_read. The version field must be set first, as libpng checks it, and the
    // data must outlive the reader because it is read in place.
    bool Begin(const void* data, UINT size) {
        image.version = PNG_IMAGE_VERSION;
        return HasPngSignature(data, size) && png_image_begin_read_from_memory(&image, data, size) != 0;
    }
};

D3DXIMAGE_INFO InfoOf(const png_image& image) {
    return {image.width, image.height, 1, 1, D3DFMT_A8R8G8B8, D3DRTYPE_TEXTURE, D3DXIFF_PNG};
}

// 0 and 1 pass as well as the two special values; 2 or more is refused, since one level is
// created.
bool AcceptsLevels(UINT levels) {
    return levels <= 1 || levels == D3DX_DEFAULT || levels == D3DX_FROM_FILE;
}

// Nothing is rescaled: for an image 100 wide, a request of 0, D3DX_DEFAULT or 100 passes and 128
// is refused.
bool AcceptsSize(UINT requested, UINT actual) {
    return requested == 0 || requested == D3DX_DEFAULT || requested == actual;
}

} // namespace

HRESULT D3DXGetImageInfoFromFileInMemory(const void* data, UINT size, D3DXIMAGE_INFO* info) {
    if (!info)
        return D3DERR_INVALIDCALL;
    ImageReader reader;
    if (!reader.Begin(data, size))
        return D3DXERR_INVALIDDATA;
    *info = InfoOf(reader.image);
    return D3D_OK;
}

HRESULT D3DXCreateTextureFromFileInMemoryEx(IDirect3DDevice9* device, const void* data, UINT size, UINT width,
                                            UINT height, UINT mipLevels, DWORD usage, D3DFORMAT format,
                                            D3DPOOL pool, DWORD filter, DWORD mipFilter, D3DCOLOR colorKey,
                                            D3DXIMAGE_INFO* srcInfo, PALETTEENTRY* palette,
                                            IDirect3DTexture9** texture) {
    if (!texture)
        return D3DERR_INVALIDCALL;
    *texture = nullptr;
    if (!device || colorKey != 0 || !AcceptsLevels(mipLevels) ||
        (format != D3DFMT_A8R8G8B8 && format != D3DFMT_UNKNOWN))
        return D3DERR_INVALIDCALL;

    ImageReader reader;
    if (!reader.Begin(data, size))
        return D3DXERR_INVALIDDATA;
    png_image& image = reader.image;
    if (!AcceptsSize(width, image.width) || !AcceptsSize(height, image.height))
        return D3DERR_INVALIDCALL;
    D3DCAPS9 caps{};
    if (FAILED(device->GetDeviceCaps(&caps)))
        return D3DERR_INVALIDCALL;
    // Tested on the header's size before the pixel buffer is allocated, so a tiny file declaring a
    // huge image costs no memory.
    if (image.width > caps.MaxTextureWidth || image.height > caps.MaxTextureHeight)
        return D3DERR_NOTAVAILABLE;

    // BGRA bytes in memory are 0xAARRGGBB words on a little-endian machine.
    image.format = PNG_FORMAT_BGRA;
    std::vector<uint32_t> pixels;
    try {
        pixels.resize(size_t(image.width) * image.height);
    } catch (const std::bad_alloc&) {
        return D3DERR_OUTOFVIDEOMEMORY;
    }
    // A row stride of 0 means tightly packed rows, which matches the buffer's width x height
    // words. No background is given because the format keeps alpha.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        return D3DXERR_INVALIDDATA;

    // Created only after decoding has succeeded, so damaged data never leaves a texture to
    // release.
    IDirect3DTexture9* created = nullptr;
    const HRESULT result =
        device->CreateTexture(image.width, image.height, 1, usage, D3DFMT_A8R8G8B8, pool, &created, nullptr);
    if (FAILED(result))
        return result;
    D3DLOCKED_RECT locked{};
    if (FAILED(created->LockRect(0, &locked, nullptr, 0))) {
        created->Release();
        return D3DERR_INVALIDCALL;
    }
    // Copied row by row because the pitch may exceed width x 4 bytes. For an image 3 pixels wide,
    // row 2 starts at word 6 of the buffer and at byte 2 x Pitch of the texture, and 12 bytes are
    // copied.
    for (UINT y = 0; y < image.height; ++y)
        std::memcpy(static_cast<uint8_t*>(locked.pBits) + size_t(y) * size_t(locked.Pitch),
                    pixels.data() + size_t(y) * image.width, size_t(image.width) * 4);
    created->UnlockRect(0);
    // Both outputs are filled only once nothing can fail any more; until then the texture pointer
    // stays null and srcInfo untouched.
    if (srcInfo)
        *srcInfo = InfoOf(image);
    *texture = created;
    return D3D_OK;
}

HRESULT D3DXCreateTextureFromFileInMemory(IDirect3DDevice9* device, const void* data, UINT size,
                                          IDirect3DTexture9** texture) {
    return D3DXCreateTextureFromFileInMemoryEx(device, data, size, D3DX_DEFAULT, D3DX_DEFAULT, D3DX_DEFAULT,
                                               0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED, D3DX_DEFAULT, D3DX_DEFAULT,
                                               0, nullptr, nullptr, texture);
}
