/*
 * Null-tolerant access to the language texts and the regular font.
 */
#include "game/minigame_scene/scene_text.h"

#include "game/core/default_font.h"
#include "game/core/text.h"

namespace tq::MiniGame {

const std::u16string& GetSceneText(int id) {
    // Static, so the returned reference stays valid after the call.
    static const std::u16string empty;
    const CText* texts = CText::GetInstance();
    return texts ? texts->GetText(id) : empty;
}

OrvEngine::CFreeTypeFont* GetRegularFont() {
    const CDefaultFont* fonts = CDefaultFont::GetInstance();
    return fonts ? fonts->GetRegularFont() : nullptr;
}

} // namespace tq::MiniGame
