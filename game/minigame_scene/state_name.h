// CStateName: the banner of the next game; once it has slid out, play follows (in mode 0).
#pragma once

#include "game/minigame_scene/state_base.h"

namespace tq::MiniGame::Dialog {

namespace InitPage {
class CInitPage;
}

class CStateName final : public CStateBase {
public:
    void Enter(OrvEngine::CDialog* host) override;
    void Exit(OrvEngine::CDialog* host) override;
    void Update(OrvEngine::CDialog* host, bool before) override;

    InitPage::CInitPage* GetBanner() const { return m_banner; }

private:
    InitPage::CInitPage* m_banner = nullptr; // in layer "Dialog"
};

} // namespace tq::MiniGame::Dialog
