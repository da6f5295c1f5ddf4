/*
 * Steps the result page through its timeline and checks when its panels appear, how their numbers
 * count up, which sounds are played and how the new-record mark grows in. The page has one clock,
 * and each panel works from the time since its own start. An update shows the panels at the clock
 * value from before its own frame time is added, so a long frame is only seen on the next update.
 * The tests reach panels by child index and their texts by object index, so both orders matter.
 */
#include "game/minigame_scene/result_panel.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/sprite/sprite.h"
#include "engine/text/render_font.h"
#include "game/minigame_scene/background.h"
#include "game/minigame_scene/bars.h"
#include "tests/game/minigame_scene/game_dialog_host.h"
#include "tests/game/minigame_scene/scene_fixture.h"
#include "tests/game/minigame_scene/sound_recorder.h"

namespace {

using tq::MiniGame::Dialog::Result::CMiniGameResult;
using tq::MiniGame::Dialog::Result::kResultAssistantTime;

constexpr f32 kStep = 1.0f / 60.0f;
// The values are child positions on the page. The history panel exists only when the last
// constructor argument is true, so kHistory must not be used on a page without it.
enum Panel { kCorrect = 0, kLeft = 1, kPoint = 2, kHistory = 3 };
// Where the panels keep their numbers among their objects.
constexpr int kRateText = 2, kClearedText = 5, kCountText = 7, kSecondsText = 2, kPointsText = 2, kMark = 3;

OrvEngine::CDialog* PanelOf(CMiniGameResult& page, Panel panel) {
    return page.GetChildren()->GetAt(panel);
}

// An object that is not a text gives a marker string, so a wrong index fails the comparison with a
// readable message.
std::u16string TextOf(OrvEngine::CDialog* panel, int object) {
    auto* text = dynamic_cast<OrvEngine::CRenderFont*>(panel->GetObjects().GetAt(object));
    return text ? text->GetText() : u"<no text>";
}

f32 Y(OrvEngine::CDialog* dialog) {
    f32 x = 0.0f, y = 0.0f;
    dialog->GetPosition(&x, &y);
    return y;
}

class ResultPanelTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scene.Ready());
        // The list of played sounds is global and would otherwise still hold those of an earlier
        // test.
        scenetest::ClearPlayedEffects();
    }
    // Page updates with the given frame delta, as the game dialog's step makes them.
    void Run(CMiniGameResult& page, int steps, f32 delta = kStep) {
        // The page takes its frame time from the global timer, so the delta is set there before
        // updating.
        OrvEngine::CTime::GetInstance()->m_frameDelta = delta;
        for (int i = 0; i < steps; ++i)
            page.Update();
    }
    // Runs until the page clock reaches the time.
    void RunTo(CMiniGameResult& page, f32 clock) {
        // This stops at the first step that reaches the time, so the clock can end up to one step
        // past it. The panels then show the state of the step before.
        while (page.GetClock() < clock)
            Run(page, 1);
    }

    scenetest::SceneFixture scene;
};

// The gaps between the panels are 1.4, 1.4 and 1.5 seconds, and the assistant follows 1.1 seconds
// after the history.
TEST_F(ResultPanelTest, TheStartTimesFollowEachOther) {
    EXPECT_FLOAT_EQ(tq::MiniGame::Dialog::Result::kCorrectPanelStart, 1.0f);
    EXPECT_FLOAT_EQ(tq::MiniGame::Dialog::Result::kLeftPanelStart, 2.4f);
    EXPECT_FLOAT_EQ(tq::MiniGame::Dialog::Result::kPointPanelStart, 3.8f);
    EXPECT_FLOAT_EQ(tq::MiniGame::Dialog::Result::kHistoryPanelStart, 5.3f);
    EXPECT_FLOAT_EQ(kResultAssistantTime, 6.4f);
}

