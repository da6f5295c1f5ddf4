/*
 * Places the language buttons in a row and, on a click, stores the button's language before asking
 * the title for a rules page.
 */
#include "game/screens/title/button_rule.h"

#include "game/core/default_font.h"
#include "game/core/language_index.h"
#include "game/screens/title/dialog_trial_demo_title.h"

namespace tq {

namespace {

constexpr const char16_t* kLanguageButtonKeys[kLanguageCount] = {
    u"data/tq/texture/1_1/bu_language_menu_e.png", u"data/tq/texture/1_1/bu_language_menu_g.png",
    u"data/tq/texture/1_1/bu_language_menu_f.png", u"data/tq/texture/1_1/bu_language_menu_s.png",
    u"data/tq/texture/1_1/bu_language_menu_i.png"};

constexpr f32 kFirstX = 50.0f;
constexpr f32 kSpacing = 110.0f;
constexpr f32 kY = 324.0f;

} // namespace

CButtonRule::CButtonRule(int index) : m_index(index) {
    // An index out of range borrows the picture and place of button 0, while m_index keeps the
    // value passed in. Index 3 lands at x 50 + 110 * 3 = 380.
    const int row = index >= 0 && index < kLanguageCount ? index : 0;
    Create(kFirstX + kSpacing * f32(row), kY, kLanguageButtonKeys[row], u"",
           CDefaultFont::GetInstance() ? CDefaultFont::GetInstance()->GetRegularFont() : nullptr, 15,
           0xFFFFFFFF, 0, 2, 0, 6);
    SetVisible(true);
}

} // namespace tq

namespace tq::TrialDemoTitle::Dialog {

bool CMyButtonRule::OnButtonClicked() {
    CButtonCommon::OnButtonClicked();
    // Set even when the title then opens nothing because a page is already up.
    LanguageIndex = m_index;
    if (m_title)
        m_title->OpenRulesPage();
    return true;
}

} // namespace tq::TrialDemoTitle::Dialog
