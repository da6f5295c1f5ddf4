/*
 * Plans and plays the shuffling of the covered pieces. PlanBatch uses up one entry of batchKinds,
 * decides which pieces go to which start cells and calls PlanPiecePath for each in turn, which
 * builds up to four routes with ExtendPath, scores them with EvaluatePath and books the winner
 * with ReservePath. Pieces planned later thus route around earlier ones through the shared
 * ReservationGrid, which is cleared for each batch. StepPieceMovement then walks a piece along its
 * stored directions, call by call, until its moving flag drops. A new batch has to wait for that,
 * since planning reads each piece's cell and moving flag.
 */
#include "minigame/order_memory/mekakushi_moves.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Row-major: the cell at col 3, row 1 is entry 8. ReservePath fills it while a batch is planned
// and EvaluatePath reads it; the walking itself does not consult it.
SReservationCell ReservationGrid[kGridSize * kGridSize];

namespace {

constexpr float kSpeed = 7.0f;
constexpr float kFastSpeed = 9.0f;
// Two below kPathLength, so the DIR_END written at index 23 still fits in the list of 25.
constexpr int kMaxPathDirections = 23;
constexpr int kMovementRounds = 3;

struct SPlannedMove {
    int piece;
    int target; // start-cell index, -1 = not yet decided
};

SReservationCell& ReservationAt(SCell cell) {
    return ReservationGrid[cell.row * kGridSize + cell.col];
}

// The index of the start cell equal to cell, -1 when none.
int StartCellIndex(SCell cell) {
    const SMekakushiState& s = MekakushiState;
    for (int j = 0; j < s.pieceCount; ++j)
        if (s.startCells[j] == cell)
            return j;
    return -1;
}

bool IsStartCell(SCell cell) {
    return StartCellIndex(cell) >= 0;
}

// A weighted pick among the given pieces.
int PickPiece(const int* candidates, int count) {
    float weights[kMaxPieces];
    for (int i = 0; i < count; ++i)
        weights[i] = PieceWeight(MekakushiState.pieces[candidates[i]]);
    return candidates[WeightedPick(weights, count)];
}

// list[rnd(count)], or -1 for an empty list; the draw is taken either way.
int DrawFrom(const int* list, int count) {
    // Rnd(0) gives 0, which fails the test below, so an empty list yields -1 while still using up
    // one random value.
    const int i = Rnd(count);
    return i < count ? list[i] : -1;
}

// Toward-x, toward-y, away-x, away-y from pos; axis first swaps to toward-y, toward-x, away-y, away-x.
void OrderedDirections(SCell pos, SCell to, bool yFirst, int out[4]) {
    // An axis with no distance left still needs a direction, and equality picks right or down.
    // From (1, 1) to (3, 1) with x first the order is right, down, left, up.
    const int towardX = to.col >= pos.col ? DIR_RIGHT : DIR_LEFT;
    const int towardY = to.row >= pos.row ? DIR_DOWN : DIR_UP;
    if (yFirst) {
        out[0] = towardY;
        out[1] = towardX;
        out[2] = ReverseDirection(towardY);
        out[3] = ReverseDirection(towardX);
    } else {
        out[0] = towardX;
        out[1] = towardY;
        out[2] = ReverseDirection(towardX);
        out[3] = ReverseDirection(towardY);
    }
}

// The division truncates, so a piece leaving column 2 (pixel 128) to the left counts as column 1
// after its first pixel, but one going right stays in column 2 until pixel 192.
SCell CellOfPixels(int x, int y) {
    return SCell{static_cast<i8>(x / kCellPixels), static_cast<i8>(y / kCellPixels)};
}

} // namespace

void ClearReservationGrid() {
    for (SReservationCell& cell : ReservationGrid) {
        // The count alone empties a cell: readers stop at it, so older entries behind it can stay.
        cell.count = 0;
        cell.entries[0] = {-1, -1};
    }
}

float PieceWeight(const SMekakushiPiece& piece) {
    if (piece.moveCounter == 0)
        return 1.0f;
    return piece.moveCounter == 1 ? 0.5f : 0.2f;
}

