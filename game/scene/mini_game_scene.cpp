/*
 * Builds the mini-game's root from the values waiting in MiniGameSceneParam and asks for the
 * closing screen when a game in mode 0 posts its result.
 */
#include "game/scene/mini_game_scene.h"

#include "game/minigame_scene/game_dialog.h"
#include "game/scene/scene_params.h"
#include "game/scene/scene_state_controller.h"
#include "game/scene/scene_state_id.h"

namespace tq::MiniGame {

void CContext::OnMiniGameResult(const MiniGame::Dialog::SResult&) {
    // In any other mode the result is dropped and this scene requests nothing.
    if (m_mode != 0)
        return;
    if (CSceneStateController* controller = CSceneStateController::GetInstance())
        controller->RequestScene(SCENE_TRIAL_INTRODUCTION);
}

CDialogRoot::CDialogRoot()
    : m_context(MiniGameSceneParam.mode), m_paramResult(&m_context, &CContext::OnMiniGameResult) {
    // Filled before the game dialog is created, so the dialog can read its parameters from its
    // constructor on.
    m_paramResult.param = MiniGameSceneParam;
    Create(u"MiniGameRoot", 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFF,
           OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
    // The game dialog keeps the visibility it gives itself, so it joins after this.
    SetVisible(true);
    m_screen = Dialog::CreateDialogGame(&m_paramResult);
    AddChild(m_screen);
}

} // namespace tq::MiniGame
