// CStateScore: the age reached, with a second comment; once that is dismissed it posts the scene's
// result on every update until the scene is replaced.
#pragma once

#include "game/minigame_scene/state_base.h"

namespace tq::MiniGame::Dialog {

namespace Assistant {
class CMiniGameAssistant;
}
namespace BarWatermark {
class CMiniGameBarWatermark;
}
namespace Score {
class CMiniGameScore;
}

class CStateScore final : public CStateBase {
public:
    static constexpr i32 kWatermarkTextId = 159; // "SCORE"

    void Enter(OrvEngine::CDialog* host) override;
    void Exit(OrvEngine::CDialog* host) override;
    void Update(OrvEngine::CDialog* host, bool before) override;

    Score::CMiniGameScore* GetScorePanel() const { return m_scorePanel; }
    Assistant::CMiniGameAssistant* GetAssistant() const { return m_assistant; }
    BarWatermark::CMiniGameBarWatermark* GetWatermark() const { return m_watermark; }

private:
    Score::CMiniGameScore* m_scorePanel = nullptr;              // in layer "Dialog"
    Assistant::CMiniGameAssistant* m_assistant = nullptr;       // in layer "Assistant_Button"
    BarWatermark::CMiniGameBarWatermark* m_watermark = nullptr; // in layer "BarIcon"
};

} // namespace tq::MiniGame::Dialog
