/*
 * Runs the game dialog step by step through its banner, play, result and score states and checks
 * the layers, records and posts it leaves behind. Make fills the scene's parameters and creates
 * the dialog, so it has to come before Data, Layer or RunToResult, which go through the dialog
 * pointer. RunToResult then acts as the player: it supplies fake games, clicks the assistant and
 * notes the states entered until the first post. The tests read the outcome from the data block
 * that the dialog shares with its states.
 */
#include "game/minigame_scene/game_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/sprite/sprite.h"
#include "engine/text/render_font.h"
#include "engine/text/sprite_font.h"
#include "game/core/rand.h"
#include "game/minigame_scene/assistant.h"
#include "game/minigame_scene/bar_msg.h"
#include "game/minigame_scene/bar_watermark.h"
#include "game/minigame_scene/init_page.h"
#include "game/minigame_scene/pause.h"
#include "game/minigame_scene/result_panel.h"
#include "game/minigame_scene/score_panel.h"
#include "minigame/mini_game.h"
#include "tests/game/minigame_scene/fake_mini_game.h"
#include "tests/game/minigame_scene/scene_fixture.h"

namespace {

using namespace tq::MiniGame::Dialog;
using States = std::vector<i32>;

constexpr i32 kButtonX = 550; // the middle of the assistant's button at its place
constexpr i32 kButtonY = 442;
// Counted in steps during which the assistant is visible, so the first press comes on the
// twentieth such step.
constexpr int kClickInterval = 20;

class CSceneLink : public SceneInterface {
public:
    // The result's content is ignored here. The count alone ends RunToResult and shows how often
    // the dialog posts.
    void OnResult(const SResult&) override { ++posts; }
    int posts = 0;
};

// A refresh or update that reaches a layer's widget leaves its mark here.
class CProbe : public OrvEngine::CDialog {
public:
    void Refresh() override { ++refreshes; }
    int refreshes = 0;
};

class GameDialogTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scene.Ready());
        tq::CRand::Create();
    }
    void TearDown() override {
        // A test that deletes the dialog itself must set the pointer to null, or it would be
        // deleted twice. The dialog goes before the game instance and the random generator that
        // were there while it ran.
        if (dialog)
            scene.DeleteRoot(dialog);
        DestroyMiniGameInstance();
        tq::CRand::Destroy();
    }

    CDialogGame& Make(std::vector<int> gameIds, int repeatCount = 1, int mode = 0) {
        link.param.mode = mode;
        // Unused slots need the empty id: {25} becomes 25, empty, empty. Ids beyond the third are
        // dropped.
        for (size_t i = 0; i < 3; ++i)
            link.param.gameIds[i] = i < gameIds.size() ? gameIds[i] : kEmptyGameId;
        link.param.repeatCount = repeatCount;
        // The dialog keeps this address as its sceneInterface, so link has to outlive it. TearDown
        // deletes the dialog while the fixture's members still exist.
        dialog = CreateDialogGame(&link);
        scene.AddRoot(dialog);
        return *dialog;
    }
    SGameDialogData& Data() { return dialog->GetData(); }
    OrvEngine::CDialog* Layer(int i) { return dialog->GetChildren()->GetAt(i); }

    // The casts rely on the state id matching the class stored under it. Outside the result and
    // score states there is no assistant to return, and callers take null as nothing to click or
    // check.
    Assistant::CMiniGameAssistant* CurrentAssistant() {
        if (Data().currentState == STATE_RESULT)
            return static_cast<CStateResult*>(dialog->GetState(STATE_RESULT))->GetAssistant();
        if (Data().currentState == STATE_SCORE)
            return static_cast<CStateScore*>(dialog->GetState(STATE_SCORE))->GetAssistant();
        return nullptr;
    }
    // The page clock that decides, at the start of the next update, whether the assistant shows.
    f32 PageClock() {
        if (Data().currentState == STATE_RESULT)
            return static_cast<CStateResult*>(dialog->GetState(STATE_RESULT))->GetResultPanel()->GetClock();
        if (Data().currentState == STATE_SCORE)
            return static_cast<CStateScore*>(dialog->GetState(STATE_SCORE))->GetScorePanel()->GetClock();
        // This value is never compared, because CheckAssistantTiming returns early when the state
        // before the step was neither result nor score.
        return 0.0f;
    }
    // The assistant shows once its page has been up long enough, and not before.
    void CheckAssistantTiming(i32 stateBefore, f32 clockBefore) {
        // The assistant is looked up after the step but the clock was read before it, so a step
        // that changed the state is skipped: it would pair one page's clock with another page's
        // assistant.
        Assistant::CMiniGameAssistant* assistant = CurrentAssistant();
        if (!assistant || Data().currentState != stateBefore)
            return;
        // The comparison is strict. On the result page a clock of exactly 6.4 still expects a
        // hidden assistant, while 6.5 expects a visible one.
        const f32 time = stateBefore == STATE_RESULT ? 6.4f : 8.0f;
        EXPECT_EQ(assistant->IsVisible(), clockBefore > time) << "state " << stateBefore;
        EXPECT_EQ(assistant->GetContext()->mode, 1) << "state " << stateBefore; // it waits for a first click
    }

    // Plays the scene as a player does until the scene's result is posted: each play gets a fresh
    // fake game (play n scores 100 n), and each comment is clicked through once its button shows.
    // Returns the states entered, in order.
    // afterStep, when given, runs after each step and may stop the run by returning false.
    States RunToResult(const std::function<bool()>& afterStep = nullptr, int maxSteps = 12000) {
        States entered;
        int sinceClick = 0;
        for (int step = 0; step < maxSteps && link.posts == 0; ++step) {
            // The fake has to be in place before the play state starts, or the play dialog would
            // make its own game. Once a play has removed its instance, the next banner gets a new
            // fake, which is how repeated plays are counted.
            if (useFakeGame && !MiniGameInstance && Data().currentState <= STATE_NAME) {
                ++plays;
                // The fake finishes on its third step with 4 exercises cleared and 1000 frames
                // used. The second play scores 200, so a record can be traced back to its play.
                scenetest::CFakeMiniGame::Install({3, 4, 1000, 100 * plays});
            }
            // State and clock are saved before the step because the dialog decides with these
            // values, while the step itself moves them on.
            const i32 stateBefore = Data().currentState;
            const f32 clockBefore = PageClock();
            Assistant::CMiniGameAssistant* assistant = CurrentAssistant();
            // The short circuit keeps the counter still while the assistant is absent or hidden.
            const bool click = assistant && assistant->IsVisible() && ++sinceClick >= kClickInterval;
            if (click) {
                // A click is a press followed by a release, and each takes a step of its own. One
                // pass of the loop therefore advances the scene by two steps here.
                scene.Step(true, kButtonX, kButtonY, true);
                scene.Step(true, kButtonX, kButtonY, false);
                sinceClick = 0;
            } else {
                scene.Step();
            }
            // A state held for many steps is listed once, but one that comes back later is listed
            // again, as in name, play, result, name.
            if (entered.empty() || entered.back() != Data().currentState)
                entered.push_back(Data().currentState);
            CheckAssistantTiming(stateBefore, clockBefore);
            // The callback runs after the state has been noted, so a run it stops still lists the
            // state it stopped in.
            if (afterStep && !afterStep())
                break;
        }
        return entered;
    }

    scenetest::SceneFixture scene;
    CSceneLink link;
    CDialogGame* dialog = nullptr;
    int plays = 0;
    bool useFakeGame = true; // otherwise the play dialog makes the order-memory game
};

