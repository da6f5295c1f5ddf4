/*
 * Runs a memory game: numbered pieces are shown, covered and moved about, and the player must then
 * click them in rising order. UpdateMekakushi performs one step: it counts the clock down, lets
 * time-up take over, then dispatches on s.state to a step function that may change the state. An
 * exercise goes from setup through show, moving and input to cleared or failed, then through a
 * pause back to setup, or to the end score after the last one. The functions share MekakushiState,
 * which InitMekakushiState must fill before the first step.
 */
#include "minigame/order_memory/mekakushi_game.h"

#include <utility>

#include "engine/input/input_system.h"
#include "minigame/game_progress.h"
#include "minigame/mini_game.h"
#include "minigame/mini_game_host.h"
#include "minigame/order_memory/mekakushi_moves.h"
#include "minigame/order_memory/mekakushi_records.h"
#include "minigame/order_memory/mekakushi_scoring.h"
#include "minigame/sprite_layer.h"
#include "sound/sound.h"

namespace {

constexpr int kCoveredSteps = 60;
constexpr int kMarkDelay = 30;
constexpr int kBetweenDelay = 20;
constexpr int kTimeUpDelay = 40;
constexpr int kFadeStep = 64;
constexpr int kPieceSpriteOffsetX = -15;
constexpr int kPieceSpriteOffsetY = -8;
constexpr int kPlayfieldX = 95;
constexpr int kPlayfieldY = 75;
// The click box runs from 8 before the piece's pixel position to 72 past it, both ends included,
// so it covers 81 pixels each way.
constexpr int kBoxMargin = 8;
constexpr int kBoxFar = 72;

constexpr int kBarShow = 38;
constexpr int kBarCovered = 39;
constexpr int kBarInput = 40;

constexpr unsigned kSeFoundOne = 19; // "piseikai"
constexpr unsigned kSeCleared = 29;  // "seikai"
constexpr unsigned kSeFailed = 4;    // "fuseikai"
constexpr unsigned kSeTimeUp = 35;   // "toys05"
constexpr unsigned kSeFinish = 8;    // "kansei"

SMekakushiState& S() {
    return MekakushiState;
}

void SetupExercise() {
    SMekakushiState& s = S();
    SetSpriteLayerActive(MarkLayer, false);
    SetSpriteLayerActive(FinishLayer, false);
    ExerciseIndex = s.exerciseIndex;
    // Clears all kMaxPieces, not just those of the coming exercise, so nothing of a larger
    // previous one stays visible or moving.
    for (int k = 0; k < kMaxPieces; ++k) {
        SMekakushiPiece& piece = s.pieces[k];
        piece.pixelX = 0;
        piece.pixelY = 0;
        piece.cell = SCell{0, 0};
        piece.moving = false;
        piece.move.dirs[0] = DIR_END;
        piece.move.shadowCells.Clear();
        piece.moveCounter = 0;
        SetSpriteLayerActive(piece.layer, false);
        HideCover(k);
    }

    const SMekakushiPattern& row = MekakushiPattern(s.level, s.step);
    const SStartCellSets* sets = MekakushiStartCells(row.pieceCount);
    s.variant = Rnd(sets->setCount);
    s.pieceCount = row.pieceCount;
    for (int j = 0; j < kMaxPieces; ++j)
        s.startCells[j] = sets->sets[s.variant][j];
    for (int k = 0; k < 4; ++k)
        s.batchKinds[k] = row.batchKinds[k];
    s.fastProbability = row.fastProbability;
    s.maxPerCell = row.maxPerCell;
    s.batchWait = row.batchWait;
    s.showTime = row.showTime;

    const int n = s.pieceCount;
    int order[kMaxPieces];
    for (int i = 0; i < n; ++i) {
        SMekakushiPiece& piece = s.pieces[i];
        piece.number = i + 1;
        order[i] = i;
        if (SSpriteLayer* layer = piece.layer) {
            layer->offsetX[0] = kPieceSpriteOffsetX;
            layer->offsetY[0] = kPieceSpriteOffsetY;
            layer->SetPosition(layer->baseX[0], layer->baseY[0], -1);
            SetSpriteLayerActive(layer, true);
            ShowNumberPicture(layer, i + 1);
        }
        PlaceCover(i);
        HideCover(i);
    }
    // Shuffles which start cell each number gets, with n / 2 random swaps: 5 pieces get 2.
    // s.startCells keeps its own order, so startCells[i] need not be the cell of piece i.
    for (int t = 0; t < n / 2; ++t) {
        const int a = Rnd(n);
        const int b = Rnd(n);
        std::swap(order[a], order[b]);
    }
    for (int i = 0; i < n; ++i) {
        SMekakushiPiece& piece = s.pieces[i];
        piece.cell = s.startCells[order[i]];
        piece.pixelX = piece.cell.col * kCellPixels;
        piece.pixelY = piece.cell.row * kCellPixels;
        PlacePieceLayer(piece);
    }

    s.state = MEKAKUSHI_SHOW;
    s.phase = 0;
    s.timer = s.showTime;
    BarMessageKey = kBarShow;
}

void CoverPieces() {
    SMekakushiState& s = S();
    s.phase = 1;
    s.timer = kCoveredSteps;
    BarMessageKey = kBarCovered;
    for (int i = 0; i < s.pieceCount; ++i) {
        SSpriteLayer* cover = s.covers[i];
        if (!cover)
            continue;
        PlaceCover(i);
        cover->priority = kCoverPriority;
        cover->work[0] = COVER_COVERING;
        ShowCoverPicture(cover, COVER_COVERING);
        cover->SetAlpha(0, -1);
        cover->fade[0] = {true, 255, kFadeStep};
    }
}

void StartMoving() {
    SMekakushiState& s = S();
    s.state = MEKAKUSHI_MOVING;
    s.movePhase = 0;
    for (int i = 0; i < s.pieceCount; ++i)
        s.pieces[i].moveCounter = 0;
}

void ShowOrCoverStep() {
    SMekakushiState& s = S();
    s.timer -= 1;
    // Acts only once the timer falls below 0, so a timer of 60 lasts 61 steps: 60 of them bring it
    // to 0 and the next one moves on.
    if (s.timer >= 0)
        return;
    if (s.phase == 0)
        CoverPieces();
    else
        StartMoving();
}

void StartInput() {
    SMekakushiState& s = S();
    s.found = 0;
    s.inputSteps = 0;
    s.state = MEKAKUSHI_INPUT;
    for (int i = 0; i < s.pieceCount; ++i) {
        SSpriteLayer* cover = s.covers[i];
        if (!cover)
            continue;
        cover->priority = kCoverPriority;
        cover->work[0] = COVER_INPUT;
        ShowCoverPicture(cover, COVER_INPUT);
        cover->SetAlpha(255, -1);
    }
    BarMessageKey = kBarInput;
}

// Looks for two or more pieces resting on one start cell. InputStep uncovers by cell, so finding
// one of two stacked pieces would bare the other as well.
bool SomeStartCellStacked() {
    const SMekakushiState& s = S();
    for (int j = 0; j < s.pieceCount; ++j) {
        int onCell = 0;
        for (int i = 0; i < s.pieceCount; ++i)
            onCell += s.pieces[i].cell == s.startCells[j];
        if (onCell >= 2)
            return true;
    }
    return false;
}

void AnimateBatch() {
    SMekakushiState& s = S();
    bool stillMoving = false;
    for (int i = 0; i < s.pieceCount; ++i) {
        // Every piece is stepped before the result is tested, so one that is still moving does not
        // hold the others back.
        StepPieceMovement(s.pieces[i]);
        stillMoving = stillMoving || s.pieces[i].moving;
    }
    if (stillMoving)
        return;
    // A last one-piece batch separates pieces that still share a cell.
    if (RemainingPieceMoves() == 0 && SomeStartCellStacked())
        s.batchKinds[0] = 1;
    // Asked afresh, since the lines above may have added a batch; input opens only when none is
    // left.
    if (RemainingPieceMoves() == 0) {
        StartInput();
        return;
    }
    s.movePhase = 2;
    s.delay = s.batchWait;
}

void MovingStep() {
    SMekakushiState& s = S();
    switch (s.movePhase) {
    case 0:
        PlanBatch();
        // Set before AnimateBatch, which may overwrite it with 2 when the batch ends at once; the
        // other order would lose that.
        s.movePhase = 1;
        AnimateBatch();
        break;
    case 1:
        AnimateBatch();
        break;
    case 2:
        s.delay -= 1;
        if (s.delay <= 0)
            s.movePhase = 0;
        break;
    default:
        break;
    }
}

void OnExerciseSuccess() {
    SMekakushiState& s = S();
    s.state = MEKAKUSHI_CLEARED;
    s.delay = kMarkDelay;
    SoundPlaySE(kSeCleared);
    ShowMark(1);
    s.cleared += 1;
    ScoreClearedExercise();
}

void OnExerciseFail() {
    SMekakushiState& s = S();
    s.state = MEKAKUSHI_FAILED;
    s.delay = kMarkDelay;
    SoundPlaySE(kSeFailed);
    ShowMark(2);
    // Scored before LowerDifficultyStep, while the state still holds the values the exercise was
    // played with.
    ScorePartialExercise();
    // The piece layers stay active, so taking all covers away reveals where each number ended up.
    for (int i = 0; i < s.pieceCount; ++i)
        HideCover(i);
    LowerDifficultyStep();
}

// Reports a click only on the step in which the left button goes down, so holding it counts once.
// The position is made relative to the playfield: with no offset, a mouse at (195, 175) gives
// (100, 100). When it returns false, x and y are left untouched.
bool ClickedThisStep(int* x, int* y) {
    if (!WasWindowActiveTwoFramesAgo())
        return false;
    const OrvEngine::CInputSystem* input = OrvEngine::CInputSystem::GetInstance();
    const OrvEngine::CMouse* mouse = input ? input->GetMouse() : nullptr;
    if (!mouse || !mouse->GetCurrent().left || mouse->GetPrevious().left)
        return false;
    *x = mouse->GetCurrent().x - kPlayfieldX;
    *y = mouse->GetCurrent().y - kPlayfieldY - PlayfieldOffsetY;
    return true;
}

void InputStep() {
    SMekakushiState& s = S();
    s.inputSteps += 1;
    int x = 0;
    int y = 0;
    if (!ClickedThisStep(&x, &y))
        return;
    switch (TestClick(x, y)) {
    case CLICK_RIGHT: {
        const SCell cell = s.pieces[s.found].cell;
        for (int i = 0; i < s.pieceCount; ++i)
            if (s.startCells[i] == cell)
                HideCover(i);
        s.found += 1;
        if (s.found == s.pieceCount)
            OnExerciseSuccess();
        else
            SoundPlaySE(kSeFoundOne);
        break;
    }
    case CLICK_WRONG:
        OnExerciseFail();
        break;
    case CLICK_MISSED:
        break;
    }
}

void OnAllExercisesDone() {
    SoundPlaySE(kSeFinish);
    ShowFinish(2);
    ApplyEndScore();
}

void PrepareNextExercise() {
    SMekakushiState& s = S();
    s.state = MEKAKUSHI_BETWEEN;
    s.delay = kBetweenDelay;
    for (int i = 0; i < s.pieceCount; ++i) {
        HideCover(i);
        SetSpriteLayerActive(s.pieces[i].layer, false);
    }
    SetSpriteLayerActive(MarkLayer, false);
    SetSpriteLayerActive(FinishLayer, false);
}

void AfterMarkStep() {
    SMekakushiState& s = S();
    // Unlike the show timer, this one ends on reaching 0: a delay of 30 lasts 30 steps.
    s.delay -= 1;
    if (s.delay > 0)
        return;
    // The global ExerciseIndex follows only in SetupExercise, so it keeps the old number through
    // the pause and after the last exercise.
    s.exerciseIndex += 1;
    if (s.exerciseIndex >= s.exerciseCount)
        OnAllExercisesDone();
    else
        PrepareNextExercise();
}

void NextExerciseStep() {
    SMekakushiState& s = S();
    s.delay -= 1;
    if (s.delay <= 0)
        s.state = MEKAKUSHI_SETUP;
}

void OnTimeUp() {
    SMekakushiState& s = S();
    // Tested before the state is replaced. Before the input state s.found can still be the
    // previous exercise's count, since StartInput is what resets it for each exercise, so a
    // partial score then would rest on stale data.
    if (s.state == MEKAKUSHI_INPUT)
        ScorePartialExercise();
    s.state = MEKAKUSHI_TIME_UP;
    s.delay = kTimeUpDelay;
    SoundPlaySE(kSeTimeUp);
    ShowFinish(1);
}

void TimeUpStep() {
    SMekakushiState& s = S();
    s.delay -= 1;
    if (s.delay > 0)
        return;
    SoundPlaySE(kSeFinish);
    ShowFinish(1);
    ApplyEndScore();
}

bool EndStep() {
    SMekakushiState& s = S();
    s.delay -= 1;
    return s.delay <= 0;
}

bool ClockRuns(int state) {
    return state != MEKAKUSHI_TIME_UP && state != MEKAKUSHI_END;
}

} // namespace

