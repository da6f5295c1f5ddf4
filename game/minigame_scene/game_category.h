// A game's category (0-2) from the game table, and 4 for an id that has no row.
#pragma once

#include "engine/core/types.h"

namespace tq::MiniGame {

inline constexpr i32 kNoCategory = 4;

i32 GetMiniGameCategory(i32 gameId);

} // namespace tq::MiniGame
