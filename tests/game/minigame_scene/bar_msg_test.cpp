/*
 * Drives the bar message inside a host dialog. The fixture shows the bars, adds the message to the
 * icon layer and makes the host a root; a test then writes the global BarMessageKey and steps the
 * scene. At that update the core takes the key, fills either the one-line or the two-line text
 * object and puts an icon sprite where a token stood. Visibility is checked on a drawn frame by
 * counting pixels in the text colour.
 */
#include "game/minigame_scene/bar_msg.h"

#include <gtest/gtest.h>

#include "engine/device/texture.h"
#include "engine/text/font_layout.h"
#include "engine/text/render_font.h"
#include "game/core/language_index.h"
#include "game/minigame_scene/bar_msg_core.h"
#include "game/minigame_scene/bars.h"
#include "minigame/mini_game.h"
#include "tests/game/minigame_scene/game_dialog_host.h"
#include "tests/game/minigame_scene/scene_fixture.h"

namespace {

using namespace tq::MiniGame::Dialog;
using namespace tq::MiniGame::Dialog::BarMsg;

f32 X(OrvEngine::CObject* object) {
    f32 x = 0.0f, y = 0.0f;
    object->GetPosition(&x, &y);
    return x;
}

f32 Y(OrvEngine::CObject* object) {
    f32 x = 0.0f, y = 0.0f;
    object->GetPosition(&x, &y);
    return y;
}

class BarMsgTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body but not TearDown, which is why TearDown checks
        // host for null.
        ASSERT_TRUE(scene.Ready());
        // The key is global, so it is cleared before the bar exists; a value from an earlier test
        // would otherwise reach the new core.
        BarMessageKey = -1;
        host = new scenetest::CGameDialogHost;
        tq::MiniGame::ShowMiniGameBars(host->data, host, true);
        bar = new CMiniGameBarMsg(u"TRACKING");
        host->Layer(MINIGAME_LAYER_BAR_ICON)->AddChild(bar);
        core = bar->GetCore();
        scene.AddRoot(host);
    }
    void TearDown() override {
        BarMessageKey = -1;
        // One test switches the language, and the global outlives the fixture, so later tests
        // would get the other texts.
        LanguageIndex = 0;
        if (host)
            scene.DeleteRoot(host);
    }

    // Follows the key from now on, as at the end of the count-down.
    void Follow(int key) {
        // The key comes first because the mode switch itself already lays out its text: tests read
        // the result straight after Follow, without a step.
        BarMessageKey = key;
        core->SetMode(CMiniGameBarMsg_Core::MODE_FOLLOW_KEY, u"");
    }

    // Pixels of the bar's light text colour in the top bar.
    int TextPixels(bool active) {
        // The step comes before the drawing so that the window state and a changed key have
        // reached the bar.
        scene.Step(active);
        const zxtest::Image frame = scene.Draw();
        // The mask drops the top byte and the rest must match exactly, so blended edge pixels do
        // not count. The number therefore depends on the font, and tests only ask whether it is
        // zero.
        int count = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 74; x < 634; ++x)
                count += (frame.at(x, y) & 0xFFFFFFu) == 0xECE9E7u;
        return count;
    }

    scenetest::SceneFixture scene;
    scenetest::CGameDialogHost* host = nullptr;
    CMiniGameBarMsg* bar = nullptr;
    CMiniGameBarMsg_Core* core = nullptr;
};

TEST_F(BarMsgTest, ShowsTheFixedTextOnOneLineFromFortyPixels) {
    EXPECT_TRUE(bar->HasFlags(OrvEngine::DIALOG_FLAG_MOUSE_TRANSPARENT));
    EXPECT_TRUE(core->HasFlags(OrvEngine::DIALOG_FLAG_MOUSE_TRANSPARENT));
    // Only the two text objects at first; icons are appended behind them, from index 2.
    ASSERT_EQ(core->GetObjects().GetCount(), 2);
    EXPECT_EQ(core->GetObjects().GetAt(0), core->GetOneLineText());
    EXPECT_EQ(core->GetOneLineText()->GetText(), u"TRACKING");
    EXPECT_EQ(core->GetTwoLineText()->GetText(), u"");
    EXPECT_EQ(X(core->GetOneLineText()), 40.0f);
    EXPECT_EQ(Y(core->GetOneLineText()), 22.0f);
    // The two-line text starts 15 pixels higher than the one-line text, which leaves room for its
    // second line.
    EXPECT_EQ(Y(core->GetTwoLineText()), 7.0f);
    EXPECT_EQ(core->GetOneLineText()->GetLineSpacing(), 3u);
    EXPECT_EQ(core->GetTwoLineText()->GetLineSpacing(), 7u);
}

TEST_F(BarMsgTest, InPlayFollowsTheKeyFromSeventyFourPixels) {
    Follow(-1);
    EXPECT_EQ(core->GetOneLineText()->GetText(), u""); // no message
    EXPECT_EQ(X(core->GetOneLineText()), 74.0f);
    EXPECT_EQ(X(core->GetTwoLineText()), 74.0f);

    BarMessageKey = 38;
    EXPECT_EQ(core->GetOneLineText()->GetText(), u""); // taken at the next update
    scene.Step();
    EXPECT_EQ(core->GetCurrentKey(), 38);
    EXPECT_EQ(core->GetOneLineText()->GetText(), u"Memorize the numbers.");
    EXPECT_EQ(core->GetTwoLineText()->GetText(), u"");

    BarMessageKey = 40;
    scene.Step();
    EXPECT_EQ(core->GetOneLineText()->GetText(), u"");
    EXPECT_EQ(core->GetTwoLineText()->GetText(), u"Click on the numbers in order from small\nto large.");
    // Two lines means that the break written in the text is the only one and the width forced no
    // further wrap.
    EXPECT_EQ(core->GetTwoLineText()->GetLayout().lines.GetCount(), 2);
}