// Resets the pieces and empties the cover pointers, so layers have to be attached after this call.
// MiniGameLevel is copied here and must be set before it.
void InitMekakushiState() {
    SMekakushiState& s = S();
    s.framesLeft = kMekakushiTimeLimitFrames;
    s.cleared = 0;
    s.score = 0;
    for (int k = 0; k < kMaxPieces; ++k) {
        SMekakushiPiece& piece = s.pieces[k];
        piece = SMekakushiPiece{};
        piece.index = static_cast<u8>(k);
        piece.move.dirs[0] = DIR_END;
        s.covers[k] = nullptr;
    }
    s.exerciseCount = kMekakushiExercises;
    s.exerciseIndex = 0;
    s.found = 0;
    ExerciseCount = kMekakushiExercises;
    TimeLimitFrames = kMekakushiTimeLimitFrames;
    ExerciseIndex = 0;
    s.level = MiniGameLevel;
    s.step = 0;
    s.variant = 0;
    s.state = MEKAKUSHI_SETUP;
}

// The index of a piece is its place in the click order, and those below s.found are done and
// ignored. With found = 2, a hit on piece 2 is right, while a hit on only piece 3 or later is
// wrong. Where boxes overlap the right piece wins, because the loop reaches it first.
EClickOutcome TestClick(int x, int y) {
    const SMekakushiState& s = S();
    EClickOutcome outcome = CLICK_MISSED;
    for (int i = 0; i < s.pieceCount; ++i) {
        const SMekakushiPiece& piece = s.pieces[i];
        const bool inside = x >= piece.pixelX - kBoxMargin && x <= piece.pixelX + kBoxFar &&
                            y >= piece.pixelY - kBoxMargin && y <= piece.pixelY + kBoxFar;
        if (!inside || i < s.found)
            continue;
        if (i == s.found)
            return CLICK_RIGHT;
        outcome = CLICK_WRONG;
    }
    return outcome;
}

