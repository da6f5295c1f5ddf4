/*
 * Ties the title's parts together: the panel's language buttons call OpenRulesPage and the start
 * button calls Start. Start only raises m_startState, and Update turns that into a result for
 * m_paramResult. A set m_rulesPage blocks a second page until RemoveChild clears it.
 */
#include "game/screens/title/dialog_trial_demo_title.h"

#include "game/minigame_scene/rules_page.h"
#include "game/screens/title/button_regist.h"
#include "game/screens/title/my_static_game_info.h"

namespace tq::TrialDemoTitle::Dialog {

namespace {

// Goes out in selectedGame in place of a game number, and lies outside the range 0 to 35 that
// OpenRulesPage accepts.
constexpr int kConfirmedResult = -2;

} // namespace

CDialogTrialDemoTitle::CDialogTrialDemoTitle(IParamResult* paramResult) : m_paramResult(paramResult) {
    Create(u"TrialDemoTitle", 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFF, 0);
    SetDemoBackground();
    m_informationPanel = new CMyStaticGameInfo(this);
    AddChild(m_informationPanel);
    m_startButton = new CMyButtonRegist(this);
    AddChild(m_startButton);
    m_selectedGame = kOfferedGame;
    m_informationPanel->SetGame(m_selectedGame);
    SetVisible(true);
}

void CDialogTrialDemoTitle::RemoveChild(OrvEngine::CDialog* child) {
    // Dropped before the base class handles the child, so no stale pointer is left and the next
    // click may open a new page.
    if (child && child == m_rulesPage)
        m_rulesPage = nullptr;
    if (child && GetChildren())
        CCommonDialog::RemoveChild(child);
}

SResult CDialogTrialDemoTitle::MakeResult(int selectedGame) const {
    SResult result;
    result.selectedGame = selectedGame;
    for (int slot = 0; slot < 3; ++slot)
        result.gameIds[slot] = m_gameSlots[slot];
    return result;
}

void CDialogTrialDemoTitle::Update() {
    OrvEngine::CDialog::Update();
    if (m_startState >= kStarted && m_paramResult)
        m_paramResult->OnResult(MakeResult(m_selectedGame));
}

void CDialogTrialDemoTitle::OnConfirmYes() {
    if (m_paramResult)
        m_paramResult->OnResult(MakeResult(kConfirmedResult));
}

void CDialogTrialDemoTitle::OpenRulesPage() {
    if (m_selectedGame < 0 || m_selectedGame >= kGameCount || m_rulesPage)
        return;
    // On null, m_rulesPage stays empty and a later click tries again.
    m_rulesPage = MiniGame::Dialog::CreateTutorial(m_selectedGame);
    if (m_rulesPage)
        AddChild(m_rulesPage);
}

void CDialogTrialDemoTitle::Start() {
    if (m_startState != kWaiting)
        return;
    m_informationPanel->SetRuleButtonsEnabled(false);
    m_startState = kStarted;
}

} // namespace tq::TrialDemoTitle::Dialog
