// A mini-game stand-in for the scene tests: it logs what its host calls, finishes after a set number
// of steps with a given result, and from then on publishes a higher score on every further step, so
// that a test can tell which step's result was recorded.
#pragma once

#include <string>
#include <vector>

#include "minigame/mini_game.h"

namespace OrvEngine {
class CObject;
}

namespace scenetest {

class CFakeMiniGame : public CMiniGame {
public:
    struct SOutcome {
        int stepsToFinish = 3;
        int exercisesCleared = 4;
        int framesUsed = 1000;
        int score = 500;
    };

    // Every call of every fake game, in order: "Init", "Update", "Draw", "Cleanup", "Destroy".
    static std::vector<std::string>& Log();
    // What Draw submits to the render queue, so a test sees where the game was drawn.
    static OrvEngine::CObject* DrawMark();
    // Puts a new fake into MiniGameInstance, where the play dialog takes it from.
    static CFakeMiniGame* Install(const SOutcome& outcome);

    static constexpr int kTimeLimitFrames = 2700; // the demo game's 45 seconds

    explicit CFakeMiniGame(const SOutcome& outcome) : m_outcome(outcome) {}

    void Destroy() override;
    int Init() override;
    bool Update() override;
    void Draw() override;
    void Cleanup() override;
    int GetId() override { return 25; }

    int GetSteps() const { return m_steps; }

private:
    SOutcome m_outcome;
    int m_steps = 0;
};

} // namespace scenetest
