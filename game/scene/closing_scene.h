// The TrialIntroduction scene: the closing screen, which returns to the scene it names.
#pragma once

#include "engine/dialog/dialog.h"
#include "game/param_result/t_context_mix_in.h"
#include "game/scene/scene_state.h"
#include "game/screens/closing/dialog_trial_introduction.h"

namespace tq::TrialIntroduction {

// Receives the closing screen's result through the link in CDialogRoot. It keeps no state, so a
// repeated result simply repeats the request.
class CContext : public ParamResult::TContextMixIn<TrialIntroduction::Dialog::SParam,
                                                   TrialIntroduction::Dialog::SResult, CContext> {
public:
    virtual ~CContext() = default;
    void OnIntroductionResult(const TrialIntroduction::Dialog::SResult& result);
};

// Owns the context and the link, and builds the screen with the link's address.
class CDialogRoot : public OrvEngine::CDialog {
public:
    CDialogRoot();
    ~CDialogRoot() override = default;

    TrialIntroduction::Dialog::CDialogTrialIntroduction* GetScreen() const { return m_screen; }

private:
    // Members are constructed in the order of declaration: the context first, then the link that
    // points to it, then the screen that is handed the link. Keep this order.
    CContext m_context;
    ParamResult::TParamResult<TrialIntroduction::Dialog::SParam, TrialIntroduction::Dialog::SResult, CContext>
        m_paramResult;
    TrialIntroduction::Dialog::CDialogTrialIntroduction* m_screen; // a child
};

using CSceneState = TSceneState<CDialogRoot>;

} // namespace tq::TrialIntroduction