TEST_F(ResultPanelTest, ThePanelsAreBuiltInOrderTheHistoryOnlyWhenAskedFor) {
    CMiniGameResult plain(5, 6, 30, 755, 0, 0, false, false);
    ASSERT_EQ(plain.GetChildren()->GetCount(), 3);
    EXPECT_EQ(PanelOf(plain, kCorrect)->GetName(), u"CMiniGameResult_Correct");
    EXPECT_EQ(PanelOf(plain, kLeft)->GetName(), u"CMiniGameResult_Left");
    EXPECT_EQ(PanelOf(plain, kPoint)->GetName(), u"CMiniGameResult_Point");
    EXPECT_EQ(PanelOf(plain, kCorrect)->GetObjects().GetCount(), 9);
    EXPECT_EQ(PanelOf(plain, kLeft)->GetObjects().GetCount(), 4);
    EXPECT_EQ(PanelOf(plain, kPoint)->GetObjects().GetCount(), 3); // no new-record mark
    EXPECT_EQ(TextOf(PanelOf(plain, kCorrect), 1), u"Correct answer rate");
    EXPECT_EQ(TextOf(PanelOf(plain, kLeft), 3), u"Seconds");

    // The fifth and sixth arguments are the average and the best score in tenths: 812 reads
    // "081.2" and 905 reads "090.5".
    CMiniGameResult full(5, 6, 30, 755, 812, 905, true, true);
    ASSERT_EQ(full.GetChildren()->GetCount(), 4);
    OrvEngine::CDialog* history = PanelOf(full, kHistory);
    EXPECT_EQ(history->GetName(), u"CMiniGameResult_History");
    EXPECT_EQ(TextOf(history, 2), u"Self-average");
    EXPECT_EQ(TextOf(history, 3), u"Personal best");
    EXPECT_EQ(TextOf(history, 4), u"081.2");
    EXPECT_EQ(TextOf(history, 5), u"090.5");
    for (int value : {4, 5})
        EXPECT_EQ(dynamic_cast<OrvEngine::CRenderFont*>(history->GetObjects().GetAt(value))->GetColor(),
                  0xFF725133u);
    Run(full, 1);
    EXPECT_EQ(history->GetAlpha(), 0u);
    // The history panel is fully opaque and in place right at its start of 5.3, without the slide
    // and fade of the other panels.
    RunTo(full, 5.31f);
    EXPECT_EQ(history->GetAlpha(), 255u);
    EXPECT_EQ(Y(history), 0.0f);
}

TEST_F(ResultPanelTest, EachPanelWaitsBelowItsPlaceThenSlidesUpWhileFadingIn) {
    CMiniGameResult page(5, 6, 30, 755, 0, 0, false, false);
    const f32 starts[] = {1.0f, 2.4f, 3.8f};
    for (Panel panel : {kCorrect, kLeft, kPoint}) {
        SCOPED_TRACE(panel);
        OrvEngine::CDialog* p = PanelOf(page, panel);
        // Until its start a panel is transparent and sits 32 below its place.
        RunTo(page, starts[panel] - 0.05f);
        EXPECT_EQ(p->GetAlpha(), 0u);
        EXPECT_EQ(Y(p), 32.0f);
        // A tenth of a second after its start the panel is still on its way, so alpha and height
        // are checked as strictly between their end values.
        RunTo(page, starts[panel] + 0.1f);
        EXPECT_GT(p->GetAlpha(), 0u);
        EXPECT_LT(p->GetAlpha(), 255u);
        EXPECT_GT(Y(p), 0.0f);
        EXPECT_LT(Y(p), 32.0f);
        // The margin above 0.2 makes up for the panels showing the clock one step late.
        RunTo(page, starts[panel] + 0.22f);
        EXPECT_EQ(p->GetAlpha(), 255u);
        EXPECT_EQ(Y(p), 0.0f);
    }
}

