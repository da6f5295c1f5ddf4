/*
 * Checks that the pause page covers the play area and takes its clicks only while the window is
 * inactive. The fixture puts a counting panel in the game layer and the pause page in the dialog
 * layer above it. Clicks sent through the scene then show which of the two receives them, and
 * drawn pixels show which one is seen.
 */
#include "game/minigame_scene/pause.h"

#include <gtest/gtest.h>

#include "engine/text/render_font.h"
#include "game/minigame_scene/background.h"
#include "game/minigame_scene/bars.h"
#include "game/minigame_scene/drawable_factory.h"
#include "tests/game/minigame_scene/game_dialog_host.h"
#include "tests/game/minigame_scene/scene_fixture.h"

namespace {

using tq::MiniGame::Dialog::MINIGAME_LAYER_DIALOG;
using tq::MiniGame::Dialog::MINIGAME_LAYER_MINI_GAME;
using tq::MiniGame::Dialog::Pause::CMiniGamePause;

constexpr u32 kDarkGreen = 0xFF204020u;

// The play area: a dark green panel that counts the presses it gets.
class CPlayProbe : public OrvEngine::CDialog {
public:
    // The panel spans y = 80 to 441, so the points the tests click and sample, (320, 240) and (10,
    // 200), both lie inside it.
    CPlayProbe() {
        Create(u"play", 0.0f, 80.0f, 640.0f, 361.0f, 0xFFFFFFFFu, OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
        AddObject(tq::MiniGame::CreateColorRect(kDarkGreen, 0.0f, 80.0f, 640.0f, 361.0f));
    }
    bool OnLButtonDown(u32, u32) override {
        ++presses;
        return true;
    }
    int presses = 0;
};

class PauseTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scene.Ready());
        host = new scenetest::CGameDialogHost;
        play = new CPlayProbe;
        host->Layer(MINIGAME_LAYER_MINI_GAME)->AddChild(play);
        pause = new CMiniGamePause;
        host->Layer(MINIGAME_LAYER_DIALOG)->AddChild(pause);
        tq::MiniGame::ShowMiniGameBars(host->data, host, true);
        scene.AddRoot(host);
    }
    void TearDown() override {
        // SetUp returns before creating the host when the scene is not ready, and TearDown still
        // runs then, so the host can be null here.
        if (host)
            scene.DeleteRoot(host);
    }

    // A step with the window in that state, then a press and a release over the play area.
    void Click(bool active) {
        // The step without a press lets the pause page react to the window state first. Otherwise
        // the press could meet the mouse flag left from the state before.
        scene.Step(active);
        scene.Step(active, 320, 240, true);
        scene.Step(active, 320, 240, false);
    }

    scenetest::SceneFixture scene;
    scenetest::CGameDialogHost* host = nullptr;
    // Both pointers are only for looking at the dialogs. After SetUp has added them to their
    // layers, the test never deletes them itself.
    CPlayProbe* play = nullptr;
    CMiniGamePause* pause = nullptr;
};

TEST_F(PauseTest, HoldsThePlainScreenAndTheWord) {
    ASSERT_EQ(pause->GetObjects().GetCount(), 2);
    auto* word = static_cast<OrvEngine::CRenderFont*>(pause->GetObjects().GetAt(1));
    EXPECT_EQ(word->GetText(), u"PAUSE");
    EXPECT_EQ(static_cast<OrvEngine::CSprite*>(pause->GetObjects().GetAt(0))->GetColor(), 0xFFDCD6C8u);
    EXPECT_TRUE(pause->HasFlags(OrvEngine::DIALOG_FLAG_MOUSE_TRANSPARENT));
}

TEST_F(PauseTest, WhileTheWindowIsActiveItDrawsNothingAndLetsClicksThrough) {
    Click(true);
    EXPECT_EQ(play->presses, 1);
    const zxtest::Image frame = scene.Draw();
    // The mask drops the alpha byte, so only the colour is compared.
    EXPECT_EQ(frame.at(320, 240) & 0xFFFFFFu, kDarkGreen & 0xFFFFFFu);
    // The page stays visible in the dialog sense even when it draws nothing, so visibility does
    // not tell whether the game is paused.
    EXPECT_TRUE(pause->IsVisible());
}

TEST_F(PauseTest, WhileTheWindowIsInactiveItCoversThePlayAreaUnderTheBarsAndTakesClicks) {
    Click(false);
    EXPECT_EQ(play->presses, 0);
    // Clearing the transparent flag is what makes the page keep clicks from the panel below.
    EXPECT_FALSE(pause->HasFlags(OrvEngine::DIALOG_FLAG_MOUSE_TRANSPARENT));
    EXPECT_TRUE(pause->IsVisible());
    if (scene.HasGoldenFont())
        EXPECT_TRUE(
            zxtest::MatchesGolden(scene.Draw(), "tests/game/minigame_scene/golden/pause_inactive.png"));
    else
        EXPECT_EQ(scene.Draw().at(10, 200) & 0xFFFFFFu, 0xDCD6C8u); // the light beige screen

    // Active again: nothing drawn from the next frame on, and clicks reach the play area.
    Click(true);
    // The count goes from 0 to 1, so the press made while inactive was dropped and not delivered
    // later.
    EXPECT_EQ(play->presses, 1);
    EXPECT_EQ(scene.Draw().at(10, 200) & 0xFFFFFFu, kDarkGreen & 0xFFFFFFu);
}

} // namespace
