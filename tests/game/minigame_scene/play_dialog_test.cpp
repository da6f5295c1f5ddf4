/*
 * Runs the play dialog with a scripted game in place of a real one, and checks when the dialog
 * steps, draws, reports and destroys it. The dialog reads the game id from the result object it is
 * given and picks up an already installed game instance. A test must therefore install the fake
 * before it creates the dialog. The game, the keyboard, the clock and the sprite layer slots are
 * globals shared with the dialog, and so is the fake's call log, which is why the fixture clears
 * the log between steps.
 */
#include "game/minigame_scene/play_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/sprite/gui_render.h"
#include "engine/sprite/sprite.h"
#include "minigame/common_keyboard.h"
#include "minigame/game_progress.h"
#include "minigame/keisan_keyboard.h"
#include "minigame/mini_game.h"
#include "minigame/mini_game_tables.h"
#include "minigame/order_memory/mini_game_mekakushi.h"
#include "minigame/sprite_layer.h"
#include "tests/game/minigame_scene/fake_mini_game.h"
#include "tests/game/minigame_scene/game_dialog_host.h"
#include "tests/game/minigame_scene/scene_fixture.h"

namespace {

using tq::MiniGameTest::Dialog::CDialogMiniGame;
using tq::MiniGameTest::Dialog::CreateMiniGameKeyboard;
using Log = std::vector<std::string>;

// Counts the reports and keeps the last value. The start value of -1 makes a reported 0
// distinguishable from no report.
class CResultCounter : public tq::MiniGameTest::Dialog::ResultInterface {
public:
    void OnResult(const tq::MiniGameTest::Dialog::SResult& result) override {
        ++posts;
        lastValue = result.value;
    }
    int posts = 0;
    int lastValue = -1;
};

class PlayDialogTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scene.Ready());
        scenetest::CFakeMiniGame::Log().clear();
        host = new scenetest::CGameDialogHost;
        scene.AddRoot(host);
    }
    void TearDown() override {
        // The dialog tree goes first, because a dialog still in it uses the game instance until
        // its destructor has run.
        scene.DeleteRoot(host);
        DestroyMiniGameInstance();
    }

    // A play dialog in the layer "MiniGame", as the play state makes it.
    CDialogMiniGame* Make(int gameId, bool visible = true) {
        // The id must be set before the constructor call, which receives this object as its only
        // source for the game.
        result.param.gameId = gameId;
        auto* dialog = new CDialogMiniGame(&result);
        host->Layer(tq::MiniGame::Dialog::MINIGAME_LAYER_MINI_GAME)->AddChild(dialog);
        dialog->SetVisible(visible);
        // Dropping the calls made during creation lets a test count only what happens afterwards.
        scenetest::CFakeMiniGame::Log().clear();
        return dialog;
    }
    int Count(const std::string& call) const {
        const Log& log = scenetest::CFakeMiniGame::Log();
        return static_cast<int>(std::count(log.begin(), log.end(), call));
    }

    scenetest::SceneFixture scene;
    scenetest::CGameDialogHost* host = nullptr;
    CResultCounter result;
};

// This test builds the dialog by hand because Make would clear the log and lose the "Init" entry
// it checks.
TEST_F(PlayDialogTest, TheGameIsStartedAndSteppedOncePerStepWhileVisibleAndTheWindowActive) {
    scenetest::CFakeMiniGame::Log().clear();
    // The number is the step on which the fake finishes; 100 keeps it running for the whole test.
    scenetest::CFakeMiniGame* game = scenetest::CFakeMiniGame::Install({100});
    result.param.gameId = 25;
    auto* dialog = new CDialogMiniGame(&result);
    host->Layer(tq::MiniGame::Dialog::MINIGAME_LAYER_MINI_GAME)->AddChild(dialog);
    EXPECT_EQ(dialog->GetGame(), game);
    EXPECT_EQ(scenetest::CFakeMiniGame::Log(), Log{"Init"});

    for (int i = 0; i < 5; ++i)
        scene.Step();
    EXPECT_EQ(game->GetSteps(), 5);

    // Hidden, as during the count-down: neither stepped nor drawn.
    dialog->SetVisible(false);
    scene.Step();
    // SubmitRender returns true even when the game is not drawn, so the call log is what shows the
    // difference.
    EXPECT_TRUE(dialog->SubmitRender());
    EXPECT_EQ(game->GetSteps(), 5);
    EXPECT_EQ(Count("Draw"), 0);

    // The window inactive: not stepped, not drawn.
    dialog->SetVisible(true);
    scene.Step(false);
    EXPECT_TRUE(dialog->SubmitRender());
    EXPECT_EQ(game->GetSteps(), 5);
    EXPECT_EQ(Count("Draw"), 0);

    // The count goes on from 5 to 6, so hiding the dialog and losing the window focus pause the
    // game without restarting it.
    scene.Step(true);
    EXPECT_EQ(game->GetSteps(), 6);
}