TEST_F(GameDialogTest, AfterConstructionTheNullStateIsCurrentAndOnlyTheBackgroundIsInTheLayers) {
    CDialogGame& d = Make({25});
    EXPECT_EQ(d.GetName(), u"MiniGameDialog");
    EXPECT_EQ(Data().currentState, STATE_NULL);
    // Construction just requests the name state. The switch itself waits for the first update.
    EXPECT_EQ(Data().requestedState, STATE_NAME);
    EXPECT_EQ(Data().backgroundMode, 0);
    EXPECT_EQ(Data().sceneInterface, &link);
    ASSERT_EQ(d.GetChildren()->GetCount(), MINIGAME_LAYER_COUNT);
    const char16_t* names[] = {u"BG",      u"MiniGame",  u"Dialog",          u"Bar",
                               u"BarIcon", u"Assistant", u"Assistant_Button"};
    for (int i = 0; i < MINIGAME_LAYER_COUNT; ++i) {
        EXPECT_EQ(Layer(i)->GetName(), names[i]);
        // A layer without children may have no child list at all, which counts as zero.
        EXPECT_EQ(Layer(i)->GetChildren() ? Layer(i)->GetChildren()->GetCount() : 0, 0) << i;
        EXPECT_EQ(Layer(i)->GetObjects().GetCount(), i == 0 ? 1 : 0) << i;
    }
    EXPECT_EQ(Layer(0)->GetObjects().GetAt(0), Data().background);
    // The states share one data block: each one's owner is the very object that Data returns.
    for (int id = 0; id < STATE_COUNT; ++id)
        EXPECT_EQ(d.GetState(id)->GetOwner(), &Data());
}

