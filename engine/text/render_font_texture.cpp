// A text's glyphs blitted into one texture of the text's size, for the sprite font.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include "engine/device/tex_dic.h"
#include "engine/device/texture.h"
#include "engine/text/blit_glyph.h"
#include "engine/text/render_font.h"

namespace OrvEngine {

CTexture* CRenderFont::CreateTextTexture(bool keepOrigin) {
    const f32 originX = keepOrigin ? m_layout.left : 0.0f;
    const f32 originY = keepOrigin ? m_layout.top : 0.0f;
    const f32 width = m_layout.width + originX + 2.0f;
    const f32 height = m_layout.height + originY + 2.0f;
    CTexDic* dictionary = CTexDic::GetInstance();
    if (width <= 0.0f || height <= 0.0f || !dictionary)
        return nullptr;
    return dictionary->CreateTexture(static_cast<u32>(width + 2.0f), static_cast<u32>(height + 2.0f));
}

void CRenderFont::RenderTextToTexture(CTexture* texture, bool keepOrigin) {
    if (!texture || !texture->GetTexture())
        return;
    if (!texture->Lock()) {
        texture->SetContentLost(true); // painted at the next draw
        return;
    }
    texture->ClearToTransparentWhite();
    const SLockedTexels texels{texture->GetLockedBits(), static_cast<i32>(texture->GetLockedPitch()),
                               texture->GetWidth(), texture->GetHeight()};
    const i32 dx = keepOrigin ? 0 : static_cast<i32>(m_layout.left);
    const i32 dy = keepOrigin ? 0 : static_cast<i32>(m_layout.top);
    for (i32 i = 0; i < m_layout.chars.GetCount(); ++i) {
        const CFontChar& ch = *m_layout.chars.GetAt(i);
        if (!ch.glyph || ch.glyph->format != FT_GLYPH_FORMAT_BITMAP)
            continue;
        // The bounds are measured before alignment, so the ink is placed without its line's offsets.
        const CFontLine& line = *m_layout.lines.GetAt(ch.line);
        const i32 x = ch.x - static_cast<i32>(line.offsetX) - dx + 1;
        const i32 y = ch.y - static_cast<i32>(line.offsetY) - dy + 1;
        BlitGlyph(texels, x, y, reinterpret_cast<FT_BitmapGlyph>(ch.glyph));
    }
    texture->Unlock();
}

} // namespace OrvEngine
