// Moving the covered pieces of the order-memory game: each batch draws its size, picks its pieces
// and their target start cells, plans a grid path for each that avoids the other start cells and
// crosses the other moving pieces as little as possible, and walks them a few pixels per step.
#pragma once

#include "engine/core/types.h"
#include "minigame/order_memory/mekakushi_records.h"

// Which piece of this batch enters a cell at which step of its path.
struct SReservation {
    i8 piece;
    i8 step;
};
struct SReservationCell {
    static constexpr int kCapacity = 4; // further entries are dropped
    i8 count;
    SReservation entries[kCapacity];
};
extern SReservationCell ReservationGrid[kGridSize * kGridSize];
void ClearReservationGrid();

// 1.0 for a piece that did not move in the last batch, 0.5 after one batch, 0.2 after more.
float PieceWeight(const SMekakushiPiece& piece);
// An index 0..count - 1 drawn by weight; always takes one random value.
int WeightedPick(const float* weights, int count);

// Starts the next batch: draws its size, its pieces and targets, and plans their paths.
void PlanBatch();

// The cells beyond the nearest other start cell on each side of to, in to's row and column.
void CollectShadowCells(SMekakushiMove& move, SCell from, SCell to);
// Fills move.dirs with the best path from its startCell to its destCell and reserves it.
void PlanPiecePath(int piece);
// Continues a path whose first direction is set until it reaches to (at most 23 directions).
void ExtendPath(SDirectionList& path, SCell from, SCell to, const SMekakushiMove& move);
struct SPathCost {
    int turns;
    int conflicts;
};
SPathCost EvaluatePath(const SDirectionList& path, SCell from);
void ReservePath(const SDirectionList& dirs, SCell from, SCell to, int piece);

// One step of the piece along its path.
void StepPieceMovement(SMekakushiPiece& piece);
