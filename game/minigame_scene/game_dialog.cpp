#include "game/minigame_scene/game_dialog.h"

#include <algorithm>

#include "game/minigame_scene/background.h"
#include "game/minigame_scene/layers.h"

namespace tq::MiniGame::Dialog {

CDialogGame::CDialogGame(SceneInterface* sceneInterface) {
    m_data.sceneInterface = sceneInterface;
    if (sceneInterface)
        m_data.param = sceneInterface->param;
    // Every play of a game has its own record, so a game is played at most as often as there are
    // records for it.
    m_data.param.repeatCount = std::clamp(m_data.param.repeatCount, 1, SGameDialogData::kMaxRepeats);

    m_states = {&m_null, &m_name, &m_help, &m_play, &m_result, &m_score, &m_test};
    for (IState* state : m_states)
        state->SetOwner(&m_data);

    Create(u"MiniGameDialog", 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFFu,
           OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
    m_data.requestedState = STATE_NAME;
    for (i32 i = 0; i < MINIGAME_LAYER_COUNT; ++i)
        AddChild(CreateLayerDialog(GetMiniGameLayerName(i)));
    CreateMiniGameBackground(m_data, this);
}

CDialogGame::~CDialogGame() {
    // No Exit: whatever the current state shows is deleted with its layer.
    DestroyChildren();
}

void CDialogGame::DestroyChildren() {
    for (IState* state : m_states)
        state->OnDetach();
}

bool CDialogGame::SubmitRender() {
    IState* state = GetCurrentState();
    if (state->IsDialogRenderEnabled())
        CDialog::SubmitRender();
    return state->Render();
}

void CDialogGame::Refresh() {
    for (IState* state : m_states)
        state->OnRefresh();
}

void CDialogGame::Update() {
    if (m_data.currentState != m_data.requestedState) {
        GetCurrentState()->Exit(this);
        m_data.currentState = m_data.requestedState;
        GetCurrentState()->Enter(this);
    }
    GetCurrentState()->Update(this, true);
    CDialog::Update();
    GetCurrentState()->Update(this, false);
}

CDialogGame* CreateDialogGame(SceneInterface* sceneInterface) {
    return new CDialogGame(sceneInterface);
}

} // namespace tq::MiniGame::Dialog
