// What the result and score pages' panels share: how they make their texts and pictures, play a
// sound once and read the step's time.
#pragma once

#include <string>

#include "engine/core/types.h"

namespace OrvEngine {
class CRenderFont;
class CSprite;
} // namespace OrvEngine

namespace tq::MiniGame::Dialog::Result {

// A text in the regular default font with line spacing 3, showing text (none at first by default).
OrvEngine::CRenderFont* MakePanelText(f32 x, f32 y, f32 w, f32 h, u32 pixelSize, u32 colour, u32 layoutFlags,
                                      const std::u16string& text = {});
// The whole picture at its own size.
OrvEngine::CSprite* MakePanelPicture(f32 x, f32 y, const std::u16string& key);
// The language text of this id; empty without the language tables.
std::u16string PanelText(int id);
// Plays the sound unless played is set, then sets it.
void PlaySoundOnce(u32 sound, bool& played);
// The frame delta of the clock, 0 without one.
f32 FrameDelta();

} // namespace tq::MiniGame::Dialog::Result
