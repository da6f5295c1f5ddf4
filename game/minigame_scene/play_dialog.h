// CDialogMiniGame: hosts one running mini-game in the scene's layer "MiniGame". It makes the game
// clock and, for the games that take typed input, an on-screen keyboard; it steps and draws the game
// while it is visible and the window is usable, and reports the game's end to its owner on every
// update while the game stays finished.
#pragma once

#include "engine/dialog/dialog.h"
#include "game/param_result/ti_param_result.h"

class CGameProgress;
class CMiniGame;
class CSoftKeyboard;

// The keyboard of the running play dialog, or none.
extern CSoftKeyboard* MiniGameKeyboard;

namespace tq::MiniGameTest::Dialog {

struct SParam {
    int gameId = 0; // 0-35
};

struct SResult {
    int value = 0; // always 0
};

using ResultInterface = ParamResult::TIParamResult<SParam, SResult>;

// Kind 1 of the keyboard table: the calculator keypad; kind 2: the small keypad in the row's layout;
// otherwise, and for an id outside 0-35, none. The caller owns it.
CSoftKeyboard* CreateMiniGameKeyboard(int gameId);

class CDialogMiniGame : public OrvEngine::CDialog {
public:
    static constexpr f32 kClockX = 495.0f;
    static constexpr f32 kClockY = 85.0f;

    // The game is the one in MiniGameInstance, made here when there is none, and started at once.
    explicit CDialogMiniGame(ResultInterface* result);
    ~CDialogMiniGame() override;

    bool SubmitRender() override;
    void Update() override;

    CGameProgress* GetClock() const { return m_clock; }
    CMiniGame* GetGame() const { return m_game; }

private:
    ResultInterface* m_result;        // not owned; may be null
    CGameProgress* m_clock = nullptr; // a child
    CMiniGame* m_game = nullptr;      // the object in MiniGameInstance
};

} // namespace tq::MiniGameTest::Dialog