bool UpdateMekakushi() {
    SMekakushiState& s = S();
    if (s.framesLeft > 0 && ClockRuns(s.state))
        s.framesLeft -= 1;
    FramesLeft = s.framesLeft;
    if (ProgressDialog)
        ProgressDialog->SetRunning(true);
    if (ClockRuns(s.state))
        PlayCountdownSounds(s.framesLeft);
    // Time-up waits while a mark is showing: framesLeft rests at 0 and the check fires once the
    // state has moved on to the pause, so an exercise just cleared still counts.
    if (s.framesLeft == 0 && s.state != MEKAKUSHI_CLEARED && s.state != MEKAKUSHI_FAILED &&
        s.state != MEKAKUSHI_END) {
        // The -1 keeps the check above from firing again on later steps. The switch below already
        // runs TimeUpStep in this same step, which uses up the first of its 40.
        s.framesLeft = -1;
        OnTimeUp();
    }
    switch (s.state) {
    case MEKAKUSHI_SETUP:
        SetupExercise();
        return false;
    case MEKAKUSHI_SHOW:
        ShowOrCoverStep();
        return false;
    case MEKAKUSHI_MOVING:
        MovingStep();
        return false;
    case MEKAKUSHI_INPUT:
        InputStep();
        return false;
    case MEKAKUSHI_CLEARED:
    case MEKAKUSHI_FAILED:
        AfterMarkStep();
        return false;
    case MEKAKUSHI_BETWEEN:
        NextExerciseStep();
        return false;
    case MEKAKUSHI_TIME_UP:
        TimeUpStep();
        return false;
    case MEKAKUSHI_END:
        return EndStep();
    default:
        // A state past the end counts as finished; any other unknown value does not.
        return s.state > MEKAKUSHI_END;
    }
}
