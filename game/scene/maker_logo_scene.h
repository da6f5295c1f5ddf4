// The MakerLogo scene: the maker's logos, then the title.
#pragma once

#include "engine/dialog/dialog.h"
#include "game/param_result/t_context_mix_in.h"
#include "game/scene/scene_state.h"
#include "game/screens/maker_logo/dialog_maker_logo.h"

namespace tq::MakerLogo {

class CContext
    : public ParamResult::TContextMixIn<MakerLogo::Dialog::SParam, MakerLogo::Dialog::SResult, CContext> {
public:
    // Virtual, so the class stays destructible through a base pointer or by a derived context.
    virtual ~CContext() = default;
    void OnMakerLogoResult(const MakerLogo::Dialog::SResult& result);
};

class CDialogRoot : public OrvEngine::CDialog {
public:
    CDialogRoot();
    ~CDialogRoot() override = default;

    MakerLogo::Dialog::CDialogMakerLogo* GetScreen() const { return m_screen; }

private:
    // Declared ahead of m_paramResult, which is constructed with this object's address; members
    // are also destroyed in reverse, so the context outlives it.
    CContext m_context;
    // The screen receives this member's address in its constructor, so it has to stay declared
    // above m_screen.
    ParamResult::TParamResult<MakerLogo::Dialog::SParam, MakerLogo::Dialog::SResult, CContext> m_paramResult;
    MakerLogo::Dialog::CDialogMakerLogo* m_screen; // a child
};

using CSceneState = TSceneState<CDialogRoot>;

} // namespace tq::MakerLogo
