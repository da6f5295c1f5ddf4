/*
 * Lays a string out once, has the inner text object paint it into a texture, and sizes the sprite
 * from that texture. If the texture cannot be locked, its content-lost flag carries the job over
 * to Draw, which paints again from the stored layout with the same keepOrigin.
 */
#include "engine/text/sprite_font.h"

#include "engine/device/texture.h"
#include "engine/text/render_font.h"

namespace OrvEngine {

namespace {

constexpr f32 kDefaultBox = 100.0f;

} // namespace

CSpriteFont::CSpriteFont() = default;

CSpriteFont::~CSpriteFont() = default;

void CSpriteFont::Draw() {
    CTexture* texture = GetTexture();
    if (!texture)
        return; // a text without extent has nothing to show
    if (texture->IsContentLost()) {
        // Cleared before painting because a failed lock sets it again; the test afterwards then
        // tells whether the painting has to wait.
        texture->SetContentLost(false);
        m_text->RenderTextToTexture(texture, m_keepOrigin);
        if (texture->IsContentLost())
            return; // could not be locked: painted and shown at a later draw
    }
    CSprite::Draw();
}

void CSpriteFont::CreateText(f32 x, f32 y, f32 w, f32 h, const std::u16string& text, CFreeTypeFont* font,
                             u32 pixelSize, u32 colour, u32 layoutFlags, bool keepOrigin) {
    m_keepOrigin = keepOrigin;
    if (w < 0.0f) {
        w = kDefaultBox;
        layoutFlags |= TEXT_LAYOUT_SINGLE_LINE;
    }
    if (h < 0.0f)
        h = kDefaultBox;

    m_text = std::make_unique<CRenderFont>();
    m_text->Setup(0.0f, 0.0f, w, h, font, pixelSize, colour, layoutFlags);
    m_text->SetText(text, 0.0f, 0.0f, colour, layoutFlags, -1, nullptr);

    CTexture* texture = m_text->CreateTextTexture(keepOrigin);
    ReleaseTexture();
    if (texture)
        SetTextureNoRef(texture);
    // A null texture is accepted: the painter returns at once, and the sprite below gets a size of
    // 0 by 0.
    m_text->RenderTextToTexture(texture, keepOrigin);

    f32 width = 0.0f;
    f32 height = 0.0f;
    if (texture) {
        const bool onDevice = texture->GetTexture() != nullptr;
        width = onDevice ? static_cast<f32>(texture->GetWidth()) : kDefaultBox;
        height = onDevice ? static_cast<f32>(texture->GetHeight()) : kDefaultBox;
    }
    Create(x, y, width, height, 0xFFFFFFFFu, 0.0f, 0.0f, 1.0f, 1.0f);
    // The glyphs are blitted without a colour, so the text's colour is applied to the sprite.
    SetColor(colour);
    SetVisible(true);
}

} // namespace OrvEngine
