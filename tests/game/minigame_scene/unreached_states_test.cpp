/*
 * Enters two states directly on a host that already has its background, and looks at what they
 * place in the host's layers and data block. The test alternates scene steps, which move widgets
 * and the mouse, with the state's own updates, which react to them and write the requested state.
 * Leaving must empty the layers the state filled, while the bars are kept or removed depending on
 * the state.
 */
#include "game/minigame_scene/state_help.h"

#include <gtest/gtest.h>

#include "engine/text/render_font.h"
#include "engine/text/sprite_font.h"
#include "game/minigame_scene/assistant.h"
#include "game/minigame_scene/background.h"
#include "game/minigame_scene/bar_msg.h"
#include "game/minigame_scene/help_page.h"
#include "game/minigame_scene/score_panel.h"
#include "game/minigame_scene/state_test.h"
#include "tests/game/minigame_scene/game_dialog_host.h"
#include "tests/game/minigame_scene/scene_fixture.h"

namespace {

using namespace tq::MiniGame::Dialog;

constexpr i32 kButtonX = 550; // the middle of the assistant's button at its place
constexpr i32 kButtonY = 442;

// The states no transition of the scene reaches, entered and left by hand on a stand-in host.
class UnreachedStatesTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scene.Ready());
        host = new scenetest::CGameDialogHost;
        tq::MiniGame::CreateMiniGameBackground(host->data, host);
        scene.AddRoot(host);
    }
    void TearDown() override { scene.DeleteRoot(host); }

    // A layer may have no child list at all, which counts as zero children.
    int Children(int layer) {
        OrvEngine::CList<OrvEngine::CDialog>* children = host->Layer(layer)->GetChildren();
        return children ? children->GetCount() : 0;
    }
    // Reads the first child without a check, so the layer must already have one.
    OrvEngine::CDialog* Child(int layer) { return host->Layer(layer)->GetChildren()->GetAt(0); }
    // A click takes two frames, the button down and then up at the same place; without a click one
    // frame passes with the mouse at (0, 0).
    void Step(bool click = false) {
        if (click) {
            scene.Step(true, kButtonX, kButtonY, true);
            scene.Step(true, kButtonX, kButtonY, false);
        } else {
            scene.Step();
        }
    }

    scenetest::SceneFixture scene;
    scenetest::CGameDialogHost* host = nullptr;
};

// The return state is set before Enter, and STATE_PLAY must come back as the request once the
// button is clicked. Until then the request stays STATE_NULL.
TEST_F(UnreachedStatesTest, TheHelpStateShowsTheGamesHelpUnderItsBarsAndOkReturnsToTheReturnState) {
    CStateHelp state;
    state.SetOwner(&host->data);
    host->data.returnState = STATE_PLAY;
    state.Enter(host);
    ASSERT_EQ(Children(MINIGAME_LAYER_DIALOG), 1);
    EXPECT_NE(dynamic_cast<HelpPage::CHelpPage*>(Child(MINIGAME_LAYER_DIALOG)), nullptr);
    ASSERT_EQ(Children(MINIGAME_LAYER_ASSISTANT_BUTTON), 1);
    auto* assistant = dynamic_cast<Assistant::CMiniGameAssistant*>(Child(MINIGAME_LAYER_ASSISTANT_BUTTON));
    ASSERT_NE(assistant, nullptr);
    EXPECT_FALSE(assistant->HasCharacter());
    EXPECT_NE(dynamic_cast<BarMsg::CMiniGameBarMsg*>(Child(MINIGAME_LAYER_BAR_ICON)), nullptr);
    EXPECT_NE(host->data.topBar, nullptr);
    EXPECT_NE(host->data.barIcon, nullptr);
    EXPECT_EQ(host->data.backgroundMode, 1);

    // A second without a click: help must not close by itself, and the assistant gets time to
    // reach its place before the click.
    for (int i = 0; i < 60; ++i) {
        Step();
        state.Update(host, true);
    }
    EXPECT_EQ(host->data.requestedState, STATE_NULL);
    Step(true);
    state.Update(host, false); // only ahead of the layers
    EXPECT_EQ(host->data.requestedState, STATE_NULL);
    // The same click, still pending after the update with false, is acted on by the update with
    // true.
    state.Update(host, true);
    EXPECT_EQ(host->data.requestedState, STATE_PLAY);

    state.Exit(host);
    EXPECT_EQ(Children(MINIGAME_LAYER_DIALOG), 0);
    EXPECT_EQ(Children(MINIGAME_LAYER_ASSISTANT_BUTTON), 0);
    EXPECT_EQ(Children(MINIGAME_LAYER_BAR_ICON), 0);
    EXPECT_NE(host->data.topBar, nullptr); // the bars and the icon stay
    EXPECT_NE(host->data.barIcon, nullptr);
}

