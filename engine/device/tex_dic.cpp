/*
 * Keeps raw CTexture pointers in one list and changes their counts directly, as a friend of the
 * class. GetTexture and CreateTexture hand out a reference, and Release takes one back. The device
 * callbacks walk the same list and drop or remake only the Direct3D textures, so the CTexture
 * pointers that callers hold stay valid through a reset.
 */
#include "engine/device/tex_dic.h"

#include <algorithm>

#include "engine/device/texture.h"
#include "engine/device/texture_path_generater.h"
#include "platform/dxut/dxut.h"
#include "platform/win32/win32.h"

namespace OrvEngine {

CTexDic::~CTexDic() {
    for (CTexture* texture : m_textures)
        delete texture;
    m_textures.clear();
}

CTexture* CTexDic::GetTexture(const std::u16string& key) {
    if (CTexture* found = Find(key)) {
        ++found->m_refCount;
        return found;
    }
    // An empty key is never found, so each request with one ends here and adds another entry.
    CTexture* texture = new CTexture;
    texture->Load(key);
    m_textures.push_back(texture);
    texture->m_refCount = 1;
    return texture;
}

CTexture* CTexDic::CreateTexture(u32 width, u32 height) {
    CTexture* texture = new CTexture;
    texture->CreateBlank(width, height);
    m_textures.push_back(texture);
    texture->m_refCount = 1;
    return texture;
}

CTexture* CTexDic::Find(const std::u16string& key) const {
    if (key.empty())
        return nullptr;
    for (CTexture* texture : m_textures)
        if (texture->GetKey() == key)
            return texture;
    return nullptr;
}

bool CTexDic::Owns(const CTexture* texture) const {
    return texture && std::find(m_textures.begin(), m_textures.end(), texture) != m_textures.end();
}

void CTexDic::AddRef(CTexture* texture) {
    if (Owns(texture))
        ++texture->m_refCount;
}

void CTexDic::Release(CTexture* texture) {
    // The search compares addresses only, so a pointer that is not listed is not dereferenced.
    const auto it = std::find(m_textures.begin(), m_textures.end(), texture);
    if (!texture || it == m_textures.end())
        return;
    // A count of 2 drops to 1 and the texture stays; a count of 1 drops to 0, and the entry leaves
    // the list before the delete.
    if (--texture->m_refCount <= 0) {
        m_textures.erase(it);
        delete texture;
    }
}

std::u16string CTexDic::MakeFilePath(const std::u16string& key) const {
    return m_pathGenerater ? m_pathGenerater->GeneratePath(key) : key;
}

void CTexDic::OnLostDevice() {
    for (CTexture* texture : m_textures)
        texture->Release();
}

void CTexDic::OnResetDevice() {
    for (CTexture* texture : m_textures)
        texture->Restore();
}

void CTexDic::ShowDeferredMessages() {
    // Copied and cleared before a box opens: a box runs its own message loop, and a failure
    // recorded meanwhile must wait for the next call, not be wiped.
    const u32 messages = m_deferredMessages;
    m_deferredMessages = 0;
    if (messages & TEXDIC_MESSAGE_OUT_OF_VIDEO_MEMORY)
        MessageBoxW(nullptr, u"Not enough Video Memory!", u"D3D Error", MB_OK);
    if (messages & TEXDIC_MESSAGE_CREATE_TEXTURE_FAILED)
        MessageBoxW(DXUTGetHWND(), u"Create texture failed!!", u"D3D Error", MB_OK);
}

} // namespace OrvEngine
