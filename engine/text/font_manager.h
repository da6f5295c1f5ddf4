// CFontManager: owns every FreeType font (one per file path, shared by all texts), the Direct3D text
// font records that follow the device events, and the one 128 x 128 quad every glyph is drawn on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "engine/core/types.h"
#include "engine/sprite/sprite.h"

class ID3DXFont;

namespace OrvEngine {

class CFreeTypeFont;

// One Direct3D text font; it is recreated for each new device and never drawn with.
struct SD3DXFontEntry {
    SD3DXFontEntry() = default;
    SD3DXFontEntry(const SD3DXFontEntry&) = delete;
    SD3DXFontEntry& operator=(const SD3DXFontEntry&) = delete;
    ~SD3DXFontEntry();

    // False for an empty face, a height of 0 or a failed creation.
    bool Create(const std::u16string& faceName, u32 fontHeight, u32 fontMipLevels);
    void OnResetDevice();
    void OnLostDevice();
    void ReleaseFont();

    ID3DXFont* font = nullptr; // null after the device was destroyed or when creation failed
    std::u16string face;
    u32 height = 0;
    u32 mipLevels = 0;
};

class CFontManager : public CSingleton<CFontManager> {
public:
    static constexpr u32 kD3DXFontHeight = 12;

    CFontManager();
    ~CFontManager() override;

    // The font of this path (exact, case-sensitive), opened on first request; null for an empty path.
    // A font whose file failed to open is kept and handed out too.
    CFreeTypeFont* GetFont(const std::u16string& path);
    // Null for an empty face name or when the device refuses it.
    SD3DXFontEntry* CreateD3DXFont(const std::u16string& face);

    // Copies the glyph quad into its buffer; left for the next draw when the buffer cannot take it.
    void FillQuad();
    int GetGlyphQuadBuffer() const { return m_glyphQuadBuffer; }

    // Device events: a new font for every record, and every font released.
    void OnCreateDevice();
    void OnDestroyDevice();
    void OnResetDevice();
    void OnLostDevice();

    const std::vector<std::unique_ptr<SD3DXFontEntry>>& GetDeviceFonts() const { return m_deviceFonts; }
    size_t GetFontCount() const { return m_fonts.size(); }

private:
    std::vector<std::unique_ptr<SD3DXFontEntry>> m_deviceFonts;
    std::vector<std::unique_ptr<CFreeTypeFont>> m_fonts;
    SSpriteVertex m_glyphQuad[4];
    int m_glyphQuadBuffer = 0;
};

} // namespace OrvEngine
