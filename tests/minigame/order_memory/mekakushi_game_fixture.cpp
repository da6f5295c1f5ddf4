/*
 * Starts the order-memory game on top of the base fixture and plays it for the tests. Clicks and
 * waiting go through Step, which counts the steps so that a test can state exact timings.
 */
#include "tests/minigame/order_memory/mekakushi_game_fixture.h"

#include "engine/input/mouse.h"
#include "minigame/mini_game.h"
#include "minigame/sprite_layer.h"

namespace minigametest {

MekakushiGameTest::MekakushiGameTest() {
    StartMiniGame(&game);
}

MekakushiGameTest::~MekakushiGameTest() {
    // A test may have made both calls already, so both must bear being repeated.
    DestroyLayerGlobals();
    game.Cleanup();
}

bool MekakushiGameTest::Step() {
    // The mouse goes first so that the game sees this step's press.
    Mouse().Update();
    ++steps;
    return game.Update();
}

void MekakushiGameTest::Click(int x, int y) {
    Mouse().RecordEvent(true, false, x, y);
    Step();
    Mouse().RecordEvent(false, false, x, y);
    Step();
}

void MekakushiGameTest::ClickPiece(int i) {
    // The picture's screen offset of (96, 95) plus half its 64 pixels.
    Click(s.pieces[i].pixelX + 128, s.pieces[i].pixelY + 127);
}

bool MekakushiGameTest::RunWhile(const std::function<bool()>& condition, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (!condition())
            return true;
        Step();
    }
    // Checked once more so that a condition ending in the last allowed step still succeeds.
    return !condition();
}

bool MekakushiGameTest::RunUntilState(int state, int limit) {
    return RunWhile([&] { return s.state != state; }, limit);
}

std::vector<int> MekakushiGameTest::PiecesPerStartCell() const {
    std::vector<int> counts(static_cast<size_t>(s.pieceCount), 0);
    for (int j = 0; j < s.pieceCount; ++j)
        for (int i = 0; i < s.pieceCount; ++i)
            counts[static_cast<size_t>(j)] += s.pieces[i].cell == s.startCells[j];
    return counts;
}

} // namespace minigametest