TEST_F(BarMsgTest, WhichObjectShowsAKeyDependsOnTheLanguage) {
    Follow(39);
    EXPECT_EQ(core->GetOneLineText()->GetText(), u"Try to follow where the numbers move.");
    LanguageIndex = 2;
    // Going to 38 and back is needed: the current key is already 39, and the same key again would
    // lay nothing out in the new language.
    BarMessageKey = 38;
    scene.Step();
    BarMessageKey = 39;
    scene.Step();
    EXPECT_EQ(core->GetOneLineText()->GetText(), u"");
    EXPECT_NE(core->GetTwoLineText()->GetText().find(u'\n'), std::u16string::npos);
}

TEST_F(BarMsgTest, ATokenBecomesAnIconWhereItsDollarStood) {
    Follow(2); // "Click on all the $13 panels."
    OrvEngine::CRenderFont* text = core->GetOneLineText();
    // The token gives way to a run of spaces, which keeps the words apart and leaves room for the
    // picture.
    EXPECT_EQ(text->GetText(), u"Click on all the      panels.");
    ASSERT_EQ(core->GetIcons().size(), 1u);
    OrvEngine::CSprite* icon = core->GetIcons()[0];
    EXPECT_EQ(core->GetObjects().IndexOf(icon), 2);
    ASSERT_NE(icon->GetTexture(), nullptr);
    // The number after the dollar is the icon number, so $13 has to give the file of icon 13.
    EXPECT_EQ(icon->GetTexture()->GetKey(), u"data/tq/texture/icon/icon_message/icon_hogan_01.png");

    auto& chars = text->GetChars();
    ASSERT_GT(chars.GetCount(), 21);
    // Counted from 0, "the" ends at index 15, a space follows at 16 and the dollar stood at 17,
    // now the first space of the room.
    const OrvEngine::CFontChar* dollar = chars.GetAt(17);
    EXPECT_EQ(X(icon), X(text) + f32(dollar->x));
    // Character positions are relative to the text object, so its own position is added; the
    // icon's top then lies 26 pixels higher.
    EXPECT_EQ(Y(icon), Y(text) + f32(dollar->y) - 26.0f);
    // The room lies between "the" and "panels".
    EXPECT_GT(X(icon), X(text) + f32(chars.GetAt(15)->x));
    EXPECT_LT(X(icon), X(text) + f32(chars.GetAt(21)->x));
}

TEST_F(BarMsgTest, TwoTokensGiveTwoIconsInTextOrderAndANewTextDropsThem) {
    Follow(13); // "Trace the shortest route from $10 to $11."
    ASSERT_EQ(core->GetIcons().size(), 2u);
    EXPECT_LT(X(core->GetIcons()[0]), X(core->GetIcons()[1]));
    EXPECT_EQ(core->GetObjects().GetCount(), 4);

    BarMessageKey = 68; // two icons on two of three lines
    scene.Step();
    ASSERT_EQ(core->GetIcons().size(), 2u);
    // Icons are kept in text order, so the first one belongs to the upper line.
    EXPECT_LT(Y(core->GetIcons()[0]), Y(core->GetIcons()[1]));

    BarMessageKey = 38;
    scene.Step();
    EXPECT_TRUE(core->GetIcons().empty());
    // The old icons must leave the dialog's object list as well as the icon list, or they would
    // still be drawn over the new text.
    EXPECT_EQ(core->GetObjects().GetCount(), 2);
}

TEST_F(BarMsgTest, TheSameKeyAgainLaysNothingOutAgain) {
    Follow(2);
    // at() throws when there is no icon, so a failed layout ends the test here.
    OrvEngine::CSprite* icon = core->GetIcons().at(0);
    BarMessageKey = 2;
    scene.Step();
    ASSERT_EQ(core->GetIcons().size(), 1u);
    // The same sprite pointer shows that the icons were kept and not rebuilt.
    EXPECT_EQ(core->GetIcons()[0], icon);
}

TEST_F(BarMsgTest, InPlayAnInactiveWindowHidesTheBarWhichStillFollowsTheKey) {
    Follow(38);
    // Without this count above zero, the zero on the next line could also come from text that is
    // never drawn.
    EXPECT_GT(TextPixels(true), 0);
    EXPECT_EQ(TextPixels(false), 0);
    BarMessageKey = 40;
    EXPECT_EQ(TextPixels(false), 0);
    // The key was taken during the inactive step, although nothing was drawn.
    EXPECT_EQ(core->GetCurrentKey(), 40);
    EXPECT_GT(TextPixels(true), 0);
    EXPECT_FALSE(core->GetTwoLineText()->GetText().empty());
}

TEST_F(BarMsgTest, TheFixedTextShowsWhateverTheWindow) {
    // Follow is not called, so the bar is still in its first mode, where an inactive window does
    // not hide it.
    EXPECT_GT(TextPixels(false), 0);
}

} // namespace
