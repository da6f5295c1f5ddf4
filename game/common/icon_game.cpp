/*
 * Creates a square dialog at the given position with no background of its own.
 */
#include "game/common/icon_game.h"

namespace tq {

CIconGame::CIconGame(f32 x, f32 y) {
    Create(u"GameName", x, y, 86.0f, 86.0f, 0xFFFFFFFF, OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
}

} // namespace tq
