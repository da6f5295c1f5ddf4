/*
 * Runs the font search in the constructor, then asks the font manager for the two faces by path
 * and the D3DX font by name. Without a font manager the name and paths are still kept, but the
 * three font pointers stay null.
 */
#include "game/core/default_font.h"

#include "engine/text/font_manager.h"
#include "game/core/default_font_search.h"

namespace tq {

CDefaultFont::CDefaultFont() : CDefaultFont(HostFontSystem()) {}

CDefaultFont::CDefaultFont(const IFontSystem& fonts) {
    SDefaultFontFiles found = FindDefaultFonts(fonts);
    m_name = std::move(found.name);
    m_regularPath = std::move(found.regularPath);
    m_boldPath = std::move(found.boldPath);
    if (OrvEngine::CFontManager* manager = OrvEngine::CFontManager::GetInstance()) {
        m_regularFont = manager->GetFont(m_regularPath);
        m_boldFont = manager->GetFont(m_boldPath);
        m_d3dxFont = manager->CreateD3DXFont(m_name);
    }
}

CDefaultFont::~CDefaultFont() = default;

} // namespace tq