TEST_F(ResultPanelTest, TheNumbersCountUpFromZeroToTheirFinalValues) {
    CMiniGameResult page(5, 6, 45, 755, 0, 0, false, false);
    OrvEngine::CDialog* correct = PanelOf(page, kCorrect);
    // The count begins 0.2 seconds after the panel's start at 1.0, so at 1.19 the rate is still
    // empty.
    RunTo(page, 1.19f);
    EXPECT_EQ(TextOf(correct, kRateText), u"");
    std::vector<int> rates;
    while (page.GetClock() < 1.4f) {
        Run(page, 1);
        const std::u16string rate = TextOf(correct, kRateText);
        // An empty text must be skipped because std::stoi throws on it. Copying the characters one
        // by one is enough for plain digits.
        if (!rate.empty())
            rates.push_back(std::stoi(std::string(rate.begin(), rate.end())));
        // The two counts stay empty for as long as the rate is counting.
        EXPECT_EQ(TextOf(correct, kClearedText), u"");
        EXPECT_EQ(TextOf(correct, kCountText), u"");
    }
    // At 60 steps per second, 1.2 to 1.4 covers about twelve steps; asking for ten leaves room at
    // both ends.
    ASSERT_GE(rates.size(), 10u);
    EXPECT_LE(rates.front(), 8);
    EXPECT_TRUE(std::is_sorted(rates.begin(), rates.end()));
    EXPECT_LE(rates.back(), 83);
    RunTo(page, 7.0f);
    // 5 of 6 is 83.3 percent, which is cut to 83.
    EXPECT_EQ(TextOf(correct, kRateText), u"83");
    EXPECT_EQ(TextOf(correct, kClearedText), u"05");
    EXPECT_EQ(TextOf(correct, kCountText), u"06");
    EXPECT_EQ(TextOf(PanelOf(page, kLeft), kSecondsText), u"45");
    EXPECT_EQ(TextOf(PanelOf(page, kPoint), kPointsText), u"075.5");
}

// The final text must not depend on an update landing inside the count-up, or one long frame would
// leave the number empty.
TEST_F(ResultPanelTest, TheFinalNumbersShowEvenWhenNoUpdateFallsInsideTheCountUp) {
    CMiniGameResult page(5, 6, 45, 1000, 0, 0, false, false);
    Run(page, 1, 1.1f);
    EXPECT_EQ(TextOf(PanelOf(page, kCorrect), kRateText), u"");
    Run(page, 1, 1.0f); // correct panel t = 0.1, then 1.1
    Run(page, 1);
    EXPECT_EQ(TextOf(PanelOf(page, kCorrect), kRateText), u"83");
    EXPECT_EQ(TextOf(PanelOf(page, kCorrect), kCountText), u"06");
    // The clock goes from about 2.1 to 7.1, past the starts and count-ups of the two remaining
    // panels in one frame. The short update after it makes the panels show that time.
    Run(page, 1, 5.0f);
    Run(page, 1);
    EXPECT_EQ(TextOf(PanelOf(page, kLeft), kSecondsText), u"45");
    EXPECT_EQ(TextOf(PanelOf(page, kPoint), kPointsText), u"100.0");
}

// The rate is cut and not rounded: 1 of 6 is 16.7 percent and reads 16, 4 of 6 is 66.7 and reads
// 66. A count of zero gives 0 instead of a division by zero.
TEST_F(ResultPanelTest, TheRateShowsCountsAndTruncates) {
    const struct {
        u16 cleared;
        i32 count;
        const char16_t* rate;
        const char16_t* clearedText;
        const char16_t* countText;
    } cases[] = {
        {0, 6, u"0", u"00", u"06"},  {6, 6, u"100", u"06", u"06"}, {5, 6, u"83", u"05", u"06"},
        {1, 3, u"33", u"01", u"03"}, {1, 6, u"16", u"01", u"06"},  {4, 6, u"66", u"04", u"06"},
        {3, 0, u"0", u"03", u"00"}, // a game with no row has no exercises
    };
    for (const auto& c : cases) {
        CMiniGameResult page(c.cleared, c.count, 0, 0, 0, 0, false, false);
        RunTo(page, 1.5f);
        OrvEngine::CDialog* correct = PanelOf(page, kCorrect);
        EXPECT_EQ(TextOf(correct, kRateText), c.rate) << c.cleared << " of " << c.count;
        EXPECT_EQ(TextOf(correct, kClearedText), c.clearedText);
        EXPECT_EQ(TextOf(correct, kCountText), c.countText);
    }
}

TEST_F(ResultPanelTest, TheCountUpSoundPlaysTwiceAndThePointsSoundOnce) {
    CMiniGameResult page(5, 6, 45, 755, 0, 0, false, false);
    RunTo(page, 1.19f);
    EXPECT_TRUE(scenetest::PlayedEffects().empty());
    // The first sound falls between 1.19 and 1.23, together with the start of the rate's count-up.
    RunTo(page, 1.23f);
    EXPECT_EQ(scenetest::PlayedEffects(), std::vector<uint32_t>{24});
    // Running far past the last panel shows that no sound is repeated later.
    RunTo(page, 20.0f);
    EXPECT_EQ(scenetest::PlayedEffects(), (std::vector<uint32_t>{24, 24, 37}));
}

