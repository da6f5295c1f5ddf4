// CSceneStateController: owns the current scene and switches to the requested one at the next game
// step, building the new scene before the old one goes.
#pragma once

#include <memory>

#include "engine/core/singleton.h"

namespace tq {

class ISceneState;

class CSceneStateController : public OrvEngine::CSingleton<CSceneStateController> {
public:
    CSceneStateController();
    ~CSceneStateController() override;

    // Takes effect at the next switch; only the last request counts.
    void RequestScene(int id);
    // Once per game step: when the requested scene differs from the current one, it replaces it.
    // An id outside the scenes leaves no scene.
    void SwitchScene();

    int GetCurrentId() const;
    int GetRequestedId() const;
    ISceneState* GetScene() const;

    class CSceneStateControllerImpl;

private:
    std::unique_ptr<CSceneStateControllerImpl> m_impl;
};

} // namespace tq
