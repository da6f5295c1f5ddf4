/*
 * Thin helpers that let panels be built and timed without checking for the font, text and clock
 * services themselves: a missing service gives a null font, an empty string or a zero time step.
 */
#include "game/minigame_scene/result_panel_drawables.h"

#include "engine/core/time.h"
#include "engine/text/render_font.h"
#include "game/common/create_render_font.h"
#include "game/core/default_font.h"
#include "game/core/text.h"
#include "game/minigame_scene/drawable_factory.h"
#include "sound/sound.h"

namespace tq::MiniGame::Dialog::Result {

OrvEngine::CRenderFont* MakePanelText(f32 x, f32 y, f32 w, f32 h, u32 pixelSize, u32 colour, u32 layoutFlags,
                                      const std::u16string& text) {
    const CDefaultFont* fonts = CDefaultFont::GetInstance();
    OrvEngine::CRenderFont* object = CreateRenderFont(
        {x, y, w, h, fonts ? fonts->GetRegularFont() : nullptr, pixelSize, colour, layoutFlags});
    object->SetLineSpacing(3);
    object->SetText(text, nullptr);
    return object;
}

OrvEngine::CSprite* MakePanelPicture(f32 x, f32 y, const std::u16string& key) {
    return CreateSprite(x, y, key, 0.0f, 0.0f, 1.0f, 1.0f);
}

std::u16string PanelText(int id) {
    const CText* texts = CText::GetInstance();
    return texts ? texts->GetText(id) : std::u16string();
}

void PlaySoundOnce(u32 sound, bool& played) {
    // The flag belongs to the caller, so two panels using the same sound id still play it once
    // apiece.
    if (played)
        return;
    SoundPlaySE(sound);
    played = true;
}

f32 FrameDelta() {
    const OrvEngine::CTime* time = OrvEngine::CTime::GetInstance();
    // A step of 0 leaves the panels' clocks standing, which holds their animations where they are.
    return time ? time->m_frameDelta : 0.0f;
}

} // namespace tq::MiniGame::Dialog::Result
