// The MiniGame scene: the game dialog, then the closing screen.
#pragma once

#include "engine/dialog/dialog.h"
#include "game/param_result/screen_records.h"
#include "game/param_result/t_context_mix_in.h"
#include "game/scene/scene_state.h"

namespace tq::MiniGame {

namespace Dialog {
class CDialogGame;
}

class CContext
    : public ParamResult::TContextMixIn<MiniGame::Dialog::SParam, MiniGame::Dialog::SResult, CContext> {
public:
    // The mode is a copy taken when the root is built, so later writes to MiniGameSceneParam do
    // not change how this scene ends.
    explicit CContext(int mode) : m_mode(mode) {}
    virtual ~CContext() = default;
    // Only the title's mode moves on to the closing screen.
    void OnMiniGameResult(const MiniGame::Dialog::SResult& result);

    int GetMode() const { return m_mode; }

private:
    int m_mode;
};

class CDialogRoot : public OrvEngine::CDialog {
public:
    CDialogRoot();
    ~CDialogRoot() override = default;

    CContext& GetContext() { return m_context; }
    Dialog::CDialogGame* GetScreen() const { return m_screen; }
    // Points into this root, so it must not be kept after the scene is gone.
    ParamResult::TIParamResult<MiniGame::Dialog::SParam, MiniGame::Dialog::SResult>* GetParamResult() {
        return &m_paramResult;
    }

private:
    // Must stay above m_paramResult, which is constructed with this object's address and calls
    // back into it.
    CContext m_context;
    ParamResult::TParamResult<MiniGame::Dialog::SParam, MiniGame::Dialog::SResult, CContext> m_paramResult;
    // Null until the constructor body has created the root and made it visible; only then is the
    // game dialog built.
    Dialog::CDialogGame* m_screen = nullptr; // a child
};

using CSceneState = TSceneState<CDialogRoot>;

} // namespace tq::MiniGame
