/*
 * Keeps two sets of fonts: FreeType fonts, looked up by path and shared, and D3DX device fonts, a
 * new one per successful call. It owns both through unique pointers, so the addresses it hands out
 * stay valid while the lists grow and until the manager is destroyed. The device callbacks deal
 * with the D3DX fonts alone: loss and reset are forwarded to the live font, while destroy and
 * create drop it and make it anew. A glyph quad is uploaded at construction.
 */
#include "engine/text/font_manager.h"

#include "engine/device/vertex_buffer.h"
#include "engine/device/vertex_buffer_manager.h"
#include "engine/text/free_type_font.h"
#include "platform/d3d9/d3dx9.h"
#include "platform/dxut/dxut.h"

namespace OrvEngine {

SD3DXFontEntry::~SD3DXFontEntry() {
    ReleaseFont();
}

bool SD3DXFontEntry::Create(const std::u16string& faceName, u32 fontHeight, u32 fontMipLevels) {
    if (faceName.empty() || fontHeight == 0)
        return false;
    ID3DXFont* made = nullptr;
    if (FAILED(D3DXCreateFontW(DXUTGetD3D9Device(), static_cast<INT>(fontHeight), 0, 0, fontMipLevels, FALSE,
                               0, 0, 0, 0, faceName.c_str(), &made)) ||
        !made)
        return false;
    // The old font goes after the new one exists, so a failed call leaves the entry as it was.
    ReleaseFont();
    font = made;
    face = faceName;
    height = fontHeight;
    mipLevels = fontMipLevels;
    return true;
}

void SD3DXFontEntry::OnResetDevice() {
    if (font)
        font->OnResetDevice();
}

void SD3DXFontEntry::OnLostDevice() {
    if (font)
        font->OnLostDevice();
}

void SD3DXFontEntry::ReleaseFont() {
    if (font)
        font->Release();
    font = nullptr;
}

// A 128 x 128 quad about the origin in CSprite's vertex format, spanning the whole texture.
CFontManager::CFontManager()
    : m_glyphQuad{{-64.0f, 64.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f},
                  {-64.0f, -64.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 1.0f},
                  {64.0f, 64.0f, 0.0f, 0xFFFFFFFFu, 1.0f, 0.0f},
                  {64.0f, -64.0f, 0.0f, 0xFFFFFFFFu, 1.0f, 1.0f}} {
    if (CVertexBufferManager* buffers = CVertexBufferManager::GetInstance())
        m_glyphQuadBuffer = buffers->Create(sizeof(m_glyphQuad), CSprite::kFVF);
    FillQuad();
}

CFontManager::~CFontManager() {
    m_fonts.clear();
    m_deviceFonts.clear();
    CVertexBufferManager* buffers = CVertexBufferManager::GetInstance();
    if (m_glyphQuadBuffer != 0 && buffers)
        buffers->Destroy(m_glyphQuadBuffer);
    m_glyphQuadBuffer = 0;
}

CFreeTypeFont* CFontManager::GetFont(const std::u16string& path) {
    if (path.empty())
        return nullptr;
    for (const auto& font : m_fonts)
        if (font->GetPath() == path)
            return font.get();
    auto font = std::make_unique<CFreeTypeFont>();
    font->Create(path);
    m_fonts.push_back(std::move(font));
    return m_fonts.back().get();
}

SD3DXFontEntry* CFontManager::CreateD3DXFont(const std::u16string& face) {
    if (face.empty())
        return nullptr;
    auto entry = std::make_unique<SD3DXFontEntry>();
    if (!entry->Create(face, kD3DXFontHeight, 0))
        return nullptr;
    m_deviceFonts.push_back(std::move(entry));
    return m_deviceFonts.back().get();
}

void CFontManager::FillQuad() {
    CVertexBufferManager* buffers = CVertexBufferManager::GetInstance();
    if (!buffers)
        return;
    buffers->Get(m_glyphQuadBuffer)->Upload(m_glyphQuad, sizeof(m_glyphQuad));
}

void CFontManager::OnCreateDevice() {
    for (const auto& entry : m_deviceFonts) {
        const std::u16string face = entry->face;
        // The entry stays in the list after a failure, with its face and height, so pointers to it
        // hold and the next device can try again.
        if (!entry->Create(face, entry->height, entry->mipLevels))
            entry->ReleaseFont();
    }
}

void CFontManager::OnDestroyDevice() {
    for (const auto& entry : m_deviceFonts)
        entry->ReleaseFont();
}

void CFontManager::OnResetDevice() {
    for (const auto& entry : m_deviceFonts)
        entry->OnResetDevice();
}

// To be called before the device's Reset, which fails while a font still holds default-pool
// resources; OnResetDevice follows it.
void CFontManager::OnLostDevice() {
    for (const auto& entry : m_deviceFonts)
        entry->OnLostDevice();
}

} // namespace OrvEngine
