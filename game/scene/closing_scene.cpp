/*
 * Hosts the closing screen in a full-size root dialog and turns the screen's result into a scene
 * request.
 */
#include "game/scene/closing_scene.h"

#include "game/scene/scene_state_controller.h"

namespace tq::TrialIntroduction {

void CContext::OnIntroductionResult(const TrialIntroduction::Dialog::SResult& result) {
    // The scene number is passed on unchecked by this function; without a controller the result is
    // dropped.
    if (CSceneStateController* controller = CSceneStateController::GetInstance())
        controller->RequestScene(result.nextScene);
}

CDialogRoot::CDialogRoot()
    : m_paramResult(&m_context, &CContext::OnIntroductionResult),
      m_screen(new TrialIntroduction::Dialog::CDialogTrialIntroduction(&m_paramResult)) {
    Create(u"TrialIntroductionRoot", 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFF,
           OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
    AddChild(m_screen);
    SetVisible(true);
}

} // namespace tq::TrialIntroduction