TEST_F(GameDialogTest, TheFirstUpdateEntersTheNameStateAndItsBannerStaysUntilItHasSlidOut) {
    Make({25});
    scene.Step();
    EXPECT_EQ(Data().currentState, STATE_NAME);
    auto* name = static_cast<CStateName*>(dialog->GetState(STATE_NAME));
    InitPage::CInitPage* banner = name->GetBanner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(Layer(MINIGAME_LAYER_DIALOG)->GetChildren()->GetAt(0), banner);
    // The Enter's own first update ran in the same step.
    EXPECT_NE(banner->GetState(), InitPage::INIT_PAGE_APPEAR);
    int steps = 0;
    // The step limit keeps a banner that never finishes from hanging the test.
    while (banner->GetState() != InitPage::INIT_PAGE_DONE && steps++ < 600) {
        scene.Step();
        EXPECT_EQ(name->GetBanner(), banner); // no switch while the banner runs
    }
    // The request is made ahead of the layers, in the update after the one that finished the banner;
    // the switch follows at the start of the update after that.
    EXPECT_EQ(Data().requestedState, STATE_NAME);
    scene.Step();
    EXPECT_EQ(Data().currentState, STATE_NAME);
    EXPECT_EQ(Data().requestedState, STATE_PLAY);
    scene.Step();
    EXPECT_EQ(Data().currentState, STATE_PLAY);
    // Leaving the name state drops its banner, so the pointer held in this test must not be used
    // from here on.
    EXPECT_EQ(name->GetBanner(), nullptr);
}

TEST_F(GameDialogTest, InAModeOtherThanZeroTheFinishedBannerStaysAndNothingFollows) {
    Make({25}, 1, 1);
    // 800 steps are more than the 600 that the mode 0 test grants the banner, so the wait is long
    // enough for a follow-up to show.
    for (int i = 0; i < 800; ++i)
        scene.Step();
    EXPECT_EQ(Data().currentState, STATE_NAME);
    auto* banner = static_cast<CStateName*>(dialog->GetState(STATE_NAME))->GetBanner();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->GetState(), InitPage::INIT_PAGE_DONE);
    // No fake is installed without RunToResult, so an instance here could only come from a play
    // state that should not have been entered.
    EXPECT_EQ(MiniGameInstance, nullptr);
}

TEST_F(GameDialogTest, TheDemoRunsNamePlayResultScoreWritesOneRecordAndPostsOnEveryUpdateOnceDismissed) {
    Make({25});
    EXPECT_EQ(RunToResult(), (States{STATE_NAME, STATE_PLAY, STATE_RESULT, STATE_SCORE}));
    ASSERT_EQ(link.posts, 1);
    EXPECT_EQ(plays, 1);

    // Written once, in the step the game finished: the fake scores one more for each later step.
    const SGameResultRecord& record = Data().results[0];
    EXPECT_EQ(record.gameId, 25);
    EXPECT_EQ(record.category, 2);
    EXPECT_EQ(record.score, 100);
    EXPECT_EQ(record.exercisesCleared, 4);
    EXPECT_EQ(record.secondsLeft, 28);       // (2700 - 1000) / 60
    EXPECT_NEAR(record.age, 65.687f, 5e-4f); // 68.657 - (0.27 x 10 + 0.0027 x 10 x 10)
    // Records that no play has written keep their initial game id of 37.
    for (int i = 1; i < SGameDialogData::kResultCount; ++i)
        EXPECT_EQ(Data().results[i].gameId, 37) << i;

    // The score keeps the bars but not the icon, and shows the watermark over the bar.
    EXPECT_NE(Data().topBar, nullptr);
    EXPECT_NE(Data().bottomBar, nullptr);
    EXPECT_EQ(Data().barIcon, nullptr);
    EXPECT_EQ(Data().backgroundMode, 0);
    auto* score = static_cast<CStateScore*>(dialog->GetState(STATE_SCORE));
    ASSERT_NE(score->GetWatermark(), nullptr);
    EXPECT_EQ(Layer(MINIGAME_LAYER_BAR_ICON)->GetChildren()->GetAt(0), score->GetWatermark());
    EXPECT_EQ(score->GetWatermark()->GetWord()->GetText()->GetText(), u"SCORE");

    // The dismissed score state posts again on each update: one post from the run and five more
    // make six.
    for (int i = 0; i < 5; ++i)
        scene.Step();
    EXPECT_EQ(link.posts, 6);
    EXPECT_EQ(Data().currentState, STATE_SCORE);
}