// Needs count from 1 to kMaxPieces. Walks the weights from largest to smallest, subtracting each
// from a random share of the total. With weights 1, 1, 0, 0 and a fraction of 0.75, v starts at
// 1.5, drops to 0.5 after index 0, and index 1 is returned.
int WeightedPick(const float* weights, int count) {
    int order[kMaxPieces];
    for (int i = 0; i < count; ++i)
        order[i] = i;
    // Stable, so equal weights keep their index order and a given random value leads to the same
    // pick.
    std::stable_sort(order, order + count, [weights](int a, int b) { return weights[a] > weights[b]; });
    float total = 0.0f;
    for (int i = 0; i < count; ++i)
        total += weights[i];
    float v = RandomFraction() * total;
    for (int c = 0; c < count - 1; ++c) {
        if (weights[order[c]] > v)
            return order[c];
        v -= weights[order[c]];
    }
    // Reached when no earlier weight exceeds what is left of v, through rounding or because the
    // weights are all zero.
    return order[count - 1];
}

// Needs at least one batch left in batchKinds. With four zeros the pick would fall through to
// index 3 and take that count to -1.
void PlanBatch() {
    SMekakushiState& s = MekakushiState;
    const int n = s.pieceCount;

    float kindWeights[4];
    for (int k = 0; k < 4; ++k)
        kindWeights[k] = static_cast<float>(s.batchKinds[k]);
    // The counts of batches left serve as weights, so a size with none left is not drawn while
    // another size remains.
    const int kind = WeightedPick(kindWeights, 4);
    s.batchKinds[kind] -= 1;
    const int size = kind + 1;

    bool chosen[kMaxPieces] = {};
    // counts and cellIndex hold the arrangement as planned so far, not as it stands on screen;
    // both are updated after each pick so that the next pick sees its effect.
    int counts[kMaxPieces] = {};
    int cellIndex[kMaxPieces];
    for (int p = 0; p < n; ++p) {
        cellIndex[p] = StartCellIndex(s.pieces[p].cell);
        if (cellIndex[p] >= 0)
            ++counts[cellIndex[p]];
    }

    SPlannedMove moves[kMaxPieces];
    int moveCount = 0;
    for (int b = 0; b < size && b < n; ++b) {
        // This batch has already been taken off batchKinds, so these are the moves of later
        // batches only.
        const int remaining = RemainingPieceMoves();
        int empties[kMaxPieces];
        // There are as many start cells as pieces, so once each piece has a cell, an empty one
        // means a surplus piece stacked elsewhere. The number of empties is then the number of
        // moves needed to get back to one piece per cell.
        int emptyCount = 0;
        for (int j = 0; j < n; ++j)
            if (counts[j] <= 0)
                empties[emptyCount++] = j;

        int candidates[kMaxPieces];
        int candidateCount = 0;
        int p = -1;
        int target = -1;
        // A new stack adds at most one empty cell, so one spare later move is enough to undo it.
        // With four pieces and two batches of one, the first sees 1 > 0 and may stack; the second
        // sees 0 against 1 and must spread the pieces out.
        if (remaining > emptyCount) {
            // Pieces may still be stacked later.
            for (int q = 0; q < n; ++q)
                if (!chosen[q])
                    candidates[candidateCount++] = q;
            // WeightedPick cannot handle an empty list, so a batch larger than the choice of
            // pieces ends early.
            if (candidateCount == 0)
                break;
            p = PickPiece(candidates, candidateCount);
            int targets[kMaxPieces];
            int targetCount = 0;
            for (int j = 0; j < n; ++j)
                if (counts[j] < s.maxPerCell && !(s.startCells[j] == s.pieces[p].cell))
                    targets[targetCount++] = j;
            target = DrawFrom(targets, targetCount);
        } else {
            // The remaining moves must start undoing stacks.
            for (int v = 0; v < n; ++v) {
                int onCell = 0;
                for (int q = 0; q < n; ++q)
                    onCell += cellIndex[q] == v;
                if (onCell < 2)
                    continue;
                for (int q = 0; q < n; ++q)
                    if (cellIndex[q] == v && !chosen[q])
                        candidates[candidateCount++] = q;
            }
            if (candidateCount > 0) {
                p = PickPiece(candidates, candidateCount);
                // Exactly one move is left after this one, and one hole. Filling the hole now
                // would leave that last move no stack to undo, so the piece goes onto a single
                // instead: counts 2, 1, 1, 0 become 1, 2, 1, 0, and the last move fills the hole.
                if (remaining + size - 1 - b == 1 && emptyCount == 1) {
                    int singles[kMaxPieces];
                    int singleCount = 0;
                    for (int j = 0; j < n; ++j)
                        if (counts[j] == 1)
                            singles[singleCount++] = j;
                    target = DrawFrom(singles, singleCount);
                } else {
                    target = DrawFrom(empties, emptyCount);
                }
            } else {
                // No stack has a piece still free to move, so a piece standing alone is taken. Its
                // target stays open because it needs a partner to trade cells with.
                for (int v = 0; v < n; ++v) {
                    int lone = -1;
                    int onCell = 0;
                    for (int q = 0; q < n; ++q)
                        if (cellIndex[q] == v) {
                            lone = q;
                            ++onCell;
                        }
                    if (onCell == 1 && !chosen[lone])
                        candidates[candidateCount++] = lone;
                }
                if (candidateCount == 0)
                    break;
                p = PickPiece(candidates, candidateCount);
                target = -1;
            }
        }
        moves[moveCount++] = {p, target};
        // Keeps a piece from being picked twice in a batch, as it has room for only one move.
        chosen[p] = true;
        if (cellIndex[p] >= 0)
            --counts[cellIndex[p]];
        // An undecided piece is counted on no cell, so its old cell shows up as empty for the
        // following picks.
        if (target >= 0)
            ++counts[target];
        cellIndex[p] = target;
    }

    // Undecided targets: the lone pieces rotate among their cells; a single one stays put.
    int undecided[kMaxPieces];
    int undecidedCount = 0;
    for (int m = 0; m < moveCount; ++m)
        if (moves[m].target < 0)
            undecided[undecidedCount++] = m;
    if (undecidedCount >= 2) {
        int standing[kMaxPieces];
        // Read from the pieces' actual cells, since cellIndex already holds -1 for these.
        for (int d = 0; d < undecidedCount; ++d)
            standing[d] = StartCellIndex(s.pieces[moves[undecided[d]].piece].cell);
        // Each piece takes the cell of the one before it and the first takes the last one's: two
        // pieces swap, three go round in a ring. The occupied cells stay the same.
        for (int d = 0; d < undecidedCount; ++d)
            moves[undecided[(d + 1) % undecidedCount]].target = standing[d];
    }

    // Must come before the first PlanPiecePath, or the routes of the previous batch would count as
    // conflicts.
    ClearReservationGrid();
    for (int m = 0; m < moveCount; ++m) {
        if (moves[m].piece < 0 || moves[m].target < 0)
            continue;
        SMekakushiPiece& piece = s.pieces[moves[m].piece];
        piece.move.destCell = s.startCells[moves[m].target];
        piece.move.speed = kSpeed;
        piece.move.stepIndex = 0;
        // PlanPiecePath takes both ends of the route from the move, so they have to be set before
        // it is called.
        piece.move.startCell = piece.cell;
        piece.moving = true;
        // The strict test means a probability of 0 never gives the fast speed. The random value is
        // drawn in either case.
        if (s.fastProbability > RandomFraction())
            piece.move.speed = kFastSpeed;
        PlanPiecePath(moves[m].piece);
    }

    for (int p = 0; p < n; ++p) {
        SMekakushiPiece& piece = s.pieces[p];
        // Relies on moving having been false for every piece before this batch; a flag left over
        // would count as another move and lower the piece's weight.
        piece.moveCounter = piece.moving ? static_cast<u8>(piece.moveCounter + 1) : 0;
    }
}

