/*
 * Passes the click to the owning dialog together with the button's kind; without an owner the
 * click ends with true.
 */
#include "game/common/common_button_yes_no.h"

#include "game/screens/common_dialog/common_dialog.h"

namespace tq {

bool CCommonButtonYesNo::OnButtonClicked() {
    CButtonCommon::OnButtonClicked();
    return m_owner ? m_owner->CloseConfirm(m_kind) : true;
}

bool CCommonButtonYesNo::SubmitRender() {
    CButtonYesNo::SubmitRender();
    return true;
}

} // namespace tq
