// ESceneStateId: the game's scenes, in the order the controller numbers them.
#pragma once

namespace tq {

enum ESceneStateId : int {
    SCENE_NULL = 0,
    SCENE_INIT = 1,
    SCENE_MINI_GAME = 2,
    SCENE_MAKER_LOGO = 3,
    SCENE_TRIAL_DEMO_TITLE = 4,
    SCENE_TRIAL_INTRODUCTION = 5,
};

inline constexpr int kSceneStateCount = 6;

} // namespace tq