void CollectShadowCells(SMekakushiMove& move, SCell from, SCell to) {
    const SMekakushiState& s = MekakushiState;
    // Limits just outside the grid stand for no neighbour on that side, and the matching loop
    // below then adds nothing.
    int left = -1;
    int right = kGridSize;
    int above = -1;
    int below = kGridSize;
    for (int j = 0; j < s.pieceCount; ++j) {
        const SCell c = s.startCells[j];
        if (c == to || c == from)
            continue;
        if (c.row == to.row && c.col < to.col)
            left = std::max(left, int(c.col));
        if (c.row == to.row && c.col > to.col)
            right = std::min(right, int(c.col));
        if (c.col == to.col && c.row < to.row)
            above = std::max(above, int(c.row));
        if (c.col == to.col && c.row > to.row)
            below = std::min(below, int(c.row));
    }
    // A route coming in from beyond a neighbouring start cell would have to cross it. From (2, 0)
    // to (4, 2) with another start cell at (2, 2), the cells (1, 2) and (0, 2) are listed.
    move.shadowCells.Clear();
    const auto cell = [](int col, int row) { return SCell{static_cast<i8>(col), static_cast<i8>(row)}; };
    for (int col = left - 1; col >= 0; --col)
        move.shadowCells.PushBack(cell(col, to.row));
    for (int col = right + 1; col < kGridSize; ++col)
        move.shadowCells.PushBack(cell(col, to.row));
    for (int row = above - 1; row >= 0; --row)
        move.shadowCells.PushBack(cell(to.col, row));
    for (int row = below + 1; row < kGridSize; ++row)
        move.shadowCells.PushBack(cell(to.col, row));
}

