// SScoreHistoryEntry: one result the score page lists as a column.
#pragma once

#include "engine/core/types.h"

namespace tq::MiniGame::Dialog::Score {

struct SScoreHistoryEntry {
    i32 gameId = 0;           // a game table id; another id shows no game icon
    i32 exercisesCleared = 0; // shown from its low 16 bits
    i32 secondsLeft = 0;
    i16 score = 0;     // 0-1000, shown as score / 10
    bool best = false; // shows the "BEST" badge
};

} // namespace tq::MiniGame::Dialog::Score
