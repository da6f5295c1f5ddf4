// Writing the result record of the current play.
#pragma once

#include "engine/core/types.h"

namespace tq::MiniGame::Dialog {

struct SGameDialogData;

// The record at currentRepeat x 3 + currentGame; a play outside the twelve records writes nothing.
void RecordResult(SGameDialogData& data, u16 score, f32 age, i16 exercisesCleared, i16 secondsLeft);

} // namespace tq::MiniGame::Dialog
