/*
 * Steps the count-down update by update and checks what it shows, plays and posts. A panel with
 * the game's numbers slides up, the digits 3, 2 and 1 follow with a sound and a closing ring each,
 * then the start sound and the result come together before the dialog fades and removes itself.
 * The link carries the numbers in and receives the result. Recorded sounds serve as milestones:
 * RunUntilSounds advances to one of them, and the test looks at the state there.
 */
#include "game/minigame_scene/count_down.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/message_manager.h"
#include "engine/sprite/sprite.h"
#include "engine/text/render_font.h"
#include "game/minigame_scene/background.h"
#include "game/minigame_scene/game_dialog_data.h"
#include "tests/game/minigame_scene/game_dialog_host.h"
#include "tests/game/minigame_scene/scene_fixture.h"
#include "tests/game/minigame_scene/sound_recorder.h"

namespace {

using namespace tq::MiniGame::Dialog;
using namespace tq::MiniGame::Dialog::CountDown;

// Counts the results posted to it.
class CResultProbe : public ResultInterface {
public:
    void OnResult(const CountDown::SResult& result) override {
        // Counted as well as stored, so a second post with the same value does not go unnoticed.
        ++posts;
        lastValue = result.value;
    }
    int posts = 0;
    // Starts at -1 because the value posted is 0.
    int lastValue = -1;
};

// A sound and the update in which it was first seen, as counted by RunUntilSounds.
struct SSoundAt {
    int update;
    uint32_t sound;
};

class CountDownTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scene.Ready());
        // The record of played sounds is shared between tests, and both total and playedSeen count
        // from its beginning.
        scenetest::ClearPlayedEffects();
        // Filled before Create, which already writes both numbers into the panel: the first test
        // reads them without a step.
        link.param = {45, 6};
        host = new scenetest::CGameDialogHost;
        tq::MiniGame::CreateMiniGameBackground(host->data, host);
        tq::MiniGame::SetMiniGameBackgroundMode(host->data, BACKGROUND_PLAIN);
        countDown = Create(&link);
        Layer().AddChild(countDown);
        scene.AddRoot(host);
    }
    void TearDown() override {
        if (host)
            scene.DeleteRoot(host);
    }

    OrvEngine::CDialog& Layer() { return *host->Layer(MINIGAME_LAYER_DIALOG); }
    // Only compares the pointer with the layer's list and does not look into the count-down, so it
    // can still be asked after the removal.
    bool InLayer() { return Layer().GetChildren()->IndexOf(countDown) >= 0; }
    OrvEngine::CSprite* Object(int i) {
        // The cast is unchecked and relies on the order of the objects: the ring at 0, then the
        // digits 3, 2 and 1 at 1 to 3.
        return static_cast<OrvEngine::CSprite*>(countDown->GetObjects().GetAt(i));
    }
    OrvEngine::CSprite* Ring() { return Object(0); }
    // 3, 2 and 1 as a string of the digits shown.
    std::string DigitsShown() {
        std::string shown;
        // Two digits visible at once would give a string such as "32", so comparing with a single
        // digit also shows that the others are hidden.
        for (int i = 0; i < 3; ++i)
            if (Object(1 + i)->IsVisible())
                shown += char('3' - i);
        return shown;
    }
    OrvEngine::CDialog* Panel() { return countDown->GetChildren()->GetAt(0); }
    f32 PanelY() {
        f32 x = 0.0f, y = 0.0f;
        Panel()->GetPosition(&x, &y);
        return y;
    }
    const std::u16string& PanelText(int i) {
        return static_cast<OrvEngine::CRenderFont*>(Panel()->GetObjects().GetAt(i))->GetText();
    }

    // Steps with the window active until the count-down has played total sounds in all; returns the
    // sounds of these steps.
    std::vector<SSoundAt> RunUntilSounds(size_t total, int limit = 400) {
        std::vector<SSoundAt> sounds;
        // total counts from the start of the test, not from this call. The limit applies to
        // updates over all calls and ends the loop when a sound never comes; steps a test makes by
        // itself are not counted.
        while (scenetest::PlayedEffects().size() < total && updates < limit) {
            scene.Step();
            ++updates;
            const auto& played = scenetest::PlayedEffects();
            // playedSeen carries over between calls, so each sound is returned once, and two
            // sounds of one update get the same number.
            for (size_t i = playedSeen; i < played.size(); ++i)
                sounds.push_back({updates, played[i]});
            playedSeen = played.size();
        }
        return sounds;
    }

    scenetest::SceneFixture scene;
    scenetest::CGameDialogHost* host = nullptr;
    // Must outlive the count-down, which posts through the pointer given to Create; TearDown
    // deletes the host before the members go.
    CResultProbe link;
    OrvEngine::CDialog* countDown = nullptr;
    int updates = 0;
    size_t playedSeen = 0;
};

