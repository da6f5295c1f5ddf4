/*
 * Fills the game panel with one button per language and switches them on and off as a group, along
 * with the game it shows.
 */
#include "game/screens/title/my_static_game_info.h"

#include "game/screens/title/button_rule.h"

namespace tq::TrialDemoTitle::Dialog {

CMyStaticGameInfo::CMyStaticGameInfo(CDialogTrialDemoTitle* title) {
    for (int index = 0; index < kLanguageCount; ++index) {
        m_ruleButtons[index] = new CMyButtonRule(index, title);
        m_ruleButtons[index]->m_enabled = 1;
        AddChild(m_ruleButtons[index]);
    }
}

void CMyStaticGameInfo::SetGame(int gameId) {
    CStaticGameInfo::SetGame(gameId);
    SetRuleButtonsEnabled(true);
}

void CMyStaticGameInfo::Clear() {
    CStaticGameInfo::Clear();
    SetRuleButtonsEnabled(false);
}

void CMyStaticGameInfo::SetRuleButtonsEnabled(bool enabled) {
    // Relies on the constructor having filled every slot, as the buttons are not tested for null.
    for (CMyButtonRule* button : m_ruleButtons)
        button->m_enabled = enabled ? 1 : 0;
}

} // namespace tq::TrialDemoTitle::Dialog
