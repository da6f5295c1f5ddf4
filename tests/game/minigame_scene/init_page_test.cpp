/*
 * Builds the round banner page and checks its contents, its position and its state after known
 * numbers of updates. The helpers read the page back by object index, so the order in which the
 * page adds its objects is part of what these tests fix. The contents and timing tests call the
 * page directly, while the drawing test hangs it in a host's dialog layer and lets the scene step
 * it.
 */
#include "game/minigame_scene/init_page.h"

#include <gtest/gtest.h>

#include "engine/device/texture.h"
#include "engine/text/render_font.h"
#include "game/minigame_scene/background.h"
#include "tests/game/minigame_scene/game_dialog_host.h"
#include "tests/game/minigame_scene/scene_fixture.h"

namespace {

using namespace tq::MiniGame::Dialog::InitPage;

f32 X(OrvEngine::CDialog& dialog) {
    f32 x = 0.0f, y = 0.0f;
    dialog.GetPosition(&x, &y);
    return x;
}

// The cast is unchecked, so the index must be that of a text object. The result is a reference, so
// read it while the page is still alive.
const std::u16string& TextOf(OrvEngine::CDialog& dialog, int index) {
    return static_cast<OrvEngine::CRenderFont*>(dialog.GetObjects().GetAt(index))->GetText();
}

// A sprite without a texture gives an empty key, so a picture that was not set shows up as a
// failed comparison instead of a null access.
std::u16string KeyOf(OrvEngine::CDialog& dialog, int index) {
    auto* sprite = static_cast<OrvEngine::CSprite*>(dialog.GetObjects().GetAt(index));
    return sprite->GetTexture() ? sprite->GetTexture()->GetKey() : u"";
}

class InitPageTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(scene.Ready()); }

    scenetest::SceneFixture scene;
};

TEST_F(InitPageTest, StartsOneScreenToTheLeftWithTheRoundTheNameAndTheIcons) {
    CInitPage page(25, 0, 0, false);
    EXPECT_EQ(page.GetState(), INIT_PAGE_APPEAR);
    EXPECT_TRUE(page.IsVisible());
    EXPECT_EQ(X(page), -640.0f);
    ASSERT_EQ(page.GetObjects().GetCount(), 4);
    EXPECT_EQ(TextOf(page, 0), u"1st Round");
    EXPECT_EQ(TextOf(page, 1), u"TRACKING");
    EXPECT_EQ(KeyOf(page, 2), u"data/tq/texture/icon/zentho_142x103/zenthobase.png");
    EXPECT_EQ(KeyOf(page, 3), u"data/tq/texture/icon/zentho_142x103/zentho2.png");
    // The objects moved with the banner.
    f32 x = 0.0f, y = 0.0f;
    // The last icon rests at x = 249, and the start offset of -640 is already applied to it, which
    // gives -391. Its y is not shifted.
    page.GetObjects().GetAt(3)->GetPosition(&x, &y);
    EXPECT_EQ(x, 249.0f - 640.0f);
    EXPECT_EQ(y, 171.0f);
}

// Game 36 and round 3 lie just past the last known values, since game ids end at 35 and round
// index 2 still reads "3rd Round". The text objects stay in place with empty text, so the icon
// indices do not change.
TEST_F(InitPageTest, AnUnknownRoundOrGameLeavesThoseLinesEmpty) {
    CInitPage page(36, 3, 0, false);
    EXPECT_EQ(TextOf(page, 0), u"");
    EXPECT_EQ(TextOf(page, 1), u"");
    EXPECT_EQ(KeyOf(page, 2), u"data/tq/texture/icon/zentho_142x103/zenthobase.png");
    EXPECT_EQ(page.GetObjects().GetCount(), 4);
    CInitPage third(25, 2, 0, false);
    EXPECT_EQ(TextOf(third, 0), u"3rd Round");
}

TEST_F(InitPageTest, TheBestScorePairLiesBetweenTheNameAndTheIcons) {
    // The score is given in tenths, so 755 reads "075.5". The pair adds two objects, which raises
    // the count from 4 to 6 and moves the first icon from index 2 to index 4.
    CInitPage page(25, 1, 755, true);
    ASSERT_EQ(page.GetObjects().GetCount(), 6);
    EXPECT_EQ(TextOf(page, 0), u"2nd Round");
    EXPECT_EQ(TextOf(page, 2), u"Best Score");
    EXPECT_EQ(TextOf(page, 3), u"075.5");
    EXPECT_EQ(KeyOf(page, 4), u"data/tq/texture/icon/zentho_142x103/zenthobase.png");
}

// The whole run takes 1 + 42 + 1 + 121 + 42 + 1 = 208 updates.
TEST_F(InitPageTest, SlidesInRestsOneHundredTwentyOneStepsAndSlidesOut) {
    CInitPage page(25, 0, 0, false);
    int updates = 0;
    const auto run = [&](int n) {
        for (int i = 0; i < n; ++i, ++updates)
            page.Update();
    };
    // The first update only changes the state; the movement begins with the second.
    run(1);
    EXPECT_EQ(page.GetState(), INIT_PAGE_SLIDE_IN);
    EXPECT_EQ(X(page), -640.0f);
    // The banner moves 15 per update: -640 + 42 * 15 = -10.
    run(42);
    EXPECT_EQ(X(page), -10.0f);
    EXPECT_EQ(page.GetState(), INIT_PAGE_SLIDE_IN);
    run(1); // 5 is clamped to 0
    EXPECT_EQ(X(page), 0.0f);
    EXPECT_EQ(page.GetState(), INIT_PAGE_REST);
    run(120);
    EXPECT_EQ(page.GetState(), INIT_PAGE_REST);
    // The 121st rest update starts the slide out but does not move the banner yet.
    run(1);
    EXPECT_EQ(page.GetState(), INIT_PAGE_SLIDE_OUT);
    EXPECT_EQ(page.GetRestSteps(), 121);
    EXPECT_EQ(X(page), 0.0f);
    run(42);
    EXPECT_EQ(X(page), 630.0f);
    EXPECT_EQ(page.GetState(), INIT_PAGE_SLIDE_OUT);
    // Unlike the slide in, the slide out is not clamped: 630 + 15 = 645 is kept as the final
    // position.
    run(1);
    EXPECT_EQ(updates, 208);
    EXPECT_EQ(page.GetState(), INIT_PAGE_DONE);
    EXPECT_EQ(X(page), 645.0f);
    // Further updates change nothing once the page is done. It does not hide itself either.
    run(50);
    EXPECT_EQ(page.GetState(), INIT_PAGE_DONE);
    EXPECT_EQ(X(page), 645.0f);
    EXPECT_TRUE(page.IsVisible());
}

TEST_F(InitPageTest, DrawsMidWayThroughItsSlideIn) {
    if (!scene.HasGoldenFont())
        GTEST_SKIP() << "the golden image was drawn with DejaVu Sans";
    auto* host = new scenetest::CGameDialogHost;
    tq::MiniGame::CreateMiniGameBackground(host->data, host);
    auto* page = new CInitPage(25, 0, 0, false);
    host->Layer(tq::MiniGame::Dialog::MINIGAME_LAYER_DIALOG)->AddChild(page);
    scene.AddRoot(host);
    // One step changes the state and 29 move the banner: -640 + 29 * 15 = -205.
    for (int i = 0; i < 30; ++i)
        scene.Step();
    EXPECT_EQ(X(*page), -205.0f);
    EXPECT_TRUE(
        zxtest::MatchesGolden(scene.Draw(), "tests/game/minigame_scene/golden/init_page_slide_in.png"));
    scene.DeleteRoot(host);
}

} // namespace