TEST_F(CountDownTest, StartsWithThePanelBelowAndNoDigit) {
    ASSERT_EQ(countDown->GetObjects().GetCount(), 4);
    EXPECT_EQ(DigitsShown(), "");
    EXPECT_EQ(PanelY(), 166.0f);
    EXPECT_EQ(Ring()->GetAnimation()->frame, 0);
    ASSERT_EQ(Panel()->GetObjects().GetCount(), 5);
    EXPECT_EQ(PanelText(0), u"Time Limit :");
    EXPECT_EQ(PanelText(1), u"Seconds");
    EXPECT_EQ(PanelText(2), u"Number of Exercises :");
    EXPECT_EQ(PanelText(3), u"45");
    EXPECT_EQ(PanelText(4), u"06"); // zero-padded
}

TEST_F(CountDownTest, AnEmptyParameterRecordShowsZeroZero) {
    // Its param is left as constructed, so both numbers are zero and still take two digits.
    CResultProbe empty;
    OrvEngine::CDialog* other = Create(&empty);
    OrvEngine::CDialog* panel = other->GetChildren()->GetAt(0);
    EXPECT_EQ(static_cast<OrvEngine::CRenderFont*>(panel->GetObjects().GetAt(3))->GetText(), u"00");
    EXPECT_EQ(static_cast<OrvEngine::CRenderFont*>(panel->GetObjects().GetAt(4))->GetText(), u"00");
    // This one was added to no layer, so the test has to delete it.
    delete other;
}

TEST_F(CountDownTest, ThePanelRisesInHalfASecondThenDigitThreeShows) {
    scene.Step();
    EXPECT_EQ(PanelY(), 166.0f);
    scene.Step();
    EXPECT_EQ(PanelY(), 161.0f); // 166 - 166 x 1 / 29
    // These 27 steps make 29 in all. The way covered is then 166 x 28 / 29 = 160.28, cut to 160,
    // which leaves 6; in the same way the 5.72 of the second step was cut to 5.
    for (int i = 2; i < 29; ++i)
        scene.Step();
    EXPECT_EQ(PanelY(), 6.0f);
    EXPECT_EQ(DigitsShown(), "");
    scene.Step(); // the 30th
    EXPECT_EQ(PanelY(), 0.0f);
    EXPECT_EQ(DigitsShown(), "3");
    EXPECT_EQ(Ring()->GetAnimation()->frame, 0);
    // Digit 3 appears in silence; its sound waits for the counter.
    EXPECT_TRUE(scenetest::PlayedEffects().empty());
}

TEST_F(CountDownTest, BeatsThreeTimesOneSecondApartThenStartsAndPostsOnce) {
    std::vector<SSoundAt> sounds = RunUntilSounds(1);
    ASSERT_EQ(sounds.size(), 1u);
    // 30 updates for the slide and 30 for the counter go by first, so the sound falls on the next
    // one.
    EXPECT_EQ(sounds[0].update, 61); // half a second after digit 3
    EXPECT_EQ(sounds[0].sound, 16u);
    EXPECT_EQ(DigitsShown(), "3");
    EXPECT_EQ(Ring()->GetAnimation()->frame, 1);
    EXPECT_FALSE(Ring()->IsAnimationFinished());

    const std::vector<SSoundAt> rest = RunUntilSounds(4);
    sounds.insert(sounds.end(), rest.begin(), rest.end());
    ASSERT_EQ(sounds.size(), 4u);
    const uint32_t expected[] = {16, 16, 16, 15}; // three beats, then the start
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(sounds[i].sound, expected[i]) << i;
        // Each ring takes a second; a beat also waits for the counter.
        EXPECT_GE(sounds[i].update - sounds[i - 1].update, 60) << i;
        EXPECT_LE(sounds[i].update - sounds[i - 1].update, 62) << i;
    }
    EXPECT_EQ(DigitsShown(), "1"); // digit 1 and the full ring stay for the fade
    // Frame 14 is where the ring ends up when it has closed completely.
    EXPECT_EQ(Ring()->GetAnimation()->frame, 14);
    // The post comes with the start sound, while the dialog is still fully opaque, and does not
    // wait for the fade.
    EXPECT_EQ(link.posts, 1);
    EXPECT_EQ(link.lastValue, 0);
    EXPECT_EQ(countDown->GetAlpha(), 255u);
}

// With rings that close in half a second of steps, the counter alone times the beats and the start:
// counter 30, 90, 150 and 210 after the 30 steps of the slide.
TEST_F(CountDownTest, ARingThatClosesEarlyWaitsForTheCounter) {
    scene.SetFrameDelta(1.0f / 30.0f);
    RunUntilSounds(1);
    std::vector<SSoundAt> next = RunUntilSounds(2);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(DigitsShown(), "2");
    const std::vector<SSoundAt> rest = RunUntilSounds(4);
    next.insert(next.end(), rest.begin(), rest.end());
    std::vector<int> updates;
    for (const SSoundAt& sound : next)
        updates.push_back(sound.update);
    // Slide, counter and one more update: 30 + 90 + 1 = 121, then 60 later each time.
    EXPECT_EQ(updates, (std::vector<int>{121, 181, 241}));
    EXPECT_EQ(link.posts, 1);
}

