// The order-memory game's points: an exercise's points reduced by the time the player took to
// click, half of that in proportion for a failed or cut-short exercise, and at the end a bonus for
// the time left; the same events move the difficulty step.
#pragma once

struct SScoreCurvePoint {
    float x;
    float factor;
};

struct SScoreCurves {
    SScoreCurvePoint curveA[3]; // x: steps spent clicking
    SScoreCurvePoint curveB[3]; // x: steps used of the time limit
    int basePoints;
};

extern const SScoreCurves ScoreCurvesTable[3]; // by level; all equal

// points times the curve's factor at x, truncated.
int ScoreCurve(const SScoreCurvePoint (&curve)[3], int points, int x);

// Adds a cleared exercise's points, then raises the step (at most 5).
void ScoreClearedExercise();
// Adds half the exercise's points in proportion to the numbers found; the step is left alone.
void ScorePartialExercise();
// Lowers the step, not below 0.
void LowerDifficultyStep();
// The time bonus, the cap at 1000, the end state and the published result.
void ApplyEndScore();
