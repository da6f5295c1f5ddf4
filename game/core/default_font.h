// CDefaultFont: the regular and bold system fonts every screen draws its text with, found once at
// start-up. The fonts belong to the font manager.
#pragma once

#include <string>

#include "engine/core/singleton.h"
#include "game/core/font_system.h"

namespace OrvEngine {
class CFreeTypeFont;
struct SD3DXFontEntry;
} // namespace OrvEngine

namespace tq {

class CDefaultFont : public OrvEngine::CSingleton<CDefaultFont> {
public:
    CDefaultFont();
    explicit CDefaultFont(const IFontSystem& fonts);
    ~CDefaultFont() override;

    const std::u16string& GetName() const { return m_name; }
    const std::u16string& GetRegularPath() const { return m_regularPath; }
    const std::u16string& GetBoldPath() const { return m_boldPath; }
    // Null when no font was found; the start-up then reports the missing font.
    OrvEngine::CFreeTypeFont* GetRegularFont() const { return m_regularFont; }
    // Null when only a regular face exists.
    OrvEngine::CFreeTypeFont* GetBoldFont() const { return m_boldFont; }
    OrvEngine::SD3DXFontEntry* GetD3DXFont() const { return m_d3dxFont; }

private:
    std::u16string m_name;
    std::u16string m_regularPath;
    std::u16string m_boldPath;
    OrvEngine::CFreeTypeFont* m_regularFont = nullptr;
    OrvEngine::CFreeTypeFont* m_boldFont = nullptr;
    OrvEngine::SD3DXFontEntry* m_d3dxFont = nullptr;
};

} // namespace tq
