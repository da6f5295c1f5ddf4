// ISceneState: one scene, which builds its screen when constructed and tears it down when destroyed.
// CSceneStateImpl holds the scene's root dialog; TSceneState makes a scene of a root dialog class.
#pragma once

#include <memory>

namespace OrvEngine {
class CDialog;
}

namespace tq {

class ISceneState {
public:
    virtual ~ISceneState() = default;
};

class CSceneStateImpl {
public:
    // The root joins the message manager's roots and takes the focus; null makes the empty scene.
    explicit CSceneStateImpl(OrvEngine::CDialog* root = nullptr);
    // The root leaves the message manager (dropping the focus) before it and its screen are deleted.
    ~CSceneStateImpl();
    CSceneStateImpl(const CSceneStateImpl&) = delete;
    CSceneStateImpl& operator=(const CSceneStateImpl&) = delete;

    OrvEngine::CDialog* GetRoot() const { return m_root.get(); }

private:
    std::unique_ptr<OrvEngine::CDialog> m_root;
};

template <typename Root>
class TSceneState : public ISceneState {
public:
    TSceneState() : m_impl(std::make_unique<CSceneStateImpl>(new Root)) {}

    Root* GetRoot() const { return static_cast<Root*>(m_impl->GetRoot()); }

private:
    std::unique_ptr<CSceneStateImpl> m_impl;
};

namespace Null {

class CSceneState : public ISceneState {
public:
    CSceneState() : m_impl(std::make_unique<CSceneStateImpl>()) {}

private:
    std::unique_ptr<CSceneStateImpl> m_impl;
};

} // namespace Null

} // namespace tq
