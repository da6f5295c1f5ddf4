// CStateResult: the result page of the play just made with one comment of the assistant; once the
// comment is dismissed, the next play's banner or the score follows (in mode 0).
#pragma once

#include "game/minigame_scene/state_base.h"

namespace tq::MiniGame::Dialog {

namespace Assistant {
class CMiniGameAssistant;
}
namespace BarMsg {
class CMiniGameBarMsg;
}
namespace Result {
class CMiniGameResult;
}

class CStateResult final : public CStateBase {
public:
    void Enter(OrvEngine::CDialog* host) override;
    void Exit(OrvEngine::CDialog* host) override;
    void Update(OrvEngine::CDialog* host, bool before) override;

    Result::CMiniGameResult* GetResultPanel() const { return m_resultPanel; }
    Assistant::CMiniGameAssistant* GetAssistant() const { return m_assistant; }
    BarMsg::CMiniGameBarMsg* GetBarMessage() const { return m_barMessage; }

private:
    Result::CMiniGameResult* m_resultPanel = nullptr;     // in layer "Dialog"
    Assistant::CMiniGameAssistant* m_assistant = nullptr; // in layer "Assistant_Button"
    BarMsg::CMiniGameBarMsg* m_barMessage = nullptr;      // in layer "BarIcon"
    bool m_hideBarIconOnExit = false;
    bool m_hideBarsOnExit = false;
};

} // namespace tq::MiniGame::Dialog
