/*
 * Defines the two records with static storage, so they outlive each scene.
 */
#include "game/scene/scene_params.h"

namespace tq {

TrialDemoTitle::Dialog::SParam TitleSceneParam;
MiniGame::Dialog::SParam MiniGameSceneParam;

} // namespace tq