void PlanPiecePath(int pieceIndex) {
    SMekakushiPiece& piece = MekakushiState.pieces[pieceIndex];
    SMekakushiMove& move = piece.move;
    const SCell from = move.startCell;
    const SCell to = move.destCell;
    CollectShadowCells(move, from, to);
    move.candidatePaths.Clear();
    // If start and destination are equal the list stays empty, which StepPieceMovement treats as
    // having arrived.
    move.dirs.fill(DIR_END);
    if (from == to)
        return;

    const int dx = to.col - from.col;
    const int dy = to.row - from.row;
    int first[4];
    int firstCount;
    if (std::abs(dx) <= 2 && dy == 0) {
        // A short straight move never starts toward its target.
        first[0] = DIR_UP;
        first[1] = DIR_DOWN;
        first[2] = dx >= 0 ? DIR_LEFT : DIR_RIGHT;
        firstCount = 3;
    } else if (dx == 0 && std::abs(dy) <= 2) {
        // The same rule for a short vertical move: sideways first, or away from the target.
        first[0] = DIR_LEFT;
        first[1] = DIR_RIGHT;
        first[2] = dy >= 0 ? DIR_UP : DIR_DOWN;
        firstCount = 3;
    } else {
        OrderedDirections(from, to, false, first);
        firstCount = 4;
    }

    int best = -1;
    SPathCost bestCost{};
    for (int f = 0; f < firstCount; ++f) {
        if (!IsOnGrid(MoveCell(from, first[f])))
            continue;
        SDirectionList path;
        path.fill(DIR_END);
        path[0] = first[f];
        ExtendPath(path, from, to, move);
        const SPathCost cost = EvaluatePath(path, from);
        move.candidatePaths.PushBack(path);
        // Fewest conflicts win, then fewest turns. A full tie keeps the earlier route, so the
        // order of first directions matters.
        if (best < 0 || cost.conflicts < bestCost.conflicts ||
            (cost.conflicts == bestCost.conflicts && cost.turns < bestCost.turns)) {
            best = move.candidatePaths.Size() - 1;
            bestCost = cost;
        }
    }
    if (best < 0)
        return;
    const SDirectionList& chosenPath = move.candidatePaths[best];
    for (int i = 0; i < kPathLength; ++i) {
        move.dirs[i] = chosenPath[i];
        if (chosenPath[i] == DIR_END)
            break;
    }
    // Only the chosen route is booked, after the comparison, so a piece's own candidates do not
    // count against each other.
    ReservePath(move.dirs, from, to, pieceIndex);
}

void ExtendPath(SDirectionList& path, SCell from, SCell to, const SMekakushiMove& move) {
    SCell pos = MoveCell(from, path[0]);
    int i = 1;
    for (;;) {
        if (pos == to) {
            path[i] = DIR_END;
            return;
        }
        const int prev = path[i - 1];
        // Keep going along the axis while it still needs progress, turn otherwise.
        const bool yFirst =
            (IsHorizontal(prev) && pos.col == to.col) || (!IsHorizontal(prev) && pos.row != to.row);
        int candidates[4];
        OrderedDirections(pos, to, yFirst, candidates);
        int left = 4;
        int lastDropped = DIR_END;
        // Removes directions but keeps the preferred order of the rest. The tests run from
        // strictest to mildest, so lastDropped ends up as a direction that got furthest through
        // them.
        const auto dropIf = [&](auto rejects) {
            int kept = 0;
            for (int c = 0; c < left; ++c) {
                if (rejects(candidates[c]))
                    lastDropped = candidates[c];
                else
                    candidates[kept++] = candidates[c];
            }
            left = kept;
        };
        const int reverse = ReverseDirection(prev);
        dropIf([&](int d) { return d == reverse; });
        // Every cell of the grid has at least two neighbours on it and only one is the way back,
        // so a direction always survives this test. The fallback below therefore stays on the
        // grid.
        dropIf([&](int d) { return !IsOnGrid(MoveCell(pos, d)); });
        dropIf([&](int d) {
            const SCell next = MoveCell(pos, d);
            return !(next == to) && IsStartCell(next);
        });
        dropIf([&](int d) {
            const SCell next = MoveCell(pos, d);
            return !(next == to) && move.shadowCells.Contains(next);
        });
        // When other start cells or shadow cells block every way, the route goes through one of
        // them rather than stopping.
        path[i] = left > 0 ? candidates[0] : lastDropped;
        pos = MoveCell(pos, path[i]);
        ++i;
        // Ends a route that keeps wandering, so the loop cannot run past the list.
        if (i >= kMaxPathDirections) {
            path[kMaxPathDirections] = DIR_END;
            return;
        }
    }
}

