// CDialogMakerLogo: the maker's two logos on white, one after the other, each faded in, held and
// faded out, with half a second of white between them. Any newly pressed key or a left press skips.
#pragma once

#include "engine/dialog/dialog.h"
#include "game/common/interval_timer.h"
#include "game/param_result/screen_records.h"
#include "game/param_result/ti_param_result.h"

namespace OrvEngine {
class CSprite;
}

namespace tq::MakerLogo::Dialog {

class CFadeMan;

using IParamResult = ParamResult::TIParamResult<SParam, SResult>;

// A key of the keyboard went down in this step.
bool IsAnyKeyPressed();

class CDialogMakerLogo : public OrvEngine::CDialog {
public:
    static constexpr int kFirstLogo = 0;
    static constexpr int kPause = 1;
    static constexpr int kSecondLogo = 2;

    explicit CDialogMakerLogo(IParamResult* paramResult);
    ~CDialogMakerLogo() override = default;

    bool SubmitRender() override;
    void Update() override;
    bool OnLButtonDown(u32 p1, u32 p2) override;

    int GetStage() const { return m_stage; }
    CFadeMan* GetLogo() const { return m_logo; }
    const SIntervalTimer& GetTimer() const { return m_timer; }

private:
    void PostResult();
    // A logo of the kind, fading in from nothing.
    void ShowLogo(int kind);

    IParamResult* m_paramResult;
    SIntervalTimer m_timer;
    OrvEngine::CSprite* m_white = nullptr; // owned through the object list
    int m_stage = kFirstLogo;
    CFadeMan* m_logo = nullptr; // owned through the object list; none during the pause
};

} // namespace tq::MakerLogo::Dialog
