// CTexture: one device texture, loaded from a PNG of the file dictionary or made blank,
// and brought back after a device reset. The texture dictionary owns it and keeps its count.
#pragma once

#include <string>

#include <boost/noncopyable.hpp>

#include "engine/core/types.h"

class IDirect3DTexture9;

namespace OrvEngine {

enum ETextureKind : u32 {
    TEXTURE_KIND_FILE = 0,
    TEXTURE_KIND_BLANK = 1,
    TEXTURE_KIND_NONE = 2, // its file never loaded
};

class CTexture : private boost::noncopyable {
public:
    CTexture() = default;
    virtual ~CTexture();

    // Loads the file the key resolves to. Null on failure, which leaves kind, sizes and texture as they were.
    IDirect3DTexture9* Load(const std::u16string& key);
    // A texture of exactly this size with undefined content; writers clear it first.
    bool CreateBlank(u32 width, u32 height);
    // After a device reset: a file texture reloads from the path it was last loaded from,
    // a blank one is made again and flagged content-lost.
    void Restore();
    // Drops the device texture; the CTexture stays.
    void Release();
    // Every texel becomes 0x00FFFFFF. A texture a writer holds locked stays locked.
    void ClearToTransparentWhite();

    // Writers lock level 0 whole and address texel (x, y) at bits + y * pitch + 4 * x.
    bool Lock();
    void Unlock();
    u8* GetLockedBits() const { return m_lockedBits; }
    u32 GetLockedPitch() const { return m_lockedPitch; }

    IDirect3DTexture9* GetTexture() const { return m_texture; }
    const std::u16string& GetKey() const { return m_key; }
    const std::u16string& GetPath() const { return m_path; }
    u32 GetKind() const { return m_kind; }
    i32 GetRefCount() const { return m_refCount; }
    bool IsContentLost() const { return m_contentLost != 0; }
    void SetContentLost(bool lost) { m_contentLost = lost ? 1 : 0; }
    u32 GetWidth() const { return m_width; }
    u32 GetHeight() const { return m_height; }
    u32 GetDepth() const { return m_depth; }
    u32 GetMipLevels() const { return m_mipLevels; }
    u32 GetFormat() const { return m_format; }

private:
    friend class CTexDic; // keeps the reference count

    IDirect3DTexture9* LoadFromPath();
    void SetTexture(IDirect3DTexture9* texture);

    IDirect3DTexture9* m_texture = nullptr;
    std::u16string m_key;
    std::u16string m_path;
    u32 m_kind = TEXTURE_KIND_NONE;
    u8* m_lockedBits = nullptr;
    u32 m_lockedPitch = 0;
    i32 m_refCount = 0;
    u8 m_contentLost = 0;
    u32 m_width = 0;
    u32 m_height = 0;
    u32 m_depth = 0;
    u32 m_mipLevels = 0;
    u32 m_format = 0;
};

} // namespace OrvEngine