TEST_F(PlayDialogTest, TheEndIsPostedOnEveryActiveUpdateOnceFinishedButNeverWhileHiddenOrInactive) {
    scenetest::CFakeMiniGame::Install({2});
    CDialogMiniGame* dialog = Make(25);
    scene.Step();
    EXPECT_EQ(result.posts, 0);
    scene.Step(); // the second step finishes the game
    EXPECT_EQ(result.posts, 1);
    EXPECT_EQ(result.lastValue, 0);
    // The dialog does not remember that it has reported, so whoever receives the result must cope
    // with getting it again on each active step.
    scene.Step();
    EXPECT_EQ(result.posts, 2);
    scene.Step(false);
    EXPECT_EQ(result.posts, 2);
    dialog->SetVisible(false);
    scene.Step();
    EXPECT_EQ(result.posts, 2);
}

TEST_F(PlayDialogTest, TheGameDrawsBetweenTheClocksTwoSubmissionsSoTheClockLiesOnTop) {
    scenetest::CFakeMiniGame::Install({100});
    CDialogMiniGame* dialog = Make(25);
    OrvEngine::CGuiRender* render = OrvEngine::CGuiRender::GetInstance();
    ASSERT_NE(render, nullptr);
    ASSERT_NE(dialog->GetClock(), nullptr);
    // The clock is made visible here so that its ring reaches the draw queue.
    dialog->GetClock()->SetVisible(true);
    OrvEngine::CObject* ring = dialog->GetClock()->GetRing();

    // The draw queue belongs to a shared render object, so it is emptied first to leave only the
    // entries of this one submission.
    render->GetDrawQueue().Clear();
    EXPECT_TRUE(dialog->SubmitRender());
    EXPECT_EQ(Count("Draw"), 1);
    std::vector<int> ringAt;
    int markAt = -1;
    for (int i = 0; i < render->GetDrawQueue().GetCount(); ++i) {
        if (render->GetDrawQueue().GetAt(i) == ring)
            ringAt.push_back(i);
        if (render->GetDrawQueue().GetAt(i) == scenetest::CFakeMiniGame::DrawMark())
            markAt = i;
    }
    render->GetDrawQueue().Clear();
    // The ring must appear exactly twice, with the game's mark between the two entries. The second
    // entry comes later in the queue and so covers the game.
    ASSERT_EQ(ringAt.size(), 2u);
    EXPECT_LT(ringAt[0], markAt);
    EXPECT_LT(markAt, ringAt[1]);
}

TEST_F(PlayDialogTest, TheClockTakesTheGamesCategoryAndAGameWithoutARowGetsTypeFourAndNoKeyboard) {
    scenetest::CFakeMiniGame::Install({100});
    CDialogMiniGame* dialog = Make(25);
    EXPECT_EQ(ProgressDialog, dialog->GetClock());
    EXPECT_EQ(dialog->GetClock()->GetType(), 2);
    float x = 0.0f, y = 0.0f;
    dialog->GetClock()->GetPosition(&x, &y);
    EXPECT_EQ(x, 495.0f);
    EXPECT_EQ(y, 85.0f);
    EXPECT_EQ(MiniGameKeyboard, nullptr);
    // The dialog is taken out of its layer before it is deleted, so the layer keeps no pointer to
    // it. The first game goes with it, which is why a new fake is installed for the second half.
    host->Layer(tq::MiniGame::Dialog::MINIGAME_LAYER_MINI_GAME)->RemoveChild(dialog);
    delete dialog;

    scenetest::CFakeMiniGame::Install({100});
    dialog = Make(40);
    EXPECT_EQ(dialog->GetClock()->GetType(), 4);
    EXPECT_EQ(MiniGameKeyboard, nullptr);
    // A keyboard would be the second child, so a count of 1 confirms that none was added.
    EXPECT_EQ(dialog->GetChildren()->GetCount(), 1);
}

