/*
 * Maps scene ids to scene objects and changes scenes in two stages: RequestScene only records an
 * id, and SwitchScene later compares it with the current one, builds the new scene and swaps it
 * in. A screen's result handler can therefore ask for a change without its own dialog being
 * destroyed during the call.
 */
#include "game/scene/scene_state_controller.h"

#include <utility>

#include "game/scene/closing_scene.h"
#include "game/scene/init_scene.h"
#include "game/scene/maker_logo_scene.h"
#include "game/scene/mini_game_scene.h"
#include "game/scene/scene_state_id.h"
#include "game/scene/title_scene.h"

namespace tq {

class CSceneStateController::CSceneStateControllerImpl {
public:
    virtual ~CSceneStateControllerImpl() = default;

    // Constructing a scene builds its whole root dialog, so the cost of a switch falls here. An
    // unknown id gives null.
    static std::unique_ptr<ISceneState> CreateSceneState(int id) {
        switch (id) {
        case SCENE_NULL:
            return std::make_unique<Null::CSceneState>();
        case SCENE_INIT:
            return std::make_unique<Init::CSceneState>();
        case SCENE_MINI_GAME:
            return std::make_unique<MiniGame::CSceneState>();
        case SCENE_MAKER_LOGO:
            return std::make_unique<MakerLogo::CSceneState>();
        case SCENE_TRIAL_DEMO_TITLE:
            return std::make_unique<TrialDemoTitle::CSceneState>();
        case SCENE_TRIAL_INTRODUCTION:
            return std::make_unique<TrialIntroduction::CSceneState>();
        default:
            return nullptr;
        }
    }

    int currentId = SCENE_NULL;
    // Differs from currentId, so the first SwitchScene builds the Init scene without a request
    // from outside.
    int requestedId = SCENE_INIT;
    std::unique_ptr<ISceneState> scene;
};

CSceneStateController::CSceneStateController() : m_impl(std::make_unique<CSceneStateControllerImpl>()) {}

CSceneStateController::~CSceneStateController() = default;

void CSceneStateController::RequestScene(int id) {
    m_impl->requestedId = id;
}

void CSceneStateController::SwitchScene() {
    // Requesting the scene already on show does nothing; it is not rebuilt.
    if (m_impl->currentId == m_impl->requestedId)
        return;
    // Set before the new scene is built, so a request made during its construction still differs
    // from currentId and is served by the next switch.
    m_impl->currentId = m_impl->requestedId;
    std::unique_ptr<ISceneState> next;
    // The unsigned cast rejects negative ids as well: -1 becomes a huge value, fails the test
    // against 6 and leaves next null.
    if (unsigned(m_impl->currentId) < unsigned(kSceneStateCount))
        next = CSceneStateControllerImpl::CreateSceneState(m_impl->currentId);
    // The new root exists, holding the focus, while the old one is taken down.
    std::unique_ptr<ISceneState> old = std::exchange(m_impl->scene, std::move(next));
    // GetScene already returns the new scene while the old one's destructors run.
    old.reset();
}

int CSceneStateController::GetCurrentId() const {
    return m_impl->currentId;
}

int CSceneStateController::GetRequestedId() const {
    return m_impl->requestedId;
}

ISceneState* CSceneStateController::GetScene() const {
    return m_impl->scene.get();
}

} // namespace tq
