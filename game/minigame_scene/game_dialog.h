// CDialogGame: the one dialog of the mini-game scene. A state machine over seven states that share
// one data block and put their widgets into seven full-screen layers: for each game its name banner,
// the count-down and play, the result with a comment, then the score as an age with a second
// comment, whose dismissal posts the scene's result.
#pragma once

#include <array>

#include "engine/dialog/dialog.h"
#include "game/minigame_scene/game_dialog_data.h"
#include "game/minigame_scene/state_help.h"
#include "game/minigame_scene/state_name.h"
#include "game/minigame_scene/state_null.h"
#include "game/minigame_scene/state_play.h"
#include "game/minigame_scene/state_result.h"
#include "game/minigame_scene/state_score.h"
#include "game/minigame_scene/state_test.h"

namespace tq::MiniGame::Dialog {

class CDialogGame : public OrvEngine::CDialog {
public:
    // The name state is requested; it is entered at the first update.
    explicit CDialogGame(SceneInterface* sceneInterface);
    ~CDialogGame() override;

    // Tells the states only; the layers go with the dialog.
    void DestroyChildren() override;
    bool SubmitRender() override;
    // Reaches the states only, never the layers.
    void Refresh() override;
    // A requested switch first, then the current state around the layers' update.
    void Update() override;

    SGameDialogData& GetData() { return m_data; }
    IState* GetState(i32 id) const { return m_states[size_t(id)]; }
    IState* GetCurrentState() const { return m_states[size_t(m_data.currentState)]; }

private:
    SGameDialogData m_data;
    std::array<IState*, STATE_COUNT> m_states{};
    CStateNull m_null;
    CStateName m_name;
    CStateHelp m_help;
    CStatePlay m_play;
    CStateResult m_result;
    CStateScore m_score;
    CStateTest m_test;
};

// The scene's root dialog makes its one game dialog with this and owns it as a child.
CDialogGame* CreateDialogGame(SceneInterface* sceneInterface);

} // namespace tq::MiniGame::Dialog