TEST_F(PlayDialogTest, WithoutAGameInstanceTheOrderMemoryGameIsMade) {
    CDialogMiniGame* dialog = Make(25);
    ASSERT_NE(MiniGameInstance, nullptr);
    EXPECT_EQ(dialog->GetGame(), MiniGameInstance);
    EXPECT_EQ(MiniGameInstance->GetId(), 25);
    // The cast checks the actual class, since the id alone would not show which game was made.
    EXPECT_NE(dynamic_cast<CMiniGame_Mekakushi*>(MiniGameInstance), nullptr);
}

TEST_F(PlayDialogTest, DestructionCleansUpThenDestroysTheGameAndLeavesNoDanglingGlobals) {
    scenetest::CFakeMiniGame::Install({100});
    CDialogMiniGame* dialog = Make(25);
    host->Layer(tq::MiniGame::Dialog::MINIGAME_LAYER_MINI_GAME)->RemoveChild(dialog);
    delete dialog;
    // Cleanup must come before Destroy, while the game still exists. The extra parentheses keep
    // the comma in the braces from splitting the macro arguments.
    EXPECT_EQ(scenetest::CFakeMiniGame::Log(), (Log{"Cleanup", "Destroy"}));
    EXPECT_EQ(MiniGameInstance, nullptr);
    EXPECT_EQ(MiniGameKeyboard, nullptr);
    EXPECT_EQ(ProgressDialog, nullptr);
    // The slots are global, so an entry left behind would point to a layer that went with the
    // game.
    for (SSpriteLayer* slot : LayerSlots)
        EXPECT_EQ(slot, nullptr);
}

TEST_F(PlayDialogTest, EachKeyboardKindOfTheTableGetsItsKeyboard) {
    struct Case {
        int gameId;
        int kind; // 0 none, 1 the calculator keypad, 2 the small keypad
        int variant;
    };
    for (const Case& c :
         {Case{0, 1, 0}, Case{2, 2, 1}, Case{24, 2, 4}, Case{25, 0, 0}, Case{-1, 0, 0}, Case{36, 0, 0}}) {
        CSoftKeyboard* keyboard = CreateMiniGameKeyboard(c.gameId);
        // A dynamic_cast of a null pointer gives null, so the rows without a keyboard pass through
        // the same checks as the others.
        auto* keisan = dynamic_cast<CKeisanKeyboard*>(keyboard);
        auto* common = dynamic_cast<CCommonKeyboard*>(keyboard);
        EXPECT_EQ(keyboard != nullptr, c.kind != 0) << "game " << c.gameId;
        EXPECT_EQ(keisan != nullptr, c.kind == 1) << "game " << c.gameId;
        EXPECT_EQ(common != nullptr, c.kind == 2) << "game " << c.gameId;
        if (keisan) {
            EXPECT_EQ(keisan->GetMaxDigits(), 2);
            EXPECT_EQ(keisan->GetOptions(), 0x301u);
        }
        if (common) {
            EXPECT_EQ(common->GetVariant(), c.variant);
        }
        delete keyboard;
    }
}

TEST_F(PlayDialogTest, AGameWithAKeyboardShowsItAsAChildUntilTheDialogGoes) {
    scenetest::CFakeMiniGame::Install({100});
    CDialogMiniGame* dialog = Make(0);
    ASSERT_NE(MiniGameKeyboard, nullptr);
    EXPECT_TRUE(MiniGameKeyboard->IsVisible());
    ASSERT_EQ(dialog->GetChildren()->GetCount(), 2);
    // The global and the child list name the same object. Deleting the dialog must therefore also
    // clear the global, as the last check confirms.
    EXPECT_EQ(dialog->GetChildren()->GetAt(1), MiniGameKeyboard);
    host->Layer(tq::MiniGame::Dialog::MINIGAME_LAYER_MINI_GAME)->RemoveChild(dialog);
    delete dialog;
    EXPECT_EQ(MiniGameKeyboard, nullptr);
}

} // namespace
