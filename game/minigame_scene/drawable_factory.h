// The scene's three ways of making a drawable: a picture sprite, a plain colour rectangle and a
// text rendered once into a sprite. Each returns a new object that the caller owns.
#pragma once

#include <string>

#include "engine/core/types.h"

namespace OrvEngine {
class CSprite;
class CSpriteFont;
struct SRenderFontDesc;
} // namespace OrvEngine

namespace tq::MiniGame {

// Shows the texture's part (uMin, vMin)-(uMax, vMax) at its own size.
OrvEngine::CSprite* CreateSprite(f32 x, f32 y, const std::u16string& key, f32 uMin, f32 vMin, f32 uMax,
                                 f32 vMax);
// Untextured; the colour's own alpha becomes the sprite's alpha.
OrvEngine::CSprite* CreateColorRect(u32 argb, f32 x, f32 y, f32 w, f32 h);
OrvEngine::CSpriteFont* CreateSpriteFontText(const OrvEngine::SRenderFontDesc& desc,
                                             const std::u16string& text, bool keepOrigin);

} // namespace tq::MiniGame
