// A running order-memory game with a scripted player: steps, mouse presses and clicks on pieces.
#pragma once

#include <functional>

#include "minigame/order_memory/mekakushi_records.h"
#include "minigame/order_memory/mini_game_mekakushi.h"
#include "tests/minigame/minigame_fixture.h"

namespace minigametest {

class MekakushiGameTest : public MiniGameTest {
protected:
    MekakushiGameTest();
    ~MekakushiGameTest() override;

    // One fixed step: the mouse's step, then the game's.
    bool Step();
    // A press at (x, y) in client pixels in one step, released in the next.
    void Click(int x, int y);
    // A click on the middle of piece i's picture.
    void ClickPiece(int i);
    // Steps while the condition holds, at most limit steps; false when the limit was reached.
    bool RunWhile(const std::function<bool()>& condition, int limit = 5000);
    bool RunUntilState(int state, int limit = 5000);
    // The number of pieces on each start cell.
    std::vector<int> PiecesPerStartCell() const;

    CMiniGame_Mekakushi game;
    SMekakushiState& s = MekakushiState;
    int steps = 0;
};

} // namespace minigametest