SPathCost EvaluatePath(const SDirectionList& path, SCell from) {
    SPathCost cost{0, 0};
    SCell pos = from;
    for (int i = 0; i < kPathLength && path[i] != DIR_END; ++i) {
        if (i > 0 && path[i] != path[i - 1])
            ++cost.turns;
        pos = MoveCell(pos, path[i]);
        if (!IsOnGrid(pos))
            continue;
        const SReservationCell& cell = ReservationAt(pos);
        // Only the same cell at the same step is a conflict: a cell booked for step 1 costs
        // nothing to a route reaching it at step 2. Steps count cells, not time, so differing
        // speeds are not considered.
        for (int e = 0; e < cell.count; ++e)
            cost.conflicts += cell.entries[e].step == i;
    }
    return cost;
}

void ReservePath(const SDirectionList& dirs, SCell from, SCell to, int piece) {
    SCell pos = from;
    for (int i = 0; i < kPathLength && dirs[i] != DIR_END; ++i) {
        pos = MoveCell(pos, dirs[i]);
        // The destination is not booked, so pieces arriving on one cell at the same step cause no
        // conflict.
        if (pos == to)
            return;
        if (!IsOnGrid(pos))
            continue;
        SReservationCell& cell = ReservationAt(pos);
        if (cell.count < SReservationCell::kCapacity)
            cell.entries[cell.count++] = {static_cast<i8>(piece), static_cast<i8>(i)};
    }
}

void StepPieceMovement(SMekakushiPiece& piece) {
    if (!piece.moving)
        return;
    SMekakushiMove& move = piece.move;
    if (move.dirs[0] == DIR_END) {
        piece.cell = move.destCell;
        piece.pixelX = move.destCell.col * kCellPixels;
        piece.pixelY = move.destCell.row * kCellPixels;
        PlacePieceLayer(piece);
        piece.moving = false;
        return;
    }
    float budget = move.speed;
    // The budget carries over a corner. At speed 7, nine calls cover 63 of a cell's 64 pixels; the
    // tenth uses 1 to reach the corner and 6 on the next leg.
    for (int round = 0; round < kMovementRounds && piece.moving && budget > 0.0f; ++round) {
        // The aim is rebuilt from the start cell on each round, so stepIndex is the only progress
        // kept besides the pixels.
        SCell aim = move.startCell;
        for (int k = 0; k <= move.stepIndex && k < kPathLength; ++k)
            aim = MoveCell(aim, move.dirs[k]);
        const int aimX = aim.col * kCellPixels;
        const int aimY = aim.row * kCellPixels;
        const int dx = aimX - piece.pixelX;
        const int dy = aimY - piece.pixelY;
        const float dist = std::sqrt(static_cast<float>(dx * dx + dy * dy));
        // Strict, so a piece landing exactly on its aim moves on to the next direction in the
        // following call. A distance of 0 also ends up here, which keeps the divisions below from
        // dividing by zero.
        if (budget > dist) {
            ++move.stepIndex;
            if (move.stepIndex >= kPathLength || move.dirs[move.stepIndex] == DIR_END) {
                piece.moving = false;
                budget = 0.0f;
            } else {
                budget -= dist;
            }
            piece.pixelX = aimX;
            piece.pixelY = aimY;
        } else {
            piece.pixelX += static_cast<int>(static_cast<float>(dx) * budget / dist);
            piece.pixelY += static_cast<int>(static_cast<float>(dy) * budget / dist);
            budget = 0.0f;
        }
        piece.cell = CellOfPixels(piece.pixelX, piece.pixelY);
        PlacePieceLayer(piece);
    }
}
