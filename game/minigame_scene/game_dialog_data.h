// What the game dialog of the mini-game scene and its states share: the layers by index, the state
// ids, one play's result record and the data block the states hold a pointer to.
#pragma once

#include "engine/core/types.h"
#include "game/param_result/screen_records.h"
#include "game/param_result/ti_param_result.h"

namespace OrvEngine {
class CSprite;
}

namespace tq::MiniGame::Dialog {

// The game dialog's children, drawn in this order; the hit test prefers the later one.
enum EMiniGameLayer : i32 {
    MINIGAME_LAYER_BG = 0,
    MINIGAME_LAYER_MINI_GAME = 1,
    MINIGAME_LAYER_DIALOG = 2,
    MINIGAME_LAYER_BAR = 3,
    MINIGAME_LAYER_BAR_ICON = 4,
    MINIGAME_LAYER_ASSISTANT = 5,
    MINIGAME_LAYER_ASSISTANT_BUTTON = 6,
    MINIGAME_LAYER_COUNT = 7,
};

enum EStateId : i32 {
    STATE_NULL = 0,
    STATE_NAME = 1,
    STATE_HELP = 2,
    STATE_PLAY = 3,
    STATE_RESULT = 4,
    STATE_SCORE = 5,
    STATE_TEST = 6,
    STATE_COUNT = 7,
};

// How the background is shown.
enum EBackgroundMode : i32 {
    BACKGROUND_PICTURE = 0,
    BACKGROUND_PLAIN = 1,
    BACKGROUND_NONE_YET = 3, // before the background exists
};

struct SGameResultRecord {
    i32 gameId = kEmptyGameId;
    i32 category = 4; // 4: no row in the game table
    u16 score = 0;    // 0-1000
    f32 age = 0.0f;
    i32 exercisesCleared = 0;
    i32 secondsLeft = 0;
};

using SceneInterface = ParamResult::TIParamResult<SParam, SResult>;

struct SGameDialogData {
    static constexpr i32 kGameSlots = 3;
    static constexpr i32 kMaxRepeats = 4;
    static constexpr i32 kResultCount = kGameSlots * kMaxRepeats;

    SceneInterface* sceneInterface = nullptr; // not owned
    SParam param{};                           // a copy; the states read only this
    i32 currentGame = 0;                      // index into param.gameIds
    i32 currentRepeat = 0;                    // plays of the current game before this one
    bool newRecord = false;
    SGameResultRecord results[kResultCount]{}; // at currentRepeat x 3 + currentGame
    i32 currentState = STATE_NULL;
    i32 requestedState = STATE_NULL;
    i32 returnState = STATE_NULL;
    i32 backgroundMode = BACKGROUND_NONE_YET;
    // Owned objects of their layers; null while not shown.
    OrvEngine::CSprite* background = nullptr;
    OrvEngine::CSprite* topBar = nullptr;
    OrvEngine::CSprite* bottomBar = nullptr;
    OrvEngine::CSprite* barIcon = nullptr;
};

} // namespace tq::MiniGame::Dialog
