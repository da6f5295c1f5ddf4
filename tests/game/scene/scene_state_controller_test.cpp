// Scene switching with the real scenes: the order of building and tearing down, ids outside the
// scenes, the one-shot start-up of the Init scene and the parameters the scenes hand on.
#include <gtest/gtest.h>

#include "engine/input/message_manager.h"
#include "game/core/language_index.h"
#include "game/scene/closing_scene.h"
#include "game/scene/init_scene.h"
#include "game/scene/maker_logo_scene.h"
#include "game/scene/mini_game_scene.h"
#include "game/scene/scene_params.h"
#include "game/scene/scene_state_controller.h"
#include "game/scene/scene_state_id.h"
#include "game/scene/title_scene.h"
#include "game/screens/loading/file_loader.h"
#include "tests/game/support/shell_fixture.h"

namespace {

using tq::CSceneStateController;

// Gives each test a new controller on top of the shell, and access to the scene and the roots it
// leaves in the message manager.
class SceneSwitching : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(shell.Ready());
        controller = CSceneStateController::Create();
        // The scene parameters are globals, so values handed on in one test would otherwise reach
        // the next.
        tq::TitleSceneParam = {};
        tq::MiniGameSceneParam = {};
    }
    void TearDown() override {
        // The controller goes while the shell still exists, since the shell is a member and is
        // destroyed only after TearDown.
        CSceneStateController::Destroy();
        tq::CFileLoader::Destroy();
    }

    template <typename Scene>
    Scene* Current() const {
        // Null both when there is no scene and when the scene is of another type, so one check
        // covers both.
        return dynamic_cast<Scene*>(controller->GetScene());
    }

    OrvEngine::CList<OrvEngine::CDialog>& Roots() {
        return OrvEngine::CMessageManager::GetInstance()->GetRoots();
    }

    shelltest::ShellFixture shell;
    CSceneStateController* controller = nullptr;
};

// The controller starts with Init requested and nothing current. The two ids differ, so the first
// switch builds a scene without any request from outside.
TEST_F(SceneSwitching, StartsEmptyAndBuildsTheInitSceneAtTheFirstSwitch) {
    EXPECT_EQ(controller->GetCurrentId(), tq::SCENE_NULL);
    EXPECT_EQ(controller->GetRequestedId(), tq::SCENE_INIT);
    EXPECT_EQ(controller->GetScene(), nullptr);
    controller->SwitchScene();
    auto* init = Current<tq::Init::CSceneState>();
    ASSERT_NE(init, nullptr);
    EXPECT_EQ(init->GetRoot()->GetName(), u"InitRoot");
    EXPECT_EQ(OrvEngine::CMessageManager::GetInstance()->GetFocus(), init->GetRoot());
}

// The order shows in the focus: the new root is added while the old one is still there, and once
// the old root has left, nobody holds the focus. The single remaining root proves that the old
// scene did go.
TEST_F(SceneSwitching, NewSceneIsBuiltBeforeTheOldGoesSoNothingKeepsTheFocus) {
    controller->RequestScene(tq::SCENE_MAKER_LOGO);
    controller->SwitchScene();
    controller->RequestScene(tq::SCENE_TRIAL_INTRODUCTION);
    controller->SwitchScene();
    auto* closing = Current<tq::TrialIntroduction::CSceneState>();
    ASSERT_NE(closing, nullptr);
    ASSERT_EQ(Roots().GetCount(), 1);
    EXPECT_EQ(Roots().GetAt(0), closing->GetRoot());
    // Had the old scene gone first, the new root would still hold the focus it took.
    EXPECT_EQ(OrvEngine::CMessageManager::GetInstance()->GetFocus(), nullptr);
}

// The same pointer after the second switch means the scene was kept, not built again.
TEST_F(SceneSwitching, RequestingTheCurrentSceneRebuildsNothing) {
    controller->RequestScene(tq::SCENE_MAKER_LOGO);
    controller->SwitchScene();
    tq::ISceneState* scene = controller->GetScene();
    controller->RequestScene(tq::SCENE_MAKER_LOGO);
    controller->SwitchScene();
    EXPECT_EQ(controller->GetScene(), scene);
}

TEST_F(SceneSwitching, IdsOutsideTheScenesLeaveNoScene) {
    // Covers ids below and above the scenes. Each pass builds the logo scene first, so the empty
    // result also proves that the old scene and its root were torn down.
    for (int id : {6, -1, 100}) {
        controller->RequestScene(tq::SCENE_MAKER_LOGO);
        controller->SwitchScene();
        ASSERT_NE(controller->GetScene(), nullptr);
        controller->RequestScene(id);
        controller->SwitchScene();
        EXPECT_EQ(controller->GetScene(), nullptr) << id;
        // The id is taken over as it is, even though no scene belongs to it.
        EXPECT_EQ(controller->GetCurrentId(), id);
        EXPECT_EQ(Roots().GetCount(), 0) << id;
    }
}

