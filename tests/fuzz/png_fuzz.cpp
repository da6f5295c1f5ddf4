// PNG loading from memory: any bytes give a texture or an error code, never a crash or a bad access.
// A second pass repairs every chunk's checksum, so that mutated chunks reach the decoder instead of
// being refused at their checksum.
#include <zlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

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

uint32_t BigEndian(const uint8_t* at) {
    return uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | at[3];
}

// libpng allocates a chunk's declared length before reading it (up to 2 GiB for a few bytes of input),
// and under AddressSanitizer each such allocation leaves memory behind until the run hits its limit.
// The game only reads pictures it made; such inputs test libpng's allocator, not this code.
bool ChunksFitTheInput(const uint8_t* data, size_t size) {
    for (size_t at = 8; at + 8 <= size; at += 12 + size_t(BigEndian(data + at)))
        if (BigEndian(data + at) > size - at - 8)
            return false;
    return true;
}

// Each chunk after the 8-byte signature: length, type, data, then the CRC of type and data.
void RepairChecksums(std::vector<uint8_t>& png) {
    for (size_t at = 8; at + 12 <= png.size();) {
        const uint32_t length = BigEndian(&png[at]);
        if (length > png.size() - at - 12)
            break;
        const uint32_t crc = uint32_t(crc32(0, &png[at + 4], uInt(length + 4)));
        for (int i = 0; i < 4; ++i)
            png[at + 8 + length + i] = uint8_t(crc >> (24 - 8 * i));
        at += 12 + length;
    }
}

// Larger pictures take the same path with larger buffers only; decoding them in every run would
// keep the process near its memory limit (the game's largest picture is 765 x 302).
constexpr uint64_t kMaxDecodedTexels = 2048 * 2048;

void Load(const uint8_t* data, size_t size) {
    D3DXIMAGE_INFO info{};
    if (SUCCEEDED(D3DXGetImageInfoFromFileInMemory(data, UINT(size), &info)) &&
        uint64_t(info.Width) * info.Height > kMaxDecodedTexels)
        return;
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
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1u << 20 || !ChunksFitTheInput(data, size))
        return 0;
    Load(data, size);
    std::vector<uint8_t> repaired(data, data + size);
    RepairChecksums(repaired);
    if (!std::equal(repaired.begin(), repaired.end(), data))
        Load(repaired.data(), repaired.size());
    return 0;
}
