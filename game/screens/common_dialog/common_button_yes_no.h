// CCommonButtonYesNo: a Yes or No button of a common dialog's confirmation box; its click closes the box.
#pragma once

#include "game/common/button_yes_no.h"

namespace tq {

class CCommonDialog;

class CCommonButtonYesNo : public CButtonYesNo {
public:
    CCommonButtonYesNo(int kind, CCommonDialog* owner) : CButtonYesNo(kind), m_owner(owner) {}

    // The parent notification and the click sound, then the box closes; true ends the click here.
    bool OnButtonClicked() override;
    bool SubmitRender() override;

private:
    CCommonDialog* m_owner;
};

} // namespace tq
