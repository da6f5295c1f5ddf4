// CTexDic: the texture dictionary. Shares one CTexture per key by reference count, loads it on
// first use, makes blank textures, and releases and restores them all around a device reset.
#pragma once

#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/core/types.h"

namespace OrvEngine {

class CTexture;
class ITexturePathGenerater;

// Device failures worth telling the player; several of one kind make one box.
enum ETexDicMessage : u32 {
    TEXDIC_MESSAGE_OUT_OF_VIDEO_MEMORY = 0x1,   // "Not enough Video Memory!", no owner window
    TEXDIC_MESSAGE_CREATE_TEXTURE_FAILED = 0x2, // "Create texture failed!!", owned by DXUT's window
};

class CTexDic : public CSingleton<CTexDic> {
public:
    CTexDic() = default;
    // Deletes every texture still listed, whatever its count.
    ~CTexDic() override;

    // Found by key: one more reference. Otherwise a new texture with count 1, also when its file
    // failed to load; later requests for the key then get that same texture.
    CTexture* GetTexture(const std::u16string& key);
    // A blank texture with count 1, returned also when the device refused it. Never found by key.
    CTexture* CreateTexture(u32 width, u32 height);
    // Null for an empty key.
    CTexture* Find(const std::u16string& key) const;
    // Both leave textures the dictionary does not own alone. At zero or below the texture is deleted.
    void AddRef(CTexture* texture);
    void Release(CTexture* texture);
    std::u16string MakeFilePath(const std::u16string& key) const;

    // Written by the game layer's root: null until it installs its own.
    void SetPathGenerater(ITexturePathGenerater* generater) { m_pathGenerater = generater; }
    ITexturePathGenerater* GetPathGenerater() const { return m_pathGenerater; }

    // Device lost and reset: every texture in list order.
    void OnLostDevice();
    void OnResetDevice();

    // Failures happen while drawing or inside device callbacks, where a modal box would run nested
    // frames; they are recorded here and shown once by ShowDeferredMessages after the frame.
    void DeferMessage(ETexDicMessage message) { m_deferredMessages |= message; }
    u32 GetDeferredMessages() const { return m_deferredMessages; }
    void ShowDeferredMessages();

    int GetCount() const { return static_cast<int>(m_textures.size()); }

private:
    bool Owns(const CTexture* texture) const;

    std::vector<CTexture*> m_textures;
    ITexturePathGenerater* m_pathGenerater = nullptr;
    u32 m_deferredMessages = 0;
};

} // namespace OrvEngine
