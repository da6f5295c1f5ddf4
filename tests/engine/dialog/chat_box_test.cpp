/*
 * Drives a chat box that reveals its text one character at a time, either by a timer or with a
 * fade or scale effect on the next character. A text set on the box moves step by step, on each
 * Update, into the shown part, while a second text object carries the character on its way in.
 * SubmitRender then passes the state to the text objects. The tests count updates, so the frame
 * time is fixed, and they compare placement with a full layout and one frame with a stored
 * picture.
 */
#include "engine/dialog/chat_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/input/message_manager.h"
#include "engine/text/render_font.h"
#include "tests/engine/dialog/ui_fixture.h"

using namespace OrvEngine;

namespace {

constexpr u32 kColour = 0xFF5A3B5B;
constexpr u32 kBackground = 0xFFDCD6C8;

// Counts the updates that reach it through its parent.
class CUpdateProbe : public CDialog {
public:
    void Update() override { ++updates; }
    int updates = 0;
};

class ChatBoxTest : public testing::Test {
protected:
    void SetUp() override {
        // Ends the test at once when the fixture is not ready, because the calls below need the
        // engine.
        ASSERT_TRUE(ui.Ready());
        // A fixed frame time makes the result depend on the number of updates and not on the speed
        // of the machine.
        CTime::GetInstance()->m_frameDelta = 1.0f / 60.0f;
    }
    // Places the box at (100, 100) with a height of 120. The text is empty until a test sets one,
    // so the box starts out finished.
    void Make(u32 effects, u32 layoutFlags = TEXT_LAYOUT_WRAP_LINES, f32 w = 400) {
        box.Create(100, 100, w, 120, effects, ui.Font(), 24, kColour, layoutFlags);
    }
    // The next character's alpha after each of n updates.
    std::vector<u32> AlphasOver(int n) {
        std::vector<u32> alphas;
        for (int i = 0; i < n; ++i) {
            box.Update();
            alphas.push_back(box.GetNextObject()->GetAlpha());
        }
        return alphas;
    }

