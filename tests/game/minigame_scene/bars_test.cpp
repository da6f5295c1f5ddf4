/*
 * Checks how the top bar, the bottom bar and the game's icon are created and taken away again.
 * Each sprite is held in two places, as a pointer in host.data and as an object in one of the
 * host's layers, and the tests compare both after a call. The pointers also tell the functions
 * what is already shown, so a repeated call changes nothing.
 */
#include "game/minigame_scene/bars.h"

#include <gtest/gtest.h>

#include "engine/device/texture.h"
#include "engine/sprite/sprite.h"
#include "tests/game/minigame_scene/game_dialog_host.h"
#include "tests/game/minigame_scene/scene_fixture.h"

namespace {

using namespace tq::MiniGame;

// A missing sprite and a sprite without a texture both give the empty key, so a failed expectation
// prints names and does not crash on a null pointer.
std::u16string KeyOf(OrvEngine::CSprite* sprite) {
    return sprite && sprite->GetTexture() ? sprite->GetTexture()->GetKey() : u"";
}

class BarsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(scene.Ready()); }

    int BarObjects() { return host.Layer(Dialog::MINIGAME_LAYER_BAR)->GetObjects().GetCount(); }

    scenetest::SceneFixture scene;
    // Declared after the scene and so destroyed before it, while the engine is still up.
    scenetest::CGameDialogHost host;
};

TEST_F(BarsTest, TheDemoGameGetsTheBlueBarsAcrossTheTopAndTheBottom) {
    ShowMiniGameBars(host.data, &host, true);
    ASSERT_NE(host.data.topBar, nullptr);
    ASSERT_NE(host.data.bottomBar, nullptr);
    EXPECT_EQ(KeyOf(host.data.topBar), u"data/tq/texture/bar/bg_img_blue_top.png");
    EXPECT_EQ(KeyOf(host.data.bottomBar), u"data/tq/texture/bar/bg_img_blue_bottom.png");
    // Starting at -1 keeps an x that was never written from passing as 0.
    f32 x = -1.0f, y = -1.0f;
    host.data.bottomBar->GetPosition(&x, &y);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 441.0f);
    // The bar is 39 pixels high: 441 + 39 = 480, so it ends exactly at the lower edge.
    EXPECT_EQ(y + host.data.bottomBar->GetHeight(), 480.0f);
    EXPECT_EQ(host.data.topBar->GetHeight(), 80.0f);
    auto& objects = host.Layer(Dialog::MINIGAME_LAYER_BAR)->GetObjects();
    EXPECT_EQ(objects.IndexOf(host.data.topBar), 0);
    EXPECT_EQ(objects.IndexOf(host.data.bottomBar), 1);
}

TEST_F(BarsTest, TheBarColourFollowsTheCurrentGamesCategory) {
    // Slot 1 is used instead of slot 0, so the test also shows that currentGame chooses the slot.
    host.data.param.gameIds[1] = 12; // category 1
    host.data.currentGame = 1;
    ShowMiniGameBars(host.data, &host, true);
    EXPECT_EQ(KeyOf(host.data.topBar), u"data/tq/texture/bar/bg_img_green_top.png");
}

TEST_F(BarsTest, ShowingTwiceAddsNothingAndHidingNeedsBothBars) {
    ShowMiniGameBars(host.data, &host, true);
    OrvEngine::CSprite* top = host.data.topBar;
    ShowMiniGameBars(host.data, &host, true);
    // The count alone would not notice a bar that was replaced by a new one; the pointer does.
    EXPECT_EQ(host.data.topBar, top);
    EXPECT_EQ(BarObjects(), 2);

    ShowMiniGameBars(host.data, &host, false);
    EXPECT_EQ(host.data.topBar, nullptr);
    EXPECT_EQ(host.data.bottomBar, nullptr);
    EXPECT_EQ(BarObjects(), 0);
    ShowMiniGameBars(host.data, &host, false);
    EXPECT_EQ(BarObjects(), 0);

    // With one bar missing neither showing nor hiding does anything.
    ShowMiniGameBars(host.data, &host, true);
    // The bar leaves the layer before it is deleted, since the layer would otherwise keep a
    // dangling pointer; the null then marks it as not shown.
    host.Layer(Dialog::MINIGAME_LAYER_BAR)->RemoveObject(host.data.bottomBar);
    delete host.data.bottomBar;
    host.data.bottomBar = nullptr;
    ShowMiniGameBars(host.data, &host, false);
    // Hiding does nothing unless both pointers are set, so the lone top bar stays.
    EXPECT_NE(host.data.topBar, nullptr);
    EXPECT_EQ(BarObjects(), 1);
    ShowMiniGameBars(host.data, &host, true);
    // Showing does not fill the gap either, because the top bar is still there.
    EXPECT_EQ(host.data.bottomBar, nullptr);
    EXPECT_EQ(BarObjects(), 1);
}

TEST_F(BarsTest, TheBarIconIsTheGamesPictureInTheIconLayer) {
    ShowMiniGameBarIcon(host.data, &host, true);
    ASSERT_NE(host.data.barIcon, nullptr);
    EXPECT_EQ(KeyOf(host.data.barIcon), u"data/tq/texture/icon/minigame_52x52/pic_mekakushi.png");
    f32 x = 0.0f, y = 0.0f;
    host.data.barIcon->GetPosition(&x, &y);
    EXPECT_EQ(x, 14.0f);
    EXPECT_EQ(y, 15.0f);
    // The icon spans 14 to 66, which leaves 8 pixels before the text that starts at 74 in play.
    EXPECT_EQ(host.data.barIcon->GetWidth(), 52.0f);
    // A reference to the layer's own list, so the counts below follow each later call.
    auto& objects = host.Layer(Dialog::MINIGAME_LAYER_BAR_ICON)->GetObjects();
    EXPECT_EQ(objects.GetCount(), 1);
    ShowMiniGameBarIcon(host.data, &host, true);
    EXPECT_EQ(objects.GetCount(), 1);

    ShowMiniGameBarIcon(host.data, &host, false);
    EXPECT_EQ(host.data.barIcon, nullptr);
    EXPECT_EQ(objects.GetCount(), 0);
    ShowMiniGameBarIcon(host.data, &host, false);
    EXPECT_EQ(objects.GetCount(), 0);
}

TEST_F(BarsTest, AGameWithoutARowGetsNoPictures) {
    // 37 is a game number without a row, so no picture name can be found for it.
    scenetest::CGameDialogHost empty(37);
    ShowMiniGameBars(empty.data, &empty, true);
    ShowMiniGameBarIcon(empty.data, &empty, true);
    // The sprites exist but show nothing: without a picture they have no size.
    ASSERT_NE(empty.data.topBar, nullptr);
    EXPECT_EQ(KeyOf(empty.data.topBar), u"");
    EXPECT_EQ(empty.data.topBar->GetWidth(), 0.0f);
    ASSERT_NE(empty.data.barIcon, nullptr);
    EXPECT_EQ(KeyOf(empty.data.barIcon), u"");
    EXPECT_EQ(empty.data.barIcon->GetWidth(), 0.0f);
}

} // namespace
