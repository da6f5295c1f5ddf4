// Test set-up for the mini-game logic: the software device with the game's three sheets in an
// archive, a mouse, a scripted random source and window history, recorded sounds, and every
// process-wide list and value of the mini-game logic reset around each test.
#pragma once

#include <deque>
#include <memory>

#include <gtest/gtest.h>

#include "engine/input/mouse.h"
#include "tests/engine/device/engine_fixture.h"

namespace minigametest {

// Values handed out first by the random source; after them a fixed linear congruential sequence.
std::deque<int>& ScriptedRandomValues();
void SeedRandomSequence(unsigned seed);
// What the window history's element 2 answers.
void SetWindowWasActive(bool active);

class MiniGameTest : public testing::Test {
protected:
    MiniGameTest();
    ~MiniGameTest() override;

    // Runs the mouse's step with the left button as given, at (x, y) in client pixels.
    void MouseStep(bool left, int x, int y);
    OrvEngine::CMouse& Mouse();

    std::unique_ptr<enginetest::EngineFixture> engine;
};

} // namespace minigametest
