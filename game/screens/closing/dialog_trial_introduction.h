// CDialogTrialIntroduction: the closing screen, with a button to the product's web page and one back
// to the title.
#pragma once

#include "game/param_result/screen_records.h"
#include "game/param_result/ti_param_result.h"
#include "game/screens/common_dialog/common_dialog.h"

namespace tq::TrialIntroduction::Dialog {

class CButtonTrialIntroduction;

using IParamResult = ParamResult::TIParamResult<SParam, SResult>;

class CDialogTrialIntroduction : public CCommonDialog {
public:
    explicit CDialogTrialIntroduction(IParamResult* paramResult);

    IParamResult* GetParamResult() const { return m_paramResult; }
    CButtonTrialIntroduction* GetButton(int index) const { return m_buttons[index]; }

private:
    IParamResult* m_paramResult;
    CButtonTrialIntroduction* m_buttons[2] = {}; // children
};

} // namespace tq::TrialIntroduction::Dialog
