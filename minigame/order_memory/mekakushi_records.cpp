/*
 * Holds the game's single shared state, its constant tables and the small helpers that the flow
 * and the movement code build on. The pattern table gives the numbers for an exercise and the
 * start-cell table the layouts for its piece count. The grid helpers step and test cells without
 * touching the state, and the random helpers turn the mini-game's random values into fractions and
 * indices. The picture helpers convert grid pixels or cells to screen positions and do nothing
 * where a layer is null.
 */
#include "minigame/order_memory/mekakushi_records.h"

#include <algorithm>

#include "engine/sprite/sprite.h"
#include "minigame/mini_game.h"
#include "minigame/mini_game_host.h"
#include "minigame/sprite_layer.h"

SMekakushiState MekakushiState;

namespace {

// Values follow the field order of SMekakushiPattern. The first row has four pieces, two batches
// of one move each, at most two pieces per cell and 125 points; the last has 3 + 2 * 2 = 7 piece
// moves.
constexpr SMekakushiPattern kPatternRows[kMekakushiSteps] = {
    {4, 60, {2, 0, 0, 0}, 2, 25, 0.0f, 125}, {4, 60, {1, 1, 0, 0}, 2, 25, 0.0f, 135},
    {4, 55, {2, 1, 0, 0}, 2, 20, 0.0f, 145}, {5, 60, {1, 1, 0, 0}, 2, 15, 0.0f, 155},
    {5, 55, {2, 1, 0, 0}, 2, 15, 0.0f, 165}, {5, 50, {3, 2, 0, 0}, 2, 10, 0.0f, 175},
};

constexpr SCell C(int col, int row) {
    return SCell{static_cast<i8>(col), static_cast<i8>(row)};
}

// The entry for n pieces is at n - 3, and its sets list n cells each. Sets past setCount are
// zero-filled, so a choice must stay below it. No two cells of a set share an edge; PlanPiecePath
// depends on this, as it checks a route's first step only against the grid border.
const SStartCellSets kStartCells[] = {
    {1, {{C(1, 1), C(3, 1), C(1, 3)}}},
    {1, {{C(1, 1), C(3, 1), C(1, 3), C(3, 3)}}},
    {2,
     {{C(2, 0), C(0, 2), C(2, 2), C(4, 2), C(2, 4)}, //
      {C(0, 0), C(4, 0), C(2, 2), C(0, 4), C(4, 4)}}},
    {8,
     {{C(1, 0), C(3, 0), C(1, 2), C(3, 2), C(1, 4), C(3, 4)},
      {C(0, 1), C(2, 1), C(4, 1), C(0, 3), C(2, 3), C(4, 3)},
      {C(0, 0), C(4, 0), C(0, 2), C(2, 2), C(4, 2), C(2, 4)},
      {C(2, 0), C(0, 2), C(2, 2), C(4, 2), C(0, 4), C(4, 4)},
      {C(0, 0), C(2, 0), C(4, 0), C(0, 2), C(2, 2), C(0, 4)},
      {C(4, 0), C(2, 2), C(4, 2), C(0, 4), C(2, 4), C(4, 4)},
      {C(1, 0), C(3, 0), C(0, 2), C(4, 2), C(1, 4), C(3, 4)},
      {C(0, 0), C(4, 0), C(2, 1), C(2, 3), C(0, 4), C(4, 4)}}},
    {4,
     {{C(0, 0), C(2, 0), C(4, 0), C(2, 2), C(0, 4), C(2, 4), C(4, 4)},
      {C(0, 0), C(4, 0), C(0, 2), C(2, 2), C(4, 2), C(0, 4), C(4, 4)},
      {C(2, 0), C(4, 0), C(0, 2), C(2, 2), C(4, 2), C(0, 4), C(2, 4)},
      {C(0, 0), C(2, 0), C(0, 2), C(2, 2), C(4, 2), C(2, 4), C(4, 4)}}},
    {1, {{C(0, 0), C(2, 0), C(4, 0), C(0, 2), C(4, 2), C(0, 4), C(2, 4), C(4, 4)}}},
    {1, {{C(0, 0), C(2, 0), C(4, 0), C(0, 2), C(2, 2), C(4, 2), C(0, 4), C(2, 4), C(4, 4)}}},
};

// Larger than the cover offsets because the piece's sprite is itself shifted by (-15, -8), which
// puts its picture at 96, 75 beside the cover's 95, 75.
constexpr int kPieceOffsetX = 111;
constexpr int kPieceOffsetY = 83;
constexpr int kCoverOffsetX = 95;
constexpr int kCoverOffsetY = 75;
constexpr int kPicturePitch = 101;
constexpr int kPictureSize = 100;
// The covers follow the number pictures at the same pitch: 5 * 101 and 6 * 101.
constexpr int kInputCoverX = 505;
constexpr int kCoveringCoverX = 606;

} // namespace

