/*
 * The call-backs note themselves in one shared log before acting, so tests can compare call order
 * across games. Install clears out the current instance before setting its own, and Update reports
 * the end through PublishResult and the finished flag.
 */
#include "tests/game/minigame_scene/fake_mini_game.h"

#include "engine/sprite/gui_render.h"
#include "engine/sprite/sprite.h"

namespace scenetest {

std::vector<std::string>& CFakeMiniGame::Log() {
    // Entries outlive the game and the test that made them, so clear the log before comparing it.
    static std::vector<std::string> log;
    return log;
}

OrvEngine::CObject* CFakeMiniGame::DrawMark() {
    static OrvEngine::CSprite mark;
    return &mark;
}

CFakeMiniGame* CFakeMiniGame::Install(const SOutcome& outcome) {
    DestroyMiniGameInstance();
    auto* game = new CFakeMiniGame(outcome);
    MiniGameInstance = game;
    return game;
}

void CFakeMiniGame::Destroy() {
    Log().push_back("Destroy");
    DestroyMiniGameInstance();
}

int CFakeMiniGame::Init() {
    Log().push_back("Init");
    TimeLimitFrames = kTimeLimitFrames;
    return 0;
}

bool CFakeMiniGame::Update() {
    Log().push_back("Update");
    ++m_steps;
    // With stepsToFinish 3 and score 500, step 3 publishes 500 and step 4 publishes 501.
    if (m_steps >= m_outcome.stepsToFinish) {
        const int late = m_steps - m_outcome.stepsToFinish;
        PublishResult(m_outcome.exercisesCleared, m_outcome.framesUsed, m_outcome.score + late);
        finished = true;
    }
    return finished;
}

void CFakeMiniGame::Draw() {
    Log().push_back("Draw");
    if (OrvEngine::CGuiRender* render = OrvEngine::CGuiRender::GetInstance())
        render->Submit(DrawMark());
}

void CFakeMiniGame::Cleanup() {
    Log().push_back("Cleanup");
}

} // namespace scenetest
