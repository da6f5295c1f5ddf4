// CButtonRule: one of the title's five language buttons; CMyButtonRule switches the language and opens
// the rules page in it.
#pragma once

#include "game/common/button_common.h"

namespace tq {

class CButtonRule : public CButtonCommon {
public:
    // index: the language (0 English, 1 German, 2 French, 3 Spanish, 4 Italian).
    explicit CButtonRule(int index);

    int GetIndex() const { return m_index; }

protected:
    int m_index;
};

} // namespace tq

namespace tq::TrialDemoTitle::Dialog {

class CDialogTrialDemoTitle;

class CMyButtonRule : public CButtonRule {
public:
    CMyButtonRule(int index, CDialogTrialDemoTitle* title) : CButtonRule(index), m_title(title) {}

    bool OnButtonClicked() override;

private:
    CDialogTrialDemoTitle* m_title;
};

} // namespace tq::TrialDemoTitle::Dialog