TEST_F(GameDialogTest, TheOrderMemoryGameLeftAloneRunsOutOfTimeAndTheSceneStillReachesItsResult) {
    // RunToResult clicks only where there is an assistant, so the real game gets no input from it
    // and can end by its clock alone.
    useFakeGame = false;
    Make({25});
    EXPECT_EQ(RunToResult(), (States{STATE_NAME, STATE_PLAY, STATE_RESULT, STATE_SCORE}));
    EXPECT_EQ(link.posts, 1);
    const SGameResultRecord& record = Data().results[0];
    EXPECT_EQ(record.gameId, 25);
    EXPECT_EQ(record.exercisesCleared, 0);
    EXPECT_EQ(record.secondsLeft, 0);
    EXPECT_GE(FramesUsed, TimeLimitFrames); // the clock ran out
    EXPECT_EQ(record.score, 0);
    EXPECT_EQ(record.age, 80.0f); // the age of score 0
    EXPECT_EQ(MiniGameInstance, nullptr);
}

TEST_F(GameDialogTest, DuringTheCountDownThePlayDialogIsHiddenUnderTheBarsPauseAndGameName) {
    Make({25});
    // Stops on the first step in the play state, while the count-down is still running.
    RunToResult([&] { return Data().currentState != STATE_PLAY; });
    ASSERT_EQ(Data().currentState, STATE_PLAY);
    auto* play = static_cast<CStatePlay*>(dialog->GetState(STATE_PLAY));
    ASSERT_NE(play->GetPlayDialog(), nullptr);
    EXPECT_FALSE(play->GetPlayDialog()->IsVisible());
    // The fake's 2700 frames at 60 per second give 45 seconds.
    EXPECT_EQ(play->GetCountDownParam().timeLimit, 45);
    EXPECT_EQ(play->GetCountDownParam().exerciseCount, 6);
    EXPECT_EQ(BarMessageKey, -1);
    EXPECT_NE(Data().topBar, nullptr);
    EXPECT_NE(Data().barIcon, nullptr);
    EXPECT_EQ(Data().backgroundMode, 1);
    // Layer "Dialog": the count-down, then the pause overlay over it.
    ASSERT_EQ(Layer(MINIGAME_LAYER_DIALOG)->GetChildren()->GetCount(), 2);
    EXPECT_EQ(Layer(MINIGAME_LAYER_DIALOG)->GetChildren()->GetAt(1), play->GetPauseOverlay());
    EXPECT_EQ(Layer(MINIGAME_LAYER_BAR_ICON)->GetChildren()->GetAt(0), play->GetBarMessage());

    // The cast succeeds only if the play dialog took the installed fake instead of making another
    // game.
    auto* game = dynamic_cast<scenetest::CFakeMiniGame*>(MiniGameInstance);
    ASSERT_NE(game, nullptr);
    for (int i = 0; i < 60; ++i)
        scene.Step();
    // No step in a whole 60 updates shows that the game stands still during the count-down, not
    // just that its dialog is hidden.
    EXPECT_EQ(game->GetSteps(), 0);
    while (!play->GetPlayDialog()->IsVisible() && Data().currentState == STATE_PLAY)
        scene.Step();
    EXPECT_TRUE(play->GetPlayDialog()->IsVisible());
}

// The expected record index is the game's slot plus three times the repetition. The second game of
// one round goes to record 1, while the second round of a single game goes to record 3.
struct SRunCase {
    std::vector<int> gameIds;
    int repeatCount;
    States entered;
    std::vector<int> records; // the record of each play, in play order
};

// Gives failures a readable parameter, such as games_25_25_repeat1.
void PrintTo(const SRunCase& c, std::ostream* os) {
    *os << "games";
    for (int id : c.gameIds)
        *os << "_" << id;
    *os << "_repeat" << c.repeatCount;
}

