// CMyStaticGameInfo: the title's game information panel, holding the five language buttons.
#pragma once

#include "game/common/static_game_info.h"
#include "game/core/language_index.h"

namespace tq::TrialDemoTitle::Dialog {

class CDialogTrialDemoTitle;
class CMyButtonRule;

class CMyStaticGameInfo : public CStaticGameInfo {
public:
    // The language buttons report to the title.
    explicit CMyStaticGameInfo(CDialogTrialDemoTitle* title);

    // Also enables the language buttons.
    void SetGame(int gameId) override;
    // Also disables the language buttons.
    void Clear() override;
    virtual void SetRuleButtonsEnabled(bool enabled);

    CMyButtonRule* GetRuleButton(int index) const { return m_ruleButtons[index]; }

private:
    CMyButtonRule* m_ruleButtons[kLanguageCount] = {}; // children
};

} // namespace tq::TrialDemoTitle::Dialog
