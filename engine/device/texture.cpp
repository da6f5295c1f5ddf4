/*
 * Load turns the key into a path, and LoadFromPath reads, checks and decodes that file;
 * CreateBlank asks the device directly. Both store their result through SetTexture, which first
 * ends any lock and drops the previous device texture. Each also records its kind, which Restore
 * uses to repeat the right one after a reset. Lock and Unlock keep the pointer and pitch through
 * which texels are written.
 */
#include "engine/device/texture.h"

#include <memory>
#include <vector>

#include "engine/device/tex_dic.h"
#include "engine/file/file_dic.h"
#include "platform/d3d9/d3d9.h"
#include "platform/d3d9/d3dx9.h"
#include "platform/dxut/dxut.h"

namespace OrvEngine {

namespace {

// Damaged, foreign or oversized pictures are treated as missing files, never handed to texture creation.
bool IsUsablePicture(const D3DXIMAGE_INFO& info, IDirect3DDevice9* device) {
    if (info.ImageFileFormat != D3DXIFF_PNG || info.Width < 1 || info.Height < 1)
        return false;
    // Without a device or its caps there is no limit to compare with, so the picture passes and
    // creation decides.
    D3DCAPS9 caps{};
    if (!device || FAILED(device->GetDeviceCaps(&caps)))
        return true;
    return info.Width <= caps.MaxTextureWidth && info.Height <= caps.MaxTextureHeight;
}

} // namespace

CTexture::~CTexture() {
    Release();
}

IDirect3DTexture9* CTexture::Load(const std::u16string& key) {
    // Key and path are stored before loading, so even a failed texture can be found by its key.
    m_key = key;
    const CTexDic* dic = CTexDic::GetInstance();
    m_path = dic ? dic->MakeFilePath(key) : key;
    return LoadFromPath();
}

IDirect3DTexture9* CTexture::LoadFromPath() {
    CFileDic* files = CFileDic::GetInstance();
    if (!files)
        return nullptr;
    const std::unique_ptr<IFile> file(files->Open(m_path));
    if (!file)
        return nullptr;
    const u32 size = file->GetSize();
    std::vector<u8> buffer(size);
    u32 got = 0;
    // A short read counts as a failure; otherwise the decoder would take the zeros left at the
    // buffer's end for file data.
    if (!file->Read(buffer.data(), size, &got) || got != size)
        return nullptr;

    IDirect3DDevice9* device = DXUTGetD3D9Device();
    D3DXIMAGE_INFO info{};
    if (FAILED(D3DXGetImageInfoFromFileInMemory(buffer.data(), size, &info)) ||
        !IsUsablePicture(info, device))
        return nullptr;

    IDirect3DTexture9* texture = nullptr;
    // Stands in for the result when there is no device, which leads to the last failure branch
    // below.
    HRESULT hr = D3DERR_INVALIDCALL;
    if (device) {
        hr = D3DXCreateTextureFromFileInMemoryEx(device, buffer.data(), size, info.Width, info.Height,
                                                 D3DX_FROM_FILE, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED,
                                                 D3DX_DEFAULT, D3DX_DEFAULT, 0, nullptr, nullptr, &texture);
        // The first try takes the mip count from the file; this one lets D3DX build a full chain,
        // with size, format and pool unchanged.
        if (FAILED(hr))
            hr = D3DXCreateTextureFromFileInMemoryEx(
                device, buffer.data(), size, info.Width, info.Height, D3DX_DEFAULT, 0, D3DFMT_A8R8G8B8,
                D3DPOOL_MANAGED, D3DX_DEFAULT, D3DX_DEFAULT, 0, nullptr, nullptr, &texture);
    }
    if (FAILED(hr)) {
        texture = nullptr;
        if (hr == D3DERR_OUTOFVIDEOMEMORY) {
            // Counts as loaded without a texture; a device reset tries again.
            if (CTexDic* dic = CTexDic::GetInstance())
                dic->DeferMessage(TEXDIC_MESSAGE_OUT_OF_VIDEO_MEMORY);
        } else if (hr == D3DERR_NOTAVAILABLE) {
            // The plain call lets D3DX choose size and format itself. If it fails too, the early
            // return keeps the previous texture and all fields.
            if (FAILED(D3DXCreateTextureFromFileInMemory(device, buffer.data(), size, &texture)) || !texture)
                return nullptr;
        } else {
            // Other failures, a missing device included, record sizes of 0 but still mark the
            // texture as a file one below, so Restore loads it again.
            info = D3DXIMAGE_INFO{};
        }
    }

    SetTexture(texture);
    // These describe the picture in the file. The surface itself was first requested as A8R8G8B8,
    // whatever m_format says.
    m_width = info.Width;
    m_height = info.Height;
    m_depth = info.Depth;
    m_mipLevels = info.MipLevels;
    m_format = static_cast<u32>(info.Format);
    m_kind = TEXTURE_KIND_FILE;
    return m_texture;
}

bool CTexture::CreateBlank(u32 width, u32 height) {
    IDirect3DDevice9* device = DXUTGetD3D9Device();
    if (!device)
        return false;
    IDirect3DTexture9* texture = nullptr;
    if (FAILED(device->CreateTexture(width, height, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture,
                                     nullptr)) ||
        !texture) {
        if (CTexDic* dic = CTexDic::GetInstance())
            dic->DeferMessage(TEXDIC_MESSAGE_CREATE_TEXTURE_FAILED);
        // Kind and sizes are untouched: a texture that was never made stays TEXTURE_KIND_NONE and
        // Restore skips it, while an earlier blank one is tried again at the next reset.
        return false;
    }
    SetTexture(texture);
    m_kind = TEXTURE_KIND_BLANK;
    m_width = width;
    m_height = height;
    m_depth = 1;
    m_mipLevels = 1;
    m_format = static_cast<u32>(D3DFMT_A8R8G8B8);
    return true;
}

void CTexture::Restore() {
    switch (m_kind) {
    case TEXTURE_KIND_FILE:
        LoadFromPath();
        break;
    case TEXTURE_KIND_BLANK:
        CreateBlank(m_width, m_height);
        // Set even if creation failed, because the old pixels are gone either way.
        m_contentLost = 1;
        break;
    default:
        break;
    }
}

void CTexture::Release() {
    SetTexture(nullptr);
}

void CTexture::SetTexture(IDirect3DTexture9* texture) {
    if (m_texture) {
        // The locked pointer belongs to the old texture. If it were kept, Lock would report
        // success for the new one and hand out stale memory.
        if (m_lockedBits)
            Unlock();
        m_texture->Release();
    }
    m_texture = texture;
}

bool CTexture::Lock() {
    if (!m_texture)
        return false;
    // Locks do not nest: a second Lock reuses the first, and a single Unlock ends both.
    if (m_lockedBits)
        return true;
    D3DLOCKED_RECT locked{};
    if (FAILED(m_texture->LockRect(0, &locked, nullptr, 0)) || !locked.pBits)
        return false;
    m_lockedBits = static_cast<u8*>(locked.pBits);
    m_lockedPitch = static_cast<u32>(locked.Pitch);
    return true;
}

void CTexture::Unlock() {
    if (!m_lockedBits)
        return;
    m_lockedBits = nullptr;
    m_lockedPitch = 0;
    m_texture->UnlockRect(0);
}

void CTexture::ClearToTransparentWhite() {
    if (!m_texture)
        return;
    const bool lockedHere = !m_lockedBits;
    if (lockedHere && !Lock()) {
        // The owner paints it again at its next draw.
        m_contentLost = 1;
        return;
    }
    for (u32 y = 0; y < m_height; ++y) {
        // Rows are found by pitch, which can exceed the texel bytes: with width 3 and pitch 16,
        // row 2 starts at byte 32 and only 12 bytes are written.
        u32* row = reinterpret_cast<u32*>(m_lockedBits + size_t(y) * m_lockedPitch);
        for (u32 x = 0; x < m_width; ++x)
            row[x] = 0x00FFFFFFu;
    }
    if (lockedHere)
        Unlock();
}

} // namespace OrvEngine
