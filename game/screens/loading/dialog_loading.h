// CDialogLoading: the loading screen. Drives the file loader's copies from its update and posts its
// result once both archives are in memory; the text blinks meanwhile.
#pragma once

#include "engine/dialog/dialog.h"
#include "game/param_result/screen_records.h"
#include "game/param_result/ti_param_result.h"

namespace OrvEngine {
class CSprite;
}

namespace tq::Loading::Dialog {

using IParamResult = ParamResult::TIParamResult<SParam, SResult>;

class CDialogLoading : public OrvEngine::CDialog {
public:
    static constexpr int kBlinkCycle = 120; // the counter runs 0..120
    static constexpr int kBlinkHalf = 60;

    explicit CDialogLoading(IParamResult* paramResult);
    ~CDialogLoading() override = default;

    bool SubmitRender() override { return OrvEngine::CDialog::SubmitRender(); }
    void Update() override;

    // The text's alpha for a blink counter value.
    static u32 BlinkAlpha(int counter);

    OrvEngine::CSprite* GetText() const { return m_text; }
    int GetBlinkCounter() const { return m_blinkCounter; }

private:
    IParamResult* m_paramResult;
    OrvEngine::CSprite* m_text = nullptr; // owned through the object list
    int m_blinkCounter = 0;
};

CDialogLoading* CreateDialogLoading(IParamResult* paramResult);

} // namespace tq::Loading::Dialog