// A request only replaces the stored id; scenes requested in between are never built.
TEST_F(SceneSwitching, OnlyTheLastRequestCounts) {
    controller->RequestScene(tq::SCENE_TRIAL_INTRODUCTION);
    controller->RequestScene(tq::SCENE_MAKER_LOGO);
    controller->SwitchScene();
    EXPECT_NE(Current<tq::MakerLogo::CSceneState>(), nullptr);
}

TEST_F(SceneSwitching, InitStartUpRunsOnceAndMovesToTheLogos) {
    tq::CFileLoader* loader = tq::CFileLoader::Create();
    // The main job is stepped until it reports true, and only then does the sound job get a step.
    // Both must be finished before the loading result is posted below.
    while (!loader->StepCopy(loader->GetMainJob()) || !loader->StepCopy(loader->GetSoundJob())) {
    }
    controller->SwitchScene();
    tq::Init::CContext& context = Current<tq::Init::CSceneState>()->GetRoot()->GetContext();
    context.OnLoadingResult({});
    EXPECT_TRUE(context.IsDone());
    EXPECT_EQ(controller->GetRequestedId(), tq::SCENE_MAKER_LOGO);
    // Puts the request back to Init, so that a second start-up would show by changing it to the
    // logos again.
    controller->RequestScene(tq::SCENE_INIT);
    context.OnLoadingResult({});
    EXPECT_EQ(controller->GetRequestedId(), tq::SCENE_INIT) << "a repeated result does the start-up again";
}

TEST_F(SceneSwitching, TitleGetsZerosFirstAndTwoOneOneOnLaterVisits) {
    controller->RequestScene(tq::SCENE_TRIAL_DEMO_TITLE);
    controller->SwitchScene();
    const auto& first = Current<tq::TrialDemoTitle::CSceneState>()->GetRoot()->GetParam();
    // The reference points into the current scene's root, so it has to be read before the next
    // switch tears that scene down.
    EXPECT_EQ(first.values[0], 0);
    // The closing scene is visited in between because requesting the current title again would
    // rebuild nothing.
    controller->RequestScene(tq::SCENE_TRIAL_INTRODUCTION);
    controller->SwitchScene();
    controller->RequestScene(tq::SCENE_TRIAL_DEMO_TITLE);
    controller->SwitchScene();
    const auto& later = Current<tq::TrialDemoTitle::CSceneState>()->GetRoot()->GetParam();
    EXPECT_EQ(later.values[0], 2);
    EXPECT_EQ(later.values[1], 1);
    EXPECT_EQ(later.values[2], 1);
}

TEST_F(SceneSwitching, TitleResultStartsTheMiniGameInModeZeroWhichLeadsToTheClosingScreen) {
    controller->RequestScene(tq::SCENE_TRIAL_DEMO_TITLE);
    controller->SwitchScene();
    // A context of its own is enough here: its result handler works through the controller and the
    // global parameters, not through the scene on show.
    tq::TrialDemoTitle::CContext context;
    context.OnTitleResult({-2, {1, 2, 3}});
    EXPECT_EQ(controller->GetRequestedId(), tq::SCENE_MINI_GAME);
    EXPECT_EQ(tq::MiniGameSceneParam.mode, 0);
    EXPECT_EQ(tq::MiniGameSceneParam.gameIds[0], 25);
    EXPECT_EQ(tq::MiniGameSceneParam.gameIds[1], 37);
    EXPECT_EQ(tq::MiniGameSceneParam.repeatCount, 1);
    controller->SwitchScene();
    auto* miniGame = Current<tq::MiniGame::CSceneState>();
    ASSERT_NE(miniGame, nullptr);
    EXPECT_EQ(miniGame->GetRoot()->GetName(), u"MiniGameRoot");
    // The globals filled by the title's result must have reached the new scene's root.
    EXPECT_EQ(miniGame->GetRoot()->GetParamResult()->param.gameIds[0], 25);
    // Posts the result the way the screen does, through the link; in mode 0 that requests the
    // closing screen.
    miniGame->GetRoot()->GetParamResult()->OnResult({});
    EXPECT_EQ(controller->GetRequestedId(), tq::SCENE_TRIAL_INTRODUCTION);

    tq::MiniGame::CContext otherMode(1);
    // Sets a known request first, so any change made by the mode 1 context would be seen.
    controller->RequestScene(tq::SCENE_MINI_GAME);
    otherMode.OnMiniGameResult({});
    EXPECT_EQ(controller->GetRequestedId(), tq::SCENE_MINI_GAME) << "only mode 0 leaves by itself";
}

TEST_F(SceneSwitching, ClosingScreensBackButtonRebuildsTheTitleAtTheNextSwitch) {
    controller->RequestScene(tq::SCENE_TRIAL_INTRODUCTION);
    controller->SwitchScene();
    // The click only stores a request, so the closing scene is not destroyed while its own button
    // is being handled. The SwitchScene call below builds the title.
    shell.Click(320, 425);
    EXPECT_NE(Current<tq::TrialIntroduction::CSceneState>(), nullptr) << "the switch waits for the next step";
    controller->SwitchScene();
    EXPECT_NE(Current<tq::TrialDemoTitle::CSceneState>(), nullptr);
}

} // namespace
