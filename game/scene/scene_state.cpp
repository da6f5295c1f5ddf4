/*
 * Ties a root dialog's life to its registration with the message manager; an empty scene, or the
 * absence of a manager, skips that registration.
 */
#include "game/scene/scene_state.h"

#include "engine/dialog/dialog.h"
#include "engine/input/message_manager.h"

namespace tq {

CSceneStateImpl::CSceneStateImpl(OrvEngine::CDialog* root) : m_root(root) {
    if (!m_root)
        return;
    if (OrvEngine::CMessageManager* manager = OrvEngine::CMessageManager::GetInstance())
        manager->SetFocus(m_root.get());
}

CSceneStateImpl::~CSceneStateImpl() {
    if (!m_root)
        return;
    if (OrvEngine::CMessageManager* manager = OrvEngine::CMessageManager::GetInstance())
        manager->RemoveRoot(m_root.get());
}

} // namespace tq
