/*
 * Turns what the player did, as held in MekakushiState, into points and difficulty changes.
 * Cleared and partial exercises are priced by curveA over the input time; the end of the game adds
 * a bonus from curveB over the time used, scaled by the share of cleared exercises. Points come
 * from the pattern at the current step, so an exercise has to be scored before the step moves.
 */
#include "minigame/order_memory/mekakushi_scoring.h"

#include <algorithm>

#include "minigame/mini_game.h"
#include "minigame/order_memory/mekakushi_records.h"

namespace {

constexpr SScoreCurves kCurves = {
    {{90.0f, 1.0f}, {120.0f, 0.98f}, {210.0f, 0.96f}},
    {{300.0f, 1.0f}, {2400.0f, 0.5f}, {2700.0f, 0.0f}},
    100,
};

constexpr int kEndDelay = 150;

const SScoreCurves& Curves() {
    // The clamp keeps an out-of-range level from indexing outside the three rows.
    return ScoreCurvesTable[std::clamp(MekakushiState.level, 0, 2)];
}

int ExercisePoints() {
    return MekakushiPattern(MekakushiState.level, MekakushiState.step).points;
}

int PartialGain() {
    const SMekakushiState& s = MekakushiState;
    const float part =
        s.pieceCount > 0 ? static_cast<float>(s.found) / static_cast<float>(s.pieceCount) : 0.0f;
    const int full = ScoreCurve(Curves().curveA, ExercisePoints(), s.inputSteps);
    // With 100 full points and 3 of 4 pieces found this is 100 x 0.75 x 0.5 = 37.5, truncated to
    // 37.
    return static_cast<int>(static_cast<double>(full) * static_cast<double>(part) * 0.5);
}

} // namespace

const SScoreCurves ScoreCurvesTable[3] = {kCurves, kCurves, kCurves};

int ScoreCurve(const SScoreCurvePoint (&curve)[3], int points, int x) {
    const float X = static_cast<float>(x);
    int k = 0;
    // Stops at the first point beyond X; before the first and after the last point the end factors
    // hold flat. With curveB and 100 points, x = 1350 lies halfway between 300 and 2400, so f is
    // 0.75 and the result 75.
    while (k < 3 && !(curve[k].x > X))
        ++k;
    float f;
    if (k == 3) {
        f = curve[2].factor;
    } else if (k == 0) {
        f = curve[0].factor;
    } else {
        const float t = (X - curve[k - 1].x) / (curve[k].x - curve[k - 1].x);
        f = static_cast<float>((1.0 - static_cast<double>(t)) * static_cast<double>(curve[k - 1].factor) +
                               static_cast<double>(t) * static_cast<double>(curve[k].factor));
    }
    return static_cast<int>(f * static_cast<float>(points));
}

void ScoreClearedExercise() {
    SMekakushiState& s = MekakushiState;
    s.score += ScoreCurve(Curves().curveA, ExercisePoints(), s.inputSteps);
    s.step = std::min(s.step + 1, kMekakushiSteps - 1);
}

void ScorePartialExercise() {
    MekakushiState.score += PartialGain();
}

void LowerDifficultyStep() {
    MekakushiState.step = std::max(MekakushiState.step - 1, 0);
}

void ApplyEndScore() {
    SMekakushiState& s = MekakushiState;
    const int used = kMekakushiTimeLimitFrames - s.framesLeft;
    const int b = ScoreCurve(Curves().curveB, Curves().basePoints, used);
    // Multiplying before the integer division loses less: 3 cleared of 4 with b = 75 gives 225 / 4
    // = 56.
    const int bonus = s.exerciseCount > 0 ? s.cleared * b / s.exerciseCount : 0;
    s.score = std::min(s.score + bonus, 1000);
    s.state = MEKAKUSHI_END;
    s.delay = kEndDelay;
    PublishResult(s.cleared, used, s.score);
}
