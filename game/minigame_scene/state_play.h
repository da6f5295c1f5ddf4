// CStatePlay: the count-down over the hidden play dialog, then the mini-game itself; when the game
// has ended it writes the play's record and asks for the result.
#pragma once

#include "game/minigame_scene/count_down.h"
#include "game/minigame_scene/play_dialog.h"
#include "game/minigame_scene/state_base.h"
#include "game/param_result/t_param_result.h"

namespace tq::MiniGame::Dialog {

namespace BarMsg {
class CMiniGameBarMsg;
}
namespace Pause {
class CMiniGamePause;
}

class CStatePlay final : public CStateBase {
public:
    class CContextCountDown {
    public:
        explicit CContextCountDown(CStatePlay* state) : m_state(state) {}
        void OnResult(const CountDown::SResult&) { m_state->OnCountDownEnd(); }

    private:
        CStatePlay* m_state;
    };

    class CContextMiniGame {
    public:
        explicit CContextMiniGame(CStatePlay* state) : m_state(state) {}
        void OnResult(const MiniGameTest::Dialog::SResult&) { m_state->OnMiniGameEnd(); }

    private:
        CStatePlay* m_state;
    };

    // The children keep the links' addresses, so the state is neither copied nor moved.
    CStatePlay();
    CStatePlay(const CStatePlay&) = delete;
    CStatePlay& operator=(const CStatePlay&) = delete;

    void Enter(OrvEngine::CDialog* host) override;
    void Exit(OrvEngine::CDialog* host) override;
    void Update(OrvEngine::CDialog* host, bool before) override;

    // The count-down has finished: the game is shown and runs from the next update.
    void OnCountDownEnd();
    // Posted on every update while the game stays finished.
    void OnMiniGameEnd();

    MiniGameTest::Dialog::CDialogMiniGame* GetPlayDialog() const { return m_playDialog; }
    Pause::CMiniGamePause* GetPauseOverlay() const { return m_pauseOverlay; }
    BarMsg::CMiniGameBarMsg* GetBarMessage() const { return m_barMessage; }
    const CountDown::SParam& GetCountDownParam() const { return m_countDownLink.param; }

private:
    CContextCountDown m_countDownContext;
    ParamResult::TParamResult<CountDown::SParam, CountDown::SResult, CContextCountDown> m_countDownLink;
    CContextMiniGame m_miniGameContext;
    ParamResult::TParamResult<MiniGameTest::Dialog::SParam, MiniGameTest::Dialog::SResult, CContextMiniGame>
        m_miniGameLink;
    MiniGameTest::Dialog::CDialogMiniGame* m_playDialog = nullptr; // in layer "MiniGame"
    Pause::CMiniGamePause* m_pauseOverlay = nullptr;               // in layer "Dialog"
    BarMsg::CMiniGameBarMsg* m_barMessage = nullptr;               // in layer "BarIcon"
    bool m_miniGameDone = false;
};

// Whole seconds left on the clock: 0 before the first frame and below one second.
i32 SecondsLeft(i32 timeLimitFrames, i32 framesUsed);

} // namespace tq::MiniGame::Dialog
