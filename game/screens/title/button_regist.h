// CButtonRegist: the title's start button; CMyButtonRegist starts the exercise in English.
#pragma once

#include "game/common/button_common.h"

namespace tq {

class CButtonRegist : public CButtonCommon {
public:
    CButtonRegist();
};

} // namespace tq

namespace tq::TrialDemoTitle::Dialog {

class CDialogTrialDemoTitle;

class CMyButtonRegist : public CButtonRegist {
public:
    explicit CMyButtonRegist(CDialogTrialDemoTitle* title) : m_title(title) {}

    bool OnButtonClicked() override;

private:
    CDialogTrialDemoTitle* m_title;
};

} // namespace tq::TrialDemoTitle::Dialog