    uitest::UiFixture ui;
    CChatBox box; // declared after the fixture, so it goes before the engine
};

TEST_F(ChatBoxTest, AnEmptyTextIsFinishedAndDoesNothing) {
    Make(0);
    auto* probe = new CUpdateProbe;
    box.AddChild(probe);
    EXPECT_TRUE(box.IsFinished());
    for (int i = 0; i < 20; ++i)
        box.Update();
    EXPECT_EQ(probe->updates, 0) << "not even the children are updated";
    EXPECT_TRUE(box.m_shown.empty());

    CMessageManager::GetInstance()->SetFocus(&box);
    const zxtest::Image frame = ui.Draw(kBackground);
    // Samples each seventh pixel over the box's 400 x 120 area and a margin of about 10 around it.
    // The mask leaves alpha out of the comparison.
    for (int y = 90; y < 230; y += 7)
        for (int x = 90; x < 510; x += 7)
            ASSERT_EQ(frame.at(x, y) & 0xFFFFFF, kBackground & 0xFFFFFF) << x << "," << y;
}

TEST_F(ChatBoxTest, PlainModeRevealsOnceTheFrameTimePassesTheInterval) {
    Make(0);
    auto* probe = new CUpdateProbe;
    box.AddChild(probe);
    CTime::GetInstance()->m_frameDelta = 0.04f;
    box.SetText(u"abc");
    EXPECT_FALSE(box.IsFinished());
    // 0.04 per update: the timer passes 0.1 after three updates, so the fourth reveals first.
    // The reveal zeroes the timer before the update adds its delta, so later reveals come every third.
    const std::vector<std::u16string> expected = {u"",   u"",   u"",    u"a",   u"a",   u"a",   u"ab",
                                                  u"ab", u"ab", u"abc", u"abc", u"abc", u"abc", u"abc"};
    // The reveals fall on updates 4, 7 and 10: after each one the timer reads 0.04, then 0.08,
    // then 0.12, which is past the interval.
    for (size_t i = 0; i < expected.size(); ++i) {
        box.Update();
        EXPECT_EQ(box.m_shown, expected[i]) << "update " << i + 1;
        EXPECT_EQ(box.m_revealed, box.m_shown.size());
    }
    EXPECT_TRUE(box.IsFinished());
    // Eight more updates are enough for the timer to pass the interval again at least twice.
    for (int i = 0; i < 8; ++i)
        box.Update();
    EXPECT_EQ(box.m_shown, u"abc") << "further reveals change nothing";
    EXPECT_EQ(box.m_revealed, 3u);
    // 14 + 8 updates reached the child: a box with text updates its children even when all of it
    // is shown.
    EXPECT_EQ(probe->updates, int(expected.size()) + 8);

    // A new text starts again from nothing, and Clear leaves the box as finished as an empty one.
    box.SetText(u"xy");
    EXPECT_TRUE(box.m_shown.empty());
    EXPECT_EQ(box.m_revealed, 0u);
    box.Clear();
    EXPECT_TRUE(box.IsFinished());
    EXPECT_TRUE(box.GetText().empty());
}

TEST_F(ChatBoxTest, FadeInBringsEachCharacterInOverElevenSteps) {
    Make(CHAT_EFFECT_FADE_IN);
    box.SetText(u"Hi!");
    EXPECT_EQ(box.GetNextObject()->GetAlpha(), 0u);
    // Each step adds 25, so ten steps reach 250. On the eleventh the character joins the shown
    // text and the alpha returns to 0 for the next one.
    EXPECT_EQ(AlphasOver(11), (std::vector<u32>{25, 50, 75, 100, 125, 150, 175, 200, 225, 250, 0}));
    EXPECT_EQ(box.m_shown, u"H");
    EXPECT_EQ(box.GetNextChar(), u'H') << "the character that just joined";
    box.Update();
    // The next character is picked up by the update after the join, which is also its first step,
    // hence the 25 below.
    EXPECT_EQ(box.GetNextChar(), u'i');
    EXPECT_EQ(box.GetNextObject()->GetAlpha(), 25u);
    // The second character has had one of its 11 steps, so 10 finish it and 11 more bring in the
    // last.
    for (int i = 0; i < 10 + 11; ++i)
        box.Update();
    EXPECT_EQ(box.m_shown, u"Hi!");
    EXPECT_TRUE(box.IsFinished());
    // The join leaves the character in place, and one further update is needed to clear it.
    box.Update();
    EXPECT_EQ(box.GetNextChar(), 0) << "nothing left to bring in";
}

TEST_F(ChatBoxTest, TheNextCharacterStandsWhereTheWholeLayoutPutsIt) {
    Make(CHAT_EFFECT_FADE_IN);
    const std::u16string text = u"Quite a long line that wraps inside the box";
    box.SetText(text);
    // Reference layout of the whole text in a text object like the box's own.
    CRenderFont reference;
    // Same position, size, font and wrapping as the box, so that its lines break at the same
    // characters.
    reference.Create(100, 100, 400, 120, 0xFFFFFFFF, 0, 0, 1, 1);
    reference.SetFont(ui.Font());
    reference.SetPixelSize(24);
    reference.SetLayoutFlags(TEXT_LAYOUT_WRAP_LINES);
    reference.SetText(text);
    // One laid out character for each unit of the text, spaces included, so an index into the text
    // is also an index into the layout.
    ASSERT_EQ(reference.GetChars().GetCount(), i32(text.size()));

    const u32 last = u32(text.size()) - 1;
    // The first character, one inside the first line, and the last, which has wrapped to a later
    // line.
    for (u32 index : {0u, 5u, last}) {
        SCOPED_TRACE(index);
        // Stops when the characters before index are shown. For index 0 the loop does not run, and
        // the update below is the first.
        while (box.m_revealed < index)
            box.Update();
        box.Update(); // places the character at index
        box.SubmitRender();
        CRenderFont* next = box.GetNextObject();
        ASSERT_EQ(next->GetChars().GetCount(), 1);
        const CFontChar* drawn = next->GetChars().GetAt(0);
        const CFontChar* wanted = reference.GetChars().GetAt(i32(index));
        f32 nx = 0, ny = 0;
        next->GetPosition(&nx, &ny);
        EXPECT_EQ(drawn->code, text[index]);
        // The next character is a text object of its own, so its position plus the offset inside
        // it has to equal the box's corner at 100 plus the offset in the full layout.
        EXPECT_EQ(nx + f32(drawn->x), 100 + f32(wanted->x));
        EXPECT_EQ(ny + f32(drawn->y), 100 + f32(wanted->y));
        if (index == last) {
            EXPECT_GE(wanted->line, 1) << "a character on a wrapped line";
        }
    }
    CRenderFont* next = box.GetNextObject();
    // Once the last character has joined, its separate copy must be invisible, or it would be
    // drawn twice.
    while (box.m_revealed < text.size())
        box.Update();
    EXPECT_EQ(next->GetAlpha(), 0u);
}

struct SEffectCase {
    const char* name;
    u32 effects;
    // Number of updates from a character's first step to the one in which it joins the shown text,
    // that one included.
    int stepsPerCharacter;
};

class ChatBoxEffectTest : public ChatBoxTest, public testing::WithParamInterface<SEffectCase> {};

TEST_P(ChatBoxEffectTest, EachCharacterTakesItsSteps) {
    Make(GetParam().effects);
    box.SetText(u"ab");
    // Runs one update fewer than needed, so that the next one has to be the update that reveals.
    for (int i = 1; i < GetParam().stepsPerCharacter; ++i)
        box.Update();
    EXPECT_EQ(box.m_revealed, 0u);
    box.Update();
    EXPECT_EQ(box.m_revealed, 1u);
    if (GetParam().effects & CHAT_EFFECT_SCALE_IN) {
        EXPECT_EQ(box.GetNextObject()->GetScalePtr()->x, 0.0f) << "ready for the next character";
    }
    // The second character takes the same number again, so nothing is left over from the first.
    for (int i = 0; i < GetParam().stepsPerCharacter; ++i)
        box.Update();
    EXPECT_EQ(box.m_shown, u"ab");
}

// With both effects the character waits for the slower one, so it takes the 11 steps of the fade
// and not the 10 of the scaling. The last case sets a bit that is neither effect, and a character
// then joins on each update.
INSTANTIATE_TEST_SUITE_P(Effects, ChatBoxEffectTest,
                         testing::Values(SEffectCase{"ScaleIn", CHAT_EFFECT_SCALE_IN, 10},
                                         SEffectCase{"FadeIn", CHAT_EFFECT_FADE_IN, 11},
                                         SEffectCase{"Both", CHAT_EFFECT_SCALE_IN | CHAT_EFFECT_FADE_IN, 11},
                                         SEffectCase{"NeitherBit", 0x1, 1}),
                         [](const testing::TestParamInfo<SEffectCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ChatBoxTest, ALayoutThatStopsEarlyIsFinishedOnlyByItsUser) {
    // Without WrapLines the layout ends after the first character that wrapped.
    Make(0x1, 0, 60);
    const std::u16string text = u"far too long for this box";
    box.SetText(text);
    // The text has 25 characters and each takes one update, so 100 updates would be ample if the
    // layout did not stop.
    for (int i = 0; i < 100; ++i)
        box.Update();
    EXPECT_GT(box.m_revealed, 0u);
    EXPECT_LT(box.m_revealed, text.size());
    EXPECT_FALSE(box.IsFinished());

    // Showing the rest is up to the user of the box, who sets both the count and the shown text.
    // IsFinished then turns true without another update.
    box.m_revealed = u32(text.size());
    box.m_shown = text;
    EXPECT_TRUE(box.IsFinished());
    // The shown text object receives the new text here, so the change needs no Update.
    box.SubmitRender();
    EXPECT_EQ(box.GetShownObject()->GetText(), text) << "the whole text on the next frame";
}

TEST_F(ChatBoxTest, DrawsMidWay) {
    Make(CHAT_EFFECT_SCALE_IN | CHAT_EFFECT_FADE_IN);
    // At 0.2 a character needs five steps, so the 28 updates below show five characters and leave
    // the sixth three steps in.
    box.SetInterval(0.2f);
    box.SetText(u"Well done! Shall we try the next one?");
    for (int i = 0; i < 5 * 5 + 3; ++i) // five characters of five steps, then three into the sixth
        box.Update();
    // Checked before drawing, so that a timing error is reported as such and not as a picture that
    // differs.
    ASSERT_EQ(box.m_shown, u"Well ");
    CMessageManager::GetInstance()->SetFocus(&box);
    EXPECT_TRUE(
        zxtest::MatchesGolden(ui.Draw(kBackground), "tests/engine/dialog/golden/chat_box_mid_way.png"));
}

} // namespace
