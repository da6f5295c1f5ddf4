// The parameters the title and mini-game scenes hand their screens, kept across scenes.
#pragma once

#include "game/param_result/screen_records.h"

namespace tq {

// The title's first visit gets {0, 0, 0}, every later one {2, 1, 1}.
extern TrialDemoTitle::Dialog::SParam TitleSceneParam;
// Set by the title's result.
extern MiniGame::Dialog::SParam MiniGameSceneParam;

} // namespace tq