// The three levels share the same six rows, so for now only the step changes the pattern.
const SMekakushiPattern MekakushiLevelTable[kMekakushiLevels][kMekakushiSteps] = {
    {kPatternRows[0], kPatternRows[1], kPatternRows[2], kPatternRows[3], kPatternRows[4], kPatternRows[5]},
    {kPatternRows[0], kPatternRows[1], kPatternRows[2], kPatternRows[3], kPatternRows[4], kPatternRows[5]},
    {kPatternRows[0], kPatternRows[1], kPatternRows[2], kPatternRows[3], kPatternRows[4], kPatternRows[5]},
};

const SMekakushiPattern& MekakushiPattern(int level, int step) {
    return MekakushiLevelTable[std::clamp(level, 0, kMekakushiLevels - 1)]
                              [std::clamp(step, 0, kMekakushiSteps - 1)];
}

const SStartCellSets* MekakushiStartCells(int pieceCount) {
    if (pieceCount < 3 || pieceCount > kMaxPieces)
        return nullptr;
    return &kStartCells[pieceCount - 3];
}

int RemainingPieceMoves() {
    const int* k = MekakushiState.batchKinds;
    // A batch of kind k moves k + 1 pieces: counts 1, 1, 0, 0 give 1 + 2 = 3.
    return k[0] + 2 * k[1] + 3 * k[2] + 4 * k[3];
}

// Does not check the border, so callers test the result with IsOnGrid before using it as an index.
// DIR_END leaves the cell unchanged.
SCell MoveCell(SCell cell, int dir) {
    switch (dir) {
    case DIR_UP:
        --cell.row;
        break;
    case DIR_DOWN:
        ++cell.row;
        break;
    case DIR_LEFT:
        --cell.col;
        break;
    case DIR_RIGHT:
        ++cell.col;
        break;
    default:
        break;
    }
    return cell;
}

bool IsOnGrid(SCell cell) {
    return cell.col >= 0 && cell.col < kGridSize && cell.row >= 0 && cell.row < kGridSize;
}

int ReverseDirection(int dir) {
    switch (dir) {
    case DIR_UP:
        return DIR_DOWN;
    case DIR_DOWN:
        return DIR_UP;
    case DIR_LEFT:
        return DIR_RIGHT;
    case DIR_RIGHT:
        return DIR_LEFT;
    default:
        return DIR_END;
    }
}

bool IsHorizontal(int dir) {
    return dir == DIR_LEFT || dir == DIR_RIGHT;
}

float RandomFraction() {
    // Unsigned, so a stray negative value still lands in 0..1023.
    const unsigned r = static_cast<unsigned>(NextMiniGameRandomValue()) % 1024u;
    // At most 1023 / 1024, so below 1, which keeps Rnd(k) below k: Rnd(5) gives 4 at the top.
    return static_cast<float>(r) / 1024.0f;
}

int Rnd(int k) {
    return static_cast<int>(RandomFraction() * static_cast<float>(k));
}

// Numbers start at 1, so number 3 starts at x 202. Number 6 would land on 505, the input cover, so
// the sheet serves 1 to 5.
void ShowNumberPicture(SSpriteLayer* layer, int number) {
    if (layer)
        layer->Sprite(0).SetSourceRect(static_cast<f32>((number - 1) * kPicturePitch), 0, kPictureSize,
                                       kPictureSize);
}

void ShowCoverPicture(SSpriteLayer* cover, int coverState) {
    if (!cover)
        return;
    // Any state other than COVER_INPUT gets the covering picture. The state is not stored here,
    // yet HideCover reads it from work[0], so that has to be kept in step separately.
    const int x = coverState == COVER_INPUT ? kInputCoverX : kCoveringCoverX;
    cover->Sprite(0).SetSourceRect(static_cast<f32>(x), 0, kPictureSize, kPictureSize);
}

void PlacePieceLayer(const SMekakushiPiece& piece) {
    if (piece.layer)
        piece.layer->SetPosition(static_cast<float>(piece.pixelX + kPieceOffsetX),
                                 static_cast<float>(piece.pixelY + kPieceOffsetY + PlayfieldOffsetY), -1);
}

void PlaceCover(int i) {
    SSpriteLayer* cover = MekakushiState.covers[i];
    if (!cover)
        return;
    const SCell cell = MekakushiState.startCells[i];
    cover->SetPosition(static_cast<float>(cell.col * kCellPixels + kCoverOffsetX),
                       static_cast<float>(cell.row * kCellPixels + kCoverOffsetY + PlayfieldOffsetY), -1);
}

void HideCover(int i) {
    SSpriteLayer* cover = MekakushiState.covers[i];
    if (!cover)
        return;
    cover->priority = kCoverPriority;
    // Has to be read before work[0] is overwritten below. A second call finds COVER_HIDDEN and
    // takes the immediate branch, even if a fade is still running.
    if (cover->work[0] == COVER_INPUT)
        cover->fade[0] = {true, 0, -64};
    else
        cover->SetAlpha(0, -1);
    cover->work[0] = COVER_HIDDEN;
}
