// CStateTest: the score page with fixed sample values, and an assistant who says every comment of
// the game in turn. No transition of the scene leads here.
#pragma once

#include <vector>

#include "game/minigame_scene/assistant_messages.h"
#include "game/minigame_scene/score_history_entry.h"
#include "game/minigame_scene/state_base.h"

namespace tq::MiniGame::Dialog {

namespace Assistant {
class CMiniGameAssistant;
}
namespace Score {
class CMiniGameScore;
}

class CStateTest final : public CStateBase {
public:
    static constexpr f32 kSampleAge = 40.1f;
    static constexpr f32 kSamplePreviousAge = 25.5f;

    void Enter(OrvEngine::CDialog* host) override;
    void Exit(OrvEngine::CDialog* host) override;
    void Update(OrvEngine::CDialog* host, bool before) override;

private:
    Score::CMiniGameScore* m_scorePanel = nullptr;        // in layer "Dialog"
    Assistant::CMiniGameAssistant* m_assistant = nullptr; // in layer "Assistant_Button"
};

std::vector<Score::SScoreHistoryEntry> BuildTestHistory();
// The notices, then every comment text of the game, each with its face.
std::vector<Assistant::SAssistantMessage> BuildTestMessages();

} // namespace tq::MiniGame::Dialog
