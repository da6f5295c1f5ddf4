/*
 * The minigame background is one sprite that can show a picture or a plain colour, and these tests
 * follow its mode, its texture and the number of references to that texture. Creation has to come
 * first, as a mode change without a sprite is ignored. The plain mode releases the picture and the
 * picture mode fetches it again, so the reference count shows whether the two stay in balance.
 */
#include "game/minigame_scene/background.h"

#include <gtest/gtest.h>

#include "engine/device/tex_dic.h"
#include "engine/device/texture.h"
#include "engine/sprite/sprite.h"
#include "tests/game/minigame_scene/game_dialog_host.h"
#include "tests/game/minigame_scene/scene_fixture.h"

namespace {

using namespace tq::MiniGame;

class BackgroundTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(scene.Ready()); }

    // Looks the picture up without adding a reference, which the counts of exactly 1 below rely
    // on; null means that the dictionary no longer holds it.
    OrvEngine::CTexture* Picture() const {
        return OrvEngine::CTexDic::GetInstance()->Find(kMiniGameBackgroundKey);
    }

    scenetest::SceneFixture scene;
    // Declared after the scene, so it is destroyed before it.
    scenetest::CGameDialogHost host;
};

TEST_F(BackgroundTest, IsMadeOnceAsTheFullScreenPictureOfTheFirstLayer) {
    EXPECT_EQ(host.data.backgroundMode, Dialog::BACKGROUND_NONE_YET);
    CreateMiniGameBackground(host.data, &host);
    OrvEngine::CSprite* background = host.data.background;
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(host.data.backgroundMode, Dialog::BACKGROUND_PICTURE);
    EXPECT_EQ(host.Layer(Dialog::MINIGAME_LAYER_BG)->GetObjects().IndexOf(background), 0);
    EXPECT_EQ(background->GetWidth(), 640.0f);
    EXPECT_EQ(background->GetHeight(), 480.0f);

    // The mode is changed by hand, so a second creation that set it again would be noticed.
    host.data.backgroundMode = Dialog::BACKGROUND_PLAIN;
    CreateMiniGameBackground(host.data, &host);
    EXPECT_EQ(host.data.background, background);
    EXPECT_EQ(host.data.backgroundMode, Dialog::BACKGROUND_PLAIN); // nothing at all happens
    // Still one object in the layer, so no second sprite was put on top of the first.
    EXPECT_EQ(host.Layer(Dialog::MINIGAME_LAYER_BG)->GetObjects().GetCount(), 1);
}

TEST_F(BackgroundTest, PlainModeDropsThePictureAndTheSecondSwitchDoesNothing) {
    CreateMiniGameBackground(host.data, &host);
    ASSERT_NE(Picture(), nullptr);
    // The sprite is the sole holder, so its release must remove the picture from the dictionary.
    ASSERT_EQ(Picture()->GetRefCount(), 1);

    SetMiniGameBackgroundMode(host.data, Dialog::BACKGROUND_PLAIN);
    EXPECT_EQ(host.data.background->GetTexture(), nullptr);
    EXPECT_EQ(host.data.background->GetColor(), 0xFFDCD6C8u);
    EXPECT_EQ(Picture(), nullptr); // its only reference went
    // There is no texture left to release at this point, so a repeated switch must not try to.
    SetMiniGameBackgroundMode(host.data, Dialog::BACKGROUND_PLAIN);
    EXPECT_EQ(host.data.backgroundMode, Dialog::BACKGROUND_PLAIN);

    SetMiniGameBackgroundMode(host.data, Dialog::BACKGROUND_PICTURE);
    ASSERT_NE(Picture(), nullptr);
    EXPECT_EQ(host.data.background->GetTexture(), Picture());
    // The plain colour has to go back to white, or it would tint the picture.
    EXPECT_EQ(host.data.background->GetColor(), 0xFFFFFFFFu);
    EXPECT_EQ(Picture()->GetRefCount(), 1);
}

TEST_F(BackgroundTest, BackToThePictureFromAModeThatKeptItHoldsOneReference) {
    CreateMiniGameBackground(host.data, &host);
    // In mode 2 the sprite keeps its texture, so the way back to the picture starts with one
    // reference already held.
    SetMiniGameBackgroundMode(host.data, 2); // stores the mode only
    EXPECT_EQ(host.data.backgroundMode, 2);
    EXPECT_EQ(host.data.background->GetTexture(), Picture());
    SetMiniGameBackgroundMode(host.data, Dialog::BACKGROUND_PICTURE);
    ASSERT_NE(Picture(), nullptr);
    // Fetching the picture again without giving up the held reference would leave 2 here, and a
    // later switch to plain would not free it.
    EXPECT_EQ(Picture()->GetRefCount(), 1);
}

TEST_F(BackgroundTest, WithoutABackgroundTheModeStaysAsItIs) {
    // No sprite has been created, so there is nothing to change and the mode must not claim
    // otherwise.
    SetMiniGameBackgroundMode(host.data, Dialog::BACKGROUND_PLAIN);
    EXPECT_EQ(host.data.backgroundMode, Dialog::BACKGROUND_NONE_YET);
}

} // namespace
