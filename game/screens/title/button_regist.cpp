#include "game/screens/title/button_regist.h"

#include "game/core/default_font.h"
#include "game/core/language_index.h"
#include "game/screens/title/dialog_trial_demo_title.h"

namespace tq {

CButtonRegist::CButtonRegist() {
    Create(185.0f, 391.0f, u"data/tq/texture/trialzentho/bu_exercise_start.png", u"",
           CDefaultFont::GetInstance() ? CDefaultFont::GetInstance()->GetRegularFont() : nullptr, 32,
           0xFFFFFFFF, 8, 0, 8, 0);
    SetVisible(true);
}

} // namespace tq

namespace tq::TrialDemoTitle::Dialog {

bool CMyButtonRegist::OnButtonClicked() {
    CButtonCommon::OnButtonClicked();
    // The exercise always runs in English, whichever rules page was read.
    LanguageIndex = 0;
    if (m_title)
        m_title->Start();
    return true;
}

} // namespace tq::TrialDemoTitle::Dialog
