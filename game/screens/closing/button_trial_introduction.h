// CButtonTrialIntroduction: a closing-screen button: index 0 opens the product's web page, any other
// index returns to the title.
#pragma once

#include "game/common/button_common.h"

namespace tq::TrialIntroduction::Dialog {

class CDialogTrialIntroduction;

class CButtonTrialIntroduction : public CButtonCommon {
public:
    static constexpr int kWebPage = 0;
    static constexpr int kBack = 1;

    CButtonTrialIntroduction(int index, CDialogTrialIntroduction* owner);

    // The web page: queued for the shell, and false so the click goes on to the screen.
    bool OnButtonClicked() override;

private:
    CDialogTrialIntroduction* m_owner;
    int m_index;
};

} // namespace tq::TrialIntroduction::Dialog
