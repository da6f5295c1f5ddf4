/*
 * Looks each text up in the CText singleton at every call and falls back to one shared empty
 * string, which lets both functions return a reference without an instance.
 */
#include "game/minigame_scene/game_texts.h"

#include "game/core/text.h"

namespace tq::MiniGame::Dialog {

namespace {
const std::u16string kNoText;
}

const std::u16string& GameText(i32 id) {
    const CText* texts = CText::GetInstance();
    return texts ? texts->GetText(id) : kNoText;
}

const std::u16string& GameName(i32 gameId) {
    const CText* texts = CText::GetInstance();
    return texts ? texts->GetMiniGameName(gameId) : kNoText;
}

} // namespace tq::MiniGame::Dialog
