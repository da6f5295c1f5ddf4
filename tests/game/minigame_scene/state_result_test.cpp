/*
 * Plays the result state by hand on a host in mode 1 until its assistant's comment has been
 * clicked away, then checks that the state requests nothing and does not move on to the next game.
 * The state is updated separately from the scene's step, which moves the widgets and delivers the
 * mouse.
 */
#include "game/minigame_scene/state_result.h"

#include <gtest/gtest.h>

#include "game/minigame_scene/assistant.h"
#include "game/minigame_scene/result_panel.h"
#include "tests/game/minigame_scene/game_dialog_host.h"
#include "tests/game/minigame_scene/scene_fixture.h"

namespace {

using namespace tq::MiniGame::Dialog;

constexpr i32 kButtonX = 550; // the middle of the assistant's button at its place
constexpr i32 kButtonY = 442;

TEST(StateResult, OutsideModeZeroTheDismissedCommentLeadsNowhere) {
    scenetest::SceneFixture scene;
    ASSERT_TRUE(scene.Ready());
    auto* host = new scenetest::CGameDialogHost;
    scene.AddRoot(host);
    host->data.param.mode = 1;
    host->data.param.gameIds[1] = 25; // another game would follow
    host->data.results[0].gameId = 25;

    CStateResult state;
    state.SetOwner(&host->data);
    state.Enter(host);
    ASSERT_NE(state.GetAssistant(), nullptr);
    while (!state.GetAssistant()->IsVisible()) {
        state.Update(host, true);
        scene.Step();
    }
    // Each try is a press frame, a release frame and 30 idle frames, about half a second. The
    // limit of 40 tries keeps a comment that never finishes from hanging the test.
    for (int i = 0; i < 40 && !state.GetAssistant()->GetContext()->finished; ++i) {
        scene.Step(true, kButtonX, kButtonY, true);
        scene.Step(true, kButtonX, kButtonY, false);
        for (int j = 0; j < 30; ++j)
            scene.Step();
    }
    ASSERT_TRUE(state.GetAssistant()->GetContext()->finished);
    // Several updates, so that a request made a few frames late would be caught too.
    for (int i = 0; i < 10; ++i)
        state.Update(host, true);
    EXPECT_EQ(host->data.requestedState, STATE_NULL);
    EXPECT_EQ(host->data.currentGame, 0);
    EXPECT_TRUE(state.GetAssistant()->IsVisible());
    state.Exit(host);
    scene.DeleteRoot(host);
}

} // namespace
