// The Init scene: the loading screen, and once both archives are in memory the game's start-up work.
#pragma once

#include "engine/dialog/dialog.h"
#include "game/param_result/t_context_mix_in.h"
#include "game/scene/scene_state.h"
#include "game/screens/loading/dialog_loading.h"

namespace tq::Init {

class CContext
    : public ParamResult::TContextMixIn<Loading::Dialog::SParam, Loading::Dialog::SResult, CContext> {
public:
    virtual ~CContext() = default;

    // Archives registered, sound started, volumes, language texts, then the maker logo, or the font
    // error box and the end of the program. Only the first result does this.
    void OnLoadingResult(const Loading::Dialog::SResult& result);

    bool IsDone() const { return m_done; }

private:
    bool m_done = false;
};

class CDialogRoot : public OrvEngine::CDialog {
public:
    CDialogRoot();
    ~CDialogRoot() override = default;

    Loading::Dialog::CDialogLoading* GetScreen() const { return m_screen; }
    CContext& GetContext() { return m_context; }

private:
    CContext m_context;
    ParamResult::TParamResult<Loading::Dialog::SParam, Loading::Dialog::SResult, CContext> m_paramResult;
    Loading::Dialog::CDialogLoading* m_screen; // a child
};

using CSceneState = TSceneState<CDialogRoot>;

} // namespace tq::Init