TEST_F(ResultPanelTest, TheNewRecordMarkShrinksFromFourTimesItsSizeWhileItFadesIn) {
    // The seventh argument asks for the mark, which becomes the fourth object of the points panel.
    CMiniGameResult page(5, 6, 45, 755, 0, 0, true, false);
    OrvEngine::CDialog* points = PanelOf(page, kPoint);
    ASSERT_EQ(points->GetObjects().GetCount(), 4);
    auto* mark = dynamic_cast<OrvEngine::CSprite*>(points->GetObjects().GetAt(kMark));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->GetClipRect().right, 992);
    EXPECT_EQ(mark->GetClipRect().bottom, 222);
    RunTo(page, 4.1f); // t = 0.3: the panel is in, the mark not yet
    EXPECT_EQ(points->GetAlpha(), 255u);
    EXPECT_EQ(mark->GetAlpha(), 0u);
    EXPECT_EQ(mark->GetScalePtr()->x, 4.0f);
    // The mark moves from 0.4 to 1.4 seconds of the panel's time along a sine curve. At half-way
    // sin(pi / 4) is about 0.707, which gives alpha 199 and a scale near 1.88.
    RunTo(page, 4.7f); // t = 0.9: half-way
    EXPECT_GT(mark->GetAlpha(), 64u);
    EXPECT_LT(mark->GetAlpha(), 255u);
    EXPECT_GT(mark->GetScalePtr()->x, 1.0f);
    EXPECT_LT(mark->GetScalePtr()->x, 4.0f);
    // Both axes share one scale, so the mark keeps its proportions.
    EXPECT_EQ(mark->GetScalePtr()->x, mark->GetScalePtr()->y);
    // This is 1.5 seconds into the panel, just past the end of the movement.
    RunTo(page, 5.3f);
    EXPECT_EQ(mark->GetAlpha(), 255u);
    EXPECT_EQ(mark->GetScalePtr()->x, 1.0f);
}

// At t = 0.5, a tenth of the way: alpha 64 + trunc(191 sin(pi / 20)) = 93, scale 4 - 3 sin(pi / 20).
TEST_F(ResultPanelTest, TheNewRecordMarkStartsFromAlpha64) {
    CMiniGameResult page(5, 6, 45, 755, 0, 0, true, false);
    auto* mark = dynamic_cast<OrvEngine::CSprite*>(PanelOf(page, kPoint)->GetObjects().GetAt(kMark));
    ASSERT_NE(mark, nullptr);
    // The long frame sets the clock to 4.3 but still shows the panels at time 0. The next update
    // shows them at 4.3, which puts the points panel at exactly 0.5 seconds.
    Run(page, 1, 4.3f); // the points panel starts at 3.8 s
    Run(page, 1);
    EXPECT_EQ(mark->GetAlpha(), 93u);
    EXPECT_NEAR(mark->GetScalePtr()->x, 3.5307f, 1e-3f);
}

TEST_F(ResultPanelTest, DrawsTheCompletePage) {
    if (!scene.HasGoldenFont())
        GTEST_SKIP() << "the golden image was drawn with DejaVu Sans";
    auto* host = new scenetest::CGameDialogHost;
    tq::MiniGame::CreateMiniGameBackground(host->data, host);
    tq::MiniGame::ShowMiniGameBars(host->data, host, true);
    auto* page = new CMiniGameResult(5, 6, 37, 755, 0, 0, false, false);
    host->Layer(tq::MiniGame::Dialog::MINIGAME_LAYER_DIALOG)->AddChild(page);
    scene.AddRoot(host);
    // The assistant's time lies after the starts and movements of the panels, so the picture is
    // taken of a page at rest.
    while (page->GetClock() < kResultAssistantTime)
        scene.Step();
    EXPECT_TRUE(zxtest::MatchesGolden(scene.Draw(), "tests/game/minigame_scene/golden/result_page.png"));
    scene.DeleteRoot(host);
}

} // namespace
