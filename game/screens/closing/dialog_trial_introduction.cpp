/*
 * Lays out the closing screen and its two buttons, which reach the result receiver through the
 * pointer stored here.
 */
#include "game/screens/closing/dialog_trial_introduction.h"

#include "game/screens/closing/button_trial_introduction.h"

namespace tq::TrialIntroduction::Dialog {

CDialogTrialIntroduction::CDialogTrialIntroduction(IParamResult* paramResult) : m_paramResult(paramResult) {
    Create(u"TrialIntroduction::CDialogTest", 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFF, 0);
    SetTexture(u"data/tq/texture/trialzentho/bg_demo_02.png");
    SetVisible(true);
    for (int index = 0; index < 2; ++index) {
        // The loop index is also the button's role: 0 is kWebPage and 1 is kBack. Each button
        // keeps this pointer for its clicks.
        m_buttons[index] = new CButtonTrialIntroduction(index, this);
        AddChild(m_buttons[index]);
    }
}

} // namespace tq::TrialIntroduction::Dialog
