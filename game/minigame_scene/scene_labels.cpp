/*
 * Maps a game id to its name through the shared scene texts, and picks the label font.
 */
#include "game/minigame_scene/scene_labels.h"

#include "game/core/default_font.h"
#include "game/core/text.h"
#include "game/minigame_scene/scene_text.h"

namespace tq::MiniGame {

const std::u16string& GetSceneGameName(int gameId) {
    return GetSceneText(CText::GetMiniGameNameTextId(gameId));
}

OrvEngine::CFreeTypeFont* GetBoldOrRegularFont() {
    const CDefaultFont* fonts = CDefaultFont::GetInstance();
    // Loaded fonts may lack a bold one, so both are checked.
    if (fonts && fonts->GetBoldFont())
        return fonts->GetBoldFont();
    return GetRegularFont();
}

} // namespace tq::MiniGame
