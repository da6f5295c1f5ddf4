/*
 * Wraps the two steps of making a drawable, allocation and creation, so that scene code gets a
 * finished object from one call. None of the functions adds its object to a dialog; the caller
 * does that.
 */
#include "game/minigame_scene/drawable_factory.h"

#include "engine/sprite/sprite.h"
#include "engine/text/render_font.h"
#include "engine/text/sprite_font.h"

namespace tq::MiniGame {

OrvEngine::CSprite* CreateSprite(f32 x, f32 y, const std::u16string& key, f32 uMin, f32 vMin, f32 uMax,
                                 f32 vMax) {
    auto* sprite = new OrvEngine::CSprite;
    sprite->CreateFromTexture(x, y, key, 0xFFFFFFFFu, uMin, vMin, uMax, vMax);
    return sprite;
}

OrvEngine::CSprite* CreateColorRect(u32 argb, f32 x, f32 y, f32 w, f32 h) {
    auto* sprite = new OrvEngine::CSprite;
    // The texture coordinates are all 0 because no texture is set.
    sprite->Create(x, y, w, h, argb, 0.0f, 0.0f, 0.0f, 0.0f);
    // The top byte is the alpha: 0x80000000 gives 128.
    sprite->SetAlpha(argb >> 24);
    sprite->SetVisible(true);
    return sprite;
}

OrvEngine::CSpriteFont* CreateSpriteFontText(const OrvEngine::SRenderFontDesc& desc,
                                             const std::u16string& text, bool keepOrigin) {
    auto* sprite = new OrvEngine::CSpriteFont;
    sprite->CreateText(desc.x, desc.y, desc.width, desc.height, text, desc.font, desc.pixelSize, desc.colour,
                       desc.layoutFlags, keepOrigin);
    return sprite;
}

} // namespace tq::MiniGame
