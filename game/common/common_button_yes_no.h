// CCommonButtonYesNo: a Yes or No button of a common dialog's confirmation box; its click closes the box.
#pragma once

#include "game/common/button_yes_no.h"

namespace tq {

class CCommonDialog;

class CCommonButtonYesNo : public CButtonYesNo {
public:
    CCommonButtonYesNo(int kind, CCommonDialog* owner) : CButtonYesNo(kind), m_owner(owner) {}

    // The parent notification and the click sound, then the owner closes the box with this kind.
    // The box's parts are only closed, so this button lives until the step ends; true ends the click.
    bool OnButtonClicked() override;
    // Drawn like any button; true keeps the submission from going further.
    bool SubmitRender() override;

private:
    CCommonDialog* m_owner; // not owned
};

} // namespace tq