TEST_F(CountDownTest, DigitTwoFollowsTheFirstRingAndDigitOneTheSecond) {
    RunUntilSounds(2);
    // The run stops in the update of the second beat, so digit and sound change together.
    EXPECT_EQ(DigitsShown(), "2");
    RunUntilSounds(3);
    EXPECT_EQ(DigitsShown(), "1");
    EXPECT_EQ(link.posts, 0);
}

TEST_F(CountDownTest, FadesOutInSeventeensThenLeavesItsLayer) {
    RunUntilSounds(4);
    ASSERT_EQ(link.posts, 1);
    std::vector<u32> alphas;
    for (;;) {
        scene.Step();
        // The layer is asked before the alpha is read, because the count-down is gone once it has
        // left. The size check ends a fade that never finishes.
        if (!InLayer() || alphas.size() > 40)
            break;
        alphas.push_back(countDown->GetAlpha());
    }
    ASSERT_FALSE(InLayer());
    // The first fade step only gathers time; then each takes 17 off, and at 0 the next update
    // removes the count-down.
    std::vector<u32> expected{255};
    // Signed, so that the loop ends below zero where an unsigned value would wrap. 255 is 15 x 17,
    // so the steps land exactly on 0.
    for (int a = 238; a >= 0; a -= 17)
        expected.push_back(u32(a));
    EXPECT_EQ(alphas, expected);
    EXPECT_EQ(link.posts, 1);
    EXPECT_EQ(scenetest::PlayedEffects().size(), 4u);
    countDown = nullptr; // deleted at the end of the step that closed it
    // An empty list shows that the deletion has been carried out and is not merely pending.
    EXPECT_EQ(OrvEngine::CMessageManager::GetInstance()->GetToDelete().GetCount(), 0);
}

TEST_F(CountDownTest, AnInactiveWindowFreezesPanelCounterAndRing) {
    // Stops halfway through the slide, where a panel that kept moving would show at once.
    for (int i = 0; i < 15; ++i)
        scene.Step();
    const f32 y = PanelY();
    for (int i = 0; i < 100; ++i)
        scene.Step(false);
    EXPECT_EQ(PanelY(), y);
    EXPECT_EQ(DigitsShown(), "");
    // Back again it goes on where it stopped: the panel is up 15 steps later.
    for (int i = 0; i < 14; ++i)
        scene.Step();
    EXPECT_EQ(DigitsShown(), "");
    // The 30th active step; the 100 inactive ones do not count towards it.
    scene.Step();
    EXPECT_EQ(DigitsShown(), "3");

    // A ring stops closing while the window is inactive.
    RunUntilSounds(1);
    // Brings the ring into the middle of its closing, so that a further frame would be noticed.
    for (int i = 0; i < 10; ++i)
        scene.Step();
    const i32 frame = Ring()->GetAnimation()->frame;
    // 120 updates are about twice the distance between two beats, enough for a running count-down
    // to reach its next sound.
    for (int i = 0; i < 120; ++i)
        scene.Step(false);
    EXPECT_EQ(Ring()->GetAnimation()->frame, frame);
    EXPECT_EQ(DigitsShown(), "3");
    EXPECT_EQ(scenetest::PlayedEffects().size(), 1u);
    EXPECT_TRUE(countDown->IsVisible()); // and it stays drawn
}

TEST_F(CountDownTest, DrawsTheClosingRingOverThePanel) {
    if (!scene.HasGoldenFont())
        GTEST_SKIP() << "the golden image was drawn with DejaVu Sans";
    RunUntilSounds(1);
    for (int i = 0; i < 30; ++i)
        scene.Step();
    // Checked before the picture, so that a timing error can be told from a drawing error. Frame 7
    // is half of the 14.
    EXPECT_EQ(Ring()->GetAnimation()->frame, 7);
    EXPECT_TRUE(zxtest::MatchesGolden(scene.Draw(), "tests/game/minigame_scene/golden/count_down_ring.png"));
}

// Here the count-down is itself a root, so it has to leave the manager's list instead of a layer.
// The fixture would give it a parent, hence the plain test with its own scene.
TEST(CountDownWithoutParent, ClosesItselfAfterTheFade) {
    scenetest::SceneFixture scene;
    ASSERT_TRUE(scene.Ready());
    CResultProbe link;
    OrvEngine::CDialog* countDown = Create(&link);
    scene.AddRoot(countDown);
    auto& roots = OrvEngine::CMessageManager::GetInstance()->GetRoots();
    int updates = 0;
    // Only the pointer is looked up, which still works after the deletion; the limit ends the loop
    // if the count-down never closes.
    while (roots.IndexOf(countDown) >= 0 && updates < 400) {
        scene.Step();
        ++updates;
    }
    // Closed once and deleted by the manager at the end of that step.
    EXPECT_LT(updates, 400);
    EXPECT_EQ(link.posts, 1);
    EXPECT_EQ(OrvEngine::CMessageManager::GetInstance()->GetToDelete().GetCount(), 0);
}

} // namespace
