/*
 * Turns a failed table lookup into kNoCategory, so callers need no null check.
 */
#include "game/minigame_scene/game_category.h"

#include "minigame/mini_game_tables.h"

namespace tq::MiniGame {

i32 GetMiniGameCategory(i32 gameId) {
    const SMiniGameInfo* info = FindMiniGameInfo(gameId);
    return info ? info->category : kNoCategory;
}

} // namespace tq::MiniGame
