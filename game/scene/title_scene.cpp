/*
 * Builds the title screen from TitleSceneParam and, when the screen posts its result, prepares
 * MiniGameSceneParam and requests the mini-game. The two globals carry values between scenes,
 * because each root is destroyed with its scene.
 */
#include "game/scene/title_scene.h"

#include "game/scene/scene_params.h"
#include "game/scene/scene_state_controller.h"
#include "game/scene/scene_state_id.h"

namespace tq::TrialDemoTitle {

namespace {

constexpr int kMiniGameGame = 25;
constexpr TrialDemoTitle::Dialog::SParam kLaterVisits{{2, 1, 1}};

} // namespace

void CContext::OnTitleResult(const TrialDemoTitle::Dialog::SResult&) {
    // Has to be written before the mini-game's root is built, since that root copies the record in
    // its constructor.
    MiniGameSceneParam = {
        0, {kMiniGameGame, MiniGame::Dialog::kEmptyGameId, MiniGame::Dialog::kEmptyGameId}, 1};
    if (CSceneStateController* controller = CSceneStateController::GetInstance())
        controller->RequestScene(SCENE_MINI_GAME);
}

CDialogRoot::CDialogRoot() : m_paramResult(&m_context, &CContext::OnTitleResult) {
    // Copied before the screen gets the address of m_paramResult.
    m_paramResult.param = TitleSceneParam;
    m_screen = new TrialDemoTitle::Dialog::CDialogTrialDemoTitle(&m_paramResult);
    Create(u"TrialDemoTitleRoot", 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFF,
           OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
    AddChild(m_screen);
    // This visit's copy was taken above, so the change reaches only titles built later.
    TitleSceneParam = kLaterVisits;
    SetVisible(true);
}

} // namespace tq::TrialDemoTitle
