/*
 * Shows the maker's logos under a full-size root and turns whatever result the logo screen posts
 * into a request for the title scene.
 */
#include "game/scene/maker_logo_scene.h"

#include "game/scene/scene_state_controller.h"
#include "game/scene/scene_state_id.h"

namespace tq::MakerLogo {

void CContext::OnMakerLogoResult(const MakerLogo::Dialog::SResult&) {
    if (CSceneStateController* controller = CSceneStateController::GetInstance())
        controller->RequestScene(SCENE_TRIAL_DEMO_TITLE);
}

CDialogRoot::CDialogRoot()
    : m_paramResult(&m_context, &CContext::OnMakerLogoResult),
      m_screen(new MakerLogo::Dialog::CDialogMakerLogo(&m_paramResult)) {
    Create(u"MakerLogoDialogRoot", 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFF,
           OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
    // The screen already exists here: the initialiser list made it before the root's own Create
    // ran.
    AddChild(m_screen);
    SetVisible(true);
}

} // namespace tq::MakerLogo
