/*
 * Builds a single watermark and checks its word sprite: the text settings, the position, the
 * horizontal squeeze and the alpha. The watermark lives on the stack and is neither stepped nor
 * drawn, so everything checked here has to be in place once it is constructed.
 */
#include "game/minigame_scene/bar_watermark.h"

#include <gtest/gtest.h>

#include "engine/device/texture.h"
#include "engine/text/render_font.h"
#include "engine/text/sprite_font.h"
#include "tests/game/minigame_scene/scene_fixture.h"

namespace {

using tq::MiniGame::Dialog::BarWatermark::CMiniGameBarWatermark;

class BarWatermarkTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(scene.Ready()); }

    scenetest::SceneFixture scene;
};

TEST_F(BarWatermarkTest, SqueezesTheWordToEightyFivePercentAndFadesItToTwentyFive) {
    CMiniGameBarWatermark watermark(u"SCORE");
    OrvEngine::CSpriteFont* word = watermark.GetWord();
    ASSERT_NE(word, nullptr);
    ASSERT_EQ(watermark.GetObjects().GetCount(), 1);
    EXPECT_EQ(watermark.GetObjects().GetAt(0), word);
    ASSERT_NE(word->GetTexture(), nullptr);
    const f32 width = static_cast<f32>(word->GetTexture()->GetWidth());
    ASSERT_GT(width, 0.0f);
    // Only the sprite is narrowed, not its texture: a texture 200 pixels wide would show 170 wide
    // at full height. The product is rounded, hence the comparison with a tolerance.
    EXPECT_FLOAT_EQ(word->GetWidth(), width * 0.85f);
    EXPECT_EQ(word->GetHeight(), static_cast<f32>(word->GetTexture()->GetHeight()));
    f32 x = 0.0f, y = 0.0f;
    word->GetPosition(&x, &y);
    EXPECT_EQ(x, 108.0f); // the left edge stays
    // Large white letters from the left edge of their box: no alignment bit.
    ASSERT_NE(word->GetText(), nullptr);
    EXPECT_EQ(word->GetText()->GetText(), u"SCORE");
    EXPECT_EQ(word->GetText()->GetPixelSize(), 50u);
    EXPECT_EQ(word->GetText()->GetColor(), 0xFFFFFFFFu);
    EXPECT_EQ(word->GetText()->GetLayoutFlags(), 0x4u);
    // 25 out of 255, about a tenth of full opacity; word and dialog must agree on it.
    EXPECT_EQ(word->GetAlpha(), 25u);
    EXPECT_EQ(watermark.GetAlpha(), 25u);
    EXPECT_TRUE(watermark.HasFlags(OrvEngine::DIALOG_FLAG_MOUSE_TRANSPARENT));
}

} // namespace