// The page's own clock decides when the assistant appears: hidden up to and including 8.0 seconds,
// shown by the first update after that. Showing it requests no other state.
TEST_F(UnreachedStatesTest, TheTestStateShowsTheSamplePageAndItsAssistantAfterEightSeconds) {
    CStateTest state;
    state.SetOwner(&host->data);
    state.Enter(host);
    EXPECT_NE(host->data.topBar, nullptr);
    EXPECT_EQ(host->data.barIcon, nullptr);
    auto* panel = dynamic_cast<Score::CMiniGameScore*>(Child(MINIGAME_LAYER_DIALOG));
    ASSERT_NE(panel, nullptr);
    // The sample ages 40.1 and 25.5: 40.1 - 25.5 is 14.5999985 in single precision, shown rounded down.
    ASSERT_EQ(panel->GetChildren()->GetCount(), 5); // age, difference, three columns
    // Reads a number by child and object index; anything that is not a sprite font gives a text
    // that cannot match.
    const auto numberOf = [&](int child, int object) {
        auto* number = dynamic_cast<OrvEngine::CSpriteFont*>(
            panel->GetChildren()->GetAt(child)->GetObjects().GetAt(object));
        return number ? number->GetText()->GetText() : u"<no number>";
    };
    EXPECT_EQ(numberOf(0, 3), u"40.1");
    EXPECT_EQ(numberOf(1, 1), u"+14.5");
    auto* assistant = dynamic_cast<Assistant::CMiniGameAssistant*>(Child(MINIGAME_LAYER_ASSISTANT_BUTTON));
    ASSERT_NE(assistant, nullptr);
    EXPECT_TRUE(assistant->HasCharacter());
    EXPECT_EQ(assistant->GetContext()->mode, 1); // it waits for a first click

    // The update comes before the step, so each pass checks the assistant at a clock value the
    // loop condition has just tested. The update that sees more than 8.0 is the one after the
    // loop.
    while (panel->GetClock() <= 8.0f) {
        state.Update(host, true);
        EXPECT_FALSE(assistant->IsVisible());
        Step();
    }
    state.Update(host, true);
    EXPECT_TRUE(assistant->IsVisible());
    EXPECT_EQ(host->data.requestedState, STATE_NULL);

    state.Exit(host);
    EXPECT_EQ(Children(MINIGAME_LAYER_DIALOG), 0);
    EXPECT_EQ(Children(MINIGAME_LAYER_ASSISTANT_BUTTON), 0);
    // Unlike the help state, this one takes its top bar away when it leaves.
    EXPECT_EQ(host->data.topBar, nullptr);
}

// Cleared counts run 10, 20, 30 and seconds 10, 11, 12, so swapped columns would be noticed.
TEST(TestState, TheSampleHistoryIsThreeColumnsOfGameTwentyNine) {
    const auto history = BuildTestHistory();
    ASSERT_EQ(history.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(history[i].gameId, 29);
        EXPECT_EQ(history[i].exercisesCleared, 10 * int(i + 1));
        EXPECT_EQ(history[i].secondsLeft, 10 + int(i));
        EXPECT_EQ(history[i].score, 1234);
        // The first and third entries are best, the middle one is not.
        EXPECT_EQ(history[i].best, i != 1);
    }
}

} // namespace
