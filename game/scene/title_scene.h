// The TrialDemoTitle scene: the title screen, then the mini-game.
#pragma once

#include "engine/dialog/dialog.h"
#include "game/param_result/t_context_mix_in.h"
#include "game/scene/scene_state.h"
#include "game/screens/title/dialog_trial_demo_title.h"

namespace tq::TrialDemoTitle {

class CContext : public ParamResult::TContextMixIn<TrialDemoTitle::Dialog::SParam,
                                                   TrialDemoTitle::Dialog::SResult, CContext> {
public:
    virtual ~CContext() = default;
    // Whatever the title posts starts the one mini-game of this edition.
    void OnTitleResult(const TrialDemoTitle::Dialog::SResult& result);
};

class CDialogRoot : public OrvEngine::CDialog {
public:
    CDialogRoot();
    ~CDialogRoot() override = default;

    TrialDemoTitle::Dialog::CDialogTrialDemoTitle* GetScreen() const { return m_screen; }
    const TrialDemoTitle::Dialog::SParam& GetParam() const { return m_paramResult.param; }

private:
    CContext m_context;
    ParamResult::TParamResult<TrialDemoTitle::Dialog::SParam, TrialDemoTitle::Dialog::SResult, CContext>
        m_paramResult;
    TrialDemoTitle::Dialog::CDialogTrialDemoTitle* m_screen; // a child
};

using CSceneState = TSceneState<CDialogRoot>;

} // namespace tq::TrialDemoTitle
