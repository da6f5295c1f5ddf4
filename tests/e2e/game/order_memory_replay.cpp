#include "tests/e2e/game/order_memory_replay.h"

#include <cstdlib>

#include "engine/input/input_system.h"
#include "minigame/mini_game.h"
#include "minigame/order_memory/mekakushi_game.h"
#include "minigame/order_memory/mekakushi_records.h"

namespace e2e {

namespace {

constexpr int kStepLimit = 20000;
constexpr int kPlayfieldOffsetY = 20; // the order-memory game's own, set when it starts

} // namespace

COrderMemoryReplay::COrderMemoryReplay(unsigned seed) {
    // The game seeds the C library's generator with the time and draws from it; nothing else does.
    std::srand(seed);
    OrvEngine::CInputSystem::Create()->Init();
    MiniGameLevel = 0;
    PlayfieldOffsetY = kPlayfieldOffsetY;
    InitMekakushiState();
}

COrderMemoryReplay::~COrderMemoryReplay() {
    OrvEngine::CInputSystem::Destroy();
}

void COrderMemoryReplay::Step(int x, int y, bool left) {
    OrvEngine::CMouse* mouse = OrvEngine::CInputSystem::GetInstance()->GetMouse();
    mouse->RecordEvent(left, false, x, y);
    mouse->Update();
    UpdateMekakushi();
}

bool COrderMemoryReplay::RunToInput() {
    for (int step = 0; step < kStepLimit; ++step) {
        if (MekakushiState.state == MEKAKUSHI_INPUT)
            return true;
        if (MekakushiState.state >= MEKAKUSHI_TIME_UP)
            return false;
        Step(0, 0, false);
    }
    return false;
}

int COrderMemoryReplay::PieceCount() const {
    return MekakushiState.pieceCount;
}

SPoint COrderMemoryReplay::PieceMiddle(int number) const {
    // The piece's 64 x 64 picture has its top left at its grid pixels plus (96, 95).
    const SMekakushiPiece& piece = MekakushiState.pieces[number - 1];
    return {piece.pixelX + 96 + kCellPixels / 2, piece.pixelY + 95 + kCellPixels / 2};
}

SPoint COrderMemoryReplay::CoverTopLeft(int i) const {
    const SCell cell = MekakushiState.startCells[i];
    return {95 + cell.col * kCellPixels, 95 + cell.row * kCellPixels};
}

void COrderMemoryReplay::Answer(std::initializer_list<int> numbers) {
    for (const int number : numbers) {
        const SPoint at = PieceMiddle(number);
        Step(at.x, at.y, true);
        Step(at.x, at.y, false);
    }
}

} // namespace e2e
