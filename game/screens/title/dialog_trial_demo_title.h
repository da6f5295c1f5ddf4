// CDialogTrialDemoTitle: the title screen. Five language buttons open the rules page in their
// language; the start button starts the exercise, after which the title posts its result on every
// update until the scene changes.
#pragma once

#include "game/param_result/screen_records.h"
#include "game/param_result/ti_param_result.h"
#include "game/screens/common_dialog/common_dialog.h"

namespace tq::TrialDemoTitle::Dialog {

class CMyButtonRegist;
class CMyStaticGameInfo;

using IParamResult = ParamResult::TIParamResult<SParam, SResult>;

class CDialogTrialDemoTitle : public CCommonDialog {
public:
    static constexpr int kWaiting = 1;
    static constexpr int kStarted = 2;
    static constexpr int kOfferedGame = 25;
    static constexpr int kGameCount = 36;

    explicit CDialogTrialDemoTitle(IParamResult* paramResult);

    // Forgets the rules page when it leaves.
    void RemoveChild(OrvEngine::CDialog* child) override;
    void Update() override;
    void OnConfirmYes() override;

    // From the language buttons: a rules page of the selected game, unless one is open.
    void OpenRulesPage();
    // From the start button: the language buttons go dim and the result follows.
    void Start();

    int GetStartState() const { return m_startState; }
    int GetSelectedGame() const { return m_selectedGame; }
    CMyStaticGameInfo* GetInformationPanel() const { return m_informationPanel; }
    CMyButtonRegist* GetStartButton() const { return m_startButton; }
    OrvEngine::CDialog* GetRulesPage() const { return m_rulesPage; }

private:
    SResult MakeResult(int selectedGame) const;

    IParamResult* m_paramResult;
    int m_selectedGame = kOfferedGame;
    CMyStaticGameInfo* m_informationPanel = nullptr; // a child
    CMyButtonRegist* m_startButton = nullptr;        // a child
    OrvEngine::CDialog* m_rulesPage = nullptr;       // a child while open
    int m_startState = kWaiting;
    int m_gameSlots[3] = {MiniGame::Dialog::kEmptyGameId, MiniGame::Dialog::kEmptyGameId,
                          MiniGame::Dialog::kEmptyGameId};
};

} // namespace tq::TrialDemoTitle::Dialog
