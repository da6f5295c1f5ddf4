/*
 * Holds the globals through which a running game and its scene exchange state, and the helpers
 * that games share. StartMiniGame has to run before the mark and the banner can appear, since it
 * creates their two layers; without a layer ShowMark and ShowFinish do nothing. After that a game
 * can call the helpers from its own steps.
 */
#include "minigame/mini_game.h"

#include <algorithm>

#include "engine/sprite/sprite.h"
#include "minigame/sprite_layer.h"
#include "sound/sound.h"

CMiniGame* MiniGameInstance = nullptr;
int PlayfieldOffsetY = 0;
int MiniGameLevel = 0;
int ExerciseCount = 0;
int TimeLimitFrames = 0;
int ExerciseIndex = 0;
int FramesLeft = 0;
CGameProgress* ProgressDialog = nullptr;
int BarMessageKey = 0;
int ExercisesCleared = 0;
int FramesUsed = 0;
int MiniGameScore = 0;
// References, not copies: clearing or replacing a slot in LayerSlots changes these two names as
// well.
SSpriteLayer*& MarkLayer = LayerSlots[0];
SSpriteLayer*& FinishLayer = LayerSlots[1];

namespace {

constexpr int kMarkSheet = 0;
constexpr int kFinishSheet = 1;
constexpr float kMarkX = 92.0f;
constexpr float kMarkY = 70.0f;
constexpr float kFinishX = 100.0f;
constexpr float kFinishY = 190.0f;

constexpr unsigned kSeWarning = 22; // "SE0103"
constexpr unsigned kSeTickHigh = 2; // "counthi"
constexpr unsigned kSeTickLow = 3;  // "countLow"

} // namespace

// The global is emptied before the delete, so code run by the destructor already finds no current
// game.
void DestroyMiniGameInstance() {
    CMiniGame* game = MiniGameInstance;
    MiniGameInstance = nullptr;
    delete game;
}

int StartMiniGame(CMiniGame* game) {
    game->finished = false;
    PlayfieldOffsetY = 0;
    ResetLayerGlobals();
    MarkLayer = CreateSpriteLayer(kMarkSheet);
    if (MarkLayer)
        MarkLayer->priority = 100;
    FinishLayer = CreateSpriteLayer(kFinishSheet);
    if (FinishLayer)
        FinishLayer->priority = 200;
    HideMarks();
    return game->Init();
}

void HideMarks() {
    SetSpriteLayerActive(MarkLayer, false);
    SetSpriteLayerActive(FinishLayer, false);
    // The mark takes up PlayfieldOffsetY only here, so a changed offset reaches it at the next
    // HideMarks.
    if (MarkLayer)
        MarkLayer->SetPosition(kMarkX, kMarkY + static_cast<float>(PlayfieldOffsetY), -1);
}

void ShowMark(int kind) {
    if (!MarkLayer)
        return;
    if (kind != 1 && kind != 2) {
        SetSpriteLayerActive(MarkLayer, false);
        return;
    }
    SetSpriteLayerActive(MarkLayer, true);
    if (kind == 1)
        MarkLayer->Sprite(0).SetSourceRect(23, 0, 305, 302);
    else
        MarkLayer->Sprite(0).SetSourceRect(474, 0, 264, 302);
}

void ShowFinish(int kind) {
    if (!FinishLayer)
        return;
    if (kind == 0) {
        SetSpriteLayerActive(FinishLayer, false);
        return;
    }
    SetSpriteLayerActive(FinishLayer, true);
    FinishLayer->SetPosition(kFinishX, kFinishY, -1);
    FinishLayer->Sprite(0).SetSourceRect(0, kind == 2 ? 0 : 100, 300, 100);
}

void PublishResult(int exercisesCleared, int framesUsed, int score) {
    ExercisesCleared = exercisesCleared;
    FramesUsed = framesUsed;
    MiniGameScore = std::clamp(score, 0, 1000);
}

// At 60 steps a second, 540 left gives 540 % 120 = 60, the low tick, and 480 gives 0, the high
// one; they alternate like this down to 60, and 0 itself is silent.
void PlayCountdownSounds(int framesLeft) {
    if (framesLeft == 1200 || framesLeft == 600) {
        SoundPlaySE(kSeWarning);
    } else if (framesLeft >= 1 && framesLeft <= 599) {
        if (framesLeft % 120 == 0)
            SoundPlaySE(kSeTickHigh);
        else if (framesLeft % 120 == 60)
            SoundPlaySE(kSeTickLow);
    }
}