class GameDialogRunTest : public GameDialogTest, public testing::WithParamInterface<SRunCase> {};

TEST_P(GameDialogRunTest, EachPlayGoesThroughItsBannerAndWritesItsOwnRecord) {
    const SRunCase& c = GetParam();
    Make(c.gameIds, c.repeatCount);
    EXPECT_EQ(RunToResult(), c.entered);
    EXPECT_EQ(link.posts, 1);
    ASSERT_EQ(plays, static_cast<int>(c.records.size()));
    for (int i = 0; i < SGameDialogData::kResultCount; ++i) {
        // Looks up which play should have written record i; 0 means none did. With records {0, 3},
        // record 3 belongs to play 2 and expects score 200, while record 1 expects score 0 and id
        // 37.
        int play = 0;
        for (size_t p = 0; p < c.records.size(); ++p)
            if (c.records[p] == i)
                play = static_cast<int>(p) + 1;
        EXPECT_EQ(Data().results[i].score, 100 * play) << "record " << i;
        EXPECT_EQ(Data().results[i].gameId, play ? 25 : 37) << "record " << i;
    }
}

constexpr i32 N = STATE_NAME, P = STATE_PLAY, R = STATE_RESULT, S = STATE_SCORE;

// A repeat count of 0 still gives one play, as the last case shows.
INSTANTIATE_TEST_SUITE_P(Sequences, GameDialogRunTest,
                         testing::Values(SRunCase{{25, 25}, 1, {N, P, R, N, P, R, S}, {0, 1}},
                                         SRunCase{{25}, 2, {N, P, R, N, P, R, S}, {0, 3}},
                                         // At most four plays of a game: one record each.
                                         SRunCase{
                                             {25}, 9, {N, P, R, N, P, R, N, P, R, N, P, R, S}, {0, 3, 6, 9}},
                                         SRunCase{{25}, 0, {N, P, R, S}, {0}}));

TEST_F(GameDialogTest, TheNextGamesBannerShowsOverThePictureWithoutBarsOrIcon) {
    Make({25, 25});
    bool sawSecondBanner = false;
    RunToResult([&] {
        // Steps of the first game's banner pass through here as well. The checks wait for the name
        // state with game index 1, and then the run stops.
        if (Data().currentState != STATE_NAME || Data().currentGame != 1)
            return true;
        sawSecondBanner = true;
        EXPECT_EQ(Data().topBar, nullptr);
        EXPECT_EQ(Data().bottomBar, nullptr);
        EXPECT_EQ(Data().barIcon, nullptr);
        EXPECT_EQ(Data().backgroundMode, 0);
        auto* banner = static_cast<CStateName*>(dialog->GetState(STATE_NAME))->GetBanner();
        EXPECT_EQ(Layer(MINIGAME_LAYER_DIALOG)->GetChildren()->GetAt(0), banner);
        return false;
    });
    // Without this flag the test would pass unnoticed if the second banner never appeared and the
    // checks never ran.
    EXPECT_TRUE(sawSecondBanner);
}

TEST_F(GameDialogTest, DestroyingItDuringPlayDeletesTheGameWithItsLayersWithoutExit) {
    Make({25});
    RunToResult([&] { return Data().currentState != STATE_PLAY; });
    ASSERT_EQ(Data().currentState, STATE_PLAY);
    // Drops the calls made so far, so that the comparison below sees just those caused by deleting
    // the dialog.
    scenetest::CFakeMiniGame::Log().clear();
    scene.DeleteRoot(dialog);
    // Keeps TearDown from deleting the same dialog again.
    dialog = nullptr;
    EXPECT_EQ(MiniGameInstance, nullptr);
    EXPECT_EQ(ProgressDialog, nullptr);
    EXPECT_EQ(scenetest::CFakeMiniGame::Log(), (std::vector<std::string>{"Cleanup", "Destroy"}));
}

TEST_F(GameDialogTest, ARefreshReachesTheStatesButNoLayer) {
    CDialogGame& d = Make({25});
    auto* probe = new CProbe;
    probe->Create(u"Probe", 0.0f, 0.0f, 10.0f, 10.0f, 0xFFFFFFFFu,
                  OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
    Layer(MINIGAME_LAYER_DIALOG)->AddChild(probe);
    d.Refresh();
    // A refresh passed down to the layer's children would have raised this count to 1.
    EXPECT_EQ(probe->refreshes, 0);
}

} // namespace
