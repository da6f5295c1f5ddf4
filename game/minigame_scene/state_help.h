// CStateHelp: the current game's help page under its bars, with an "OK" button that returns to the
// data block's return state. No transition of the scene leads here.
#pragma once

#include "game/minigame_scene/state_base.h"

namespace tq::MiniGame::Dialog {

namespace Assistant {
class CMiniGameAssistant;
}
namespace BarMsg {
class CMiniGameBarMsg;
}
namespace HelpPage {
class CHelpPage;
}

class CStateHelp final : public CStateBase {
public:
    void Enter(OrvEngine::CDialog* host) override;
    void Exit(OrvEngine::CDialog* host) override;
    void Update(OrvEngine::CDialog* host, bool before) override;

private:
    HelpPage::CHelpPage* m_helpPage = nullptr;            // in layer "Dialog"
    BarMsg::CMiniGameBarMsg* m_barMessage = nullptr;      // in layer "BarIcon"
    Assistant::CMiniGameAssistant* m_assistant = nullptr; // in layer "Assistant_Button"
};

} // namespace tq::MiniGame::Dialog
