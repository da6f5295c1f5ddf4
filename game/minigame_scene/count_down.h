// The count-down before each play: a panel with the time limit and the number of exercises rises
// from below, then 3, 2 and 1 appear in a closing ring, each with a beat; with the start sound the
// count-down posts its result, fades out and removes itself from its layer. It advances only while
// the window is active.
#pragma once

#include "engine/core/types.h"
#include "game/param_result/ti_param_result.h"

namespace OrvEngine {
class CDialog;
}

namespace tq::MiniGame::Dialog::CountDown {

struct SParam {
    int timeLimit = 0; // seconds
    int exerciseCount = 0;
};

struct SResult {
    int value = 0; // always 0
};

using ResultInterface = ParamResult::TIParamResult<SParam, SResult>;

inline constexpr u32 kSoundBeat = 16;
inline constexpr u32 kSoundStart = 15;

// A new count-down reading its parameters from the interface and posting its result there once.
// The caller adds it to a layer; it removes and closes itself after its fade.
OrvEngine::CDialog* Create(ResultInterface* link);

} // namespace tq::MiniGame::Dialog::CountDown
