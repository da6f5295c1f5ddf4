// The title screen as a root dialog, clicked through the message manager.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/message_manager.h"
#include "engine/text/render_font.h"
#include "engine/text/sprite_font.h"
#include "game/core/language_index.h"
#include "game/core/text.h"
#include "game/minigame_scene/help_page.h"
#include "game/screens/title/button_regist.h"
#include "game/screens/title/button_rule.h"
#include "game/screens/title/dialog_trial_demo_title.h"
#include "game/screens/title/my_static_game_info.h"
#include "tests/game/support/shell_fixture.h"

namespace {

using tq::TrialDemoTitle::Dialog::CDialogTrialDemoTitle;
using Result = tq::TrialDemoTitle::Dialog::SResult;

// A point on the start button, in screen coordinates.
constexpr i32 kStartX = 330;
constexpr i32 kStartY = 426;

i32 LanguageButtonX(int index) {
    // The buttons start at x 50 and stand 110 apart; 52 more moves the point inside. Button 4
    // gives 50 + 440 + 52 = 542.
    return 50 + 110 * index + 52;
}
// 19 pixels below the buttons' top edge at 324.
constexpr i32 kLanguageButtonY = 343;

class Title : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(shell.Ready());
        screen = std::make_unique<CDialogTrialDemoTitle>(&recorder);
        OrvEngine::CMessageManager::GetInstance()->SetFocus(screen.get());
    }
    void TearDown() override {
        OrvEngine::CMessageManager::GetInstance()->RemoveRoot(screen.get());
        screen.reset();
    }

    // One button in the wrong state is enough for false, so a mixture of enabled and dimmed
    // buttons fails for either argument.
    bool RuleButtonsEnabled(bool enabled) const {
        for (int index = 0; index < kLanguageCount; ++index)
            if (screen->GetInformationPanel()->GetRuleButton(index)->m_enabled != (enabled ? 1 : 0))
                return false;
        return true;
    }

    shelltest::ShellFixture shell;
    shelltest::ResultRecorder<tq::TrialDemoTitle::Dialog::SParam, Result> recorder;
    std::unique_ptr<CDialogTrialDemoTitle> screen;
};

TEST_F(Title, WaitsWithTheLanguageButtonsEnabled) {
    EXPECT_EQ(screen->GetStartState(), CDialogTrialDemoTitle::kWaiting);
    EXPECT_EQ(screen->GetSelectedGame(), 25);
    EXPECT_TRUE(RuleButtonsEnabled(true));
    for (int index = 0; index < kLanguageCount; ++index) {
        f32 x = 0.0f, y = 0.0f;
        screen->GetInformationPanel()->GetRuleButton(index)->GetPosition(&x, &y);
        EXPECT_EQ(x, 50.0f + 110.0f * f32(index));
        EXPECT_EQ(y, 324.0f);
    }
    // Steps without a press must not post anything; the screen waits for the start button.
    for (int step = 0; step < 5; ++step)
        shell.Step();
    EXPECT_TRUE(recorder.results.empty());
}

TEST_F(Title, LanguageButtonOpensTheRulesPageWhichCoversTheTitleUntilItCloses) {
    shell.Click(LanguageButtonX(1), kLanguageButtonY);
    EXPECT_EQ(LanguageIndex, 1);
    OrvEngine::CDialog* page = screen->GetRulesPage();
    ASSERT_NE(page, nullptr);
    auto* children = screen->GetChildren();
    // The last child lies on top and gets clicks first, so the page has to be at the end of the
    // list to cover the title.
    EXPECT_EQ(children->GetAt(children->GetCount() - 1), page) << "on top of everything else";

    // Without the page, these clicks would set the language to 4 and start the exercise, so both
    // checks below would fail.
    shell.Click(LanguageButtonX(4), kLanguageButtonY);
    shell.Click(kStartX, kStartY);
    EXPECT_EQ(LanguageIndex, 1) << "the page takes the clicks";
    EXPECT_EQ(screen->GetStartState(), CDialogTrialDemoTitle::kWaiting);

    // What its OK button does: the page leaves the title, which forgets it.
    screen->RemoveChild(page);
    // The page is detached before it closes, and the title drops its own pointer by the next step.
    // The local pointer is not used after this; the second page is fetched anew.
    page->Close();
    shell.Step();
    EXPECT_EQ(screen->GetRulesPage(), nullptr);
    shell.Click(LanguageButtonX(4), kLanguageButtonY);
    EXPECT_EQ(LanguageIndex, 4);
    ASSERT_NE(screen->GetRulesPage(), nullptr);
    page = screen->GetRulesPage();
    screen->RemoveChild(page);
    page->Close();
    shell.Step();

    shell.Click(kStartX, kStartY);
    // The language was 4 after the second page, so 0 can only come from the start click.
    EXPECT_EQ(LanguageIndex, 0) << "the exercise runs in English";
}

// The language is set before the page is built: each button's page is in its own language.
TEST_F(Title, EachLanguageButtonOpensTheRulesPageInItsLanguage) {
    std::u16string english;
    for (int index = 0; index < kLanguageCount; ++index) {
        shell.Click(LanguageButtonX(index), kLanguageButtonY);
        ASSERT_EQ(LanguageIndex, index);
        OrvEngine::CDialog* page = screen->GetRulesPage();
        ASSERT_NE(page, nullptr);
        // Child 1 of the page is the help page, and its object 1 is the first line of text. The
        // casts give null if that order changes, and the assertions then stop the test.
        auto* help = dynamic_cast<tq::MiniGame::Dialog::HelpPage::CHelpPage*>(page->GetChildren()->GetAt(1));
        ASSERT_NE(help, nullptr);
        auto* firstLine = dynamic_cast<OrvEngine::CSpriteFont*>(help->GetObjects().GetAt(1));
        ASSERT_NE(firstLine, nullptr);
        const std::u16string& wanted = tq::CText::GetInstance()->GetText(205);
        // Text 205 is looked up after the click, so it is in the language the button has just set.
        EXPECT_EQ(firstLine->GetText()->GetText(), wanted) << "language " << index;
        if (index == 0)
            english = wanted;
        else
            EXPECT_NE(wanted, english) << "language " << index;
        screen->RemoveChild(page);
        page->Close();
        shell.Step();
    }
}

TEST_F(Title, StartDimsTheLanguageButtonsAndPostsOnEveryUpdate) {
    shell.Click(kStartX, kStartY);
    EXPECT_EQ(screen->GetStartState(), CDialogTrialDemoTitle::kStarted);
    EXPECT_TRUE(RuleButtonsEnabled(false));
    // A click is two steps, which may already have posted results, so the count is taken here and
    // the next two steps must add exactly two.
    const size_t afterClick = recorder.results.size();
    shell.Step();
    shell.Step();
    ASSERT_EQ(recorder.results.size(), afterClick + 2);
    const Result& result = recorder.results.back();
    EXPECT_EQ(result.selectedGame, 25);
    EXPECT_EQ(result.gameIds[0], 37);
    EXPECT_EQ(result.gameIds[1], 37);
    EXPECT_EQ(result.gameIds[2], 37);

    // Dimmed language buttons take no click; another start click only resets the language.
    LanguageIndex = 3;
    // The language was set to 3 by hand so that each outcome differs: 2 would mean the dimmed
    // button took the click, and 0 is what the start button sets.
    shell.Click(LanguageButtonX(2), kLanguageButtonY);
    EXPECT_EQ(LanguageIndex, 3);
    shell.Click(kStartX, kStartY);
    EXPECT_EQ(LanguageIndex, 0);
    EXPECT_EQ(screen->GetStartState(), CDialogTrialDemoTitle::kStarted);
}

TEST_F(Title, ConfirmedYesPostsMinusTwo) {
    // The hook is called directly and posts without a step, with -2 where a start would give the
    // selected game, such as 25.
    screen->OnConfirmYes();
    ASSERT_EQ(recorder.results.size(), 1u);
    EXPECT_EQ(recorder.results[0].selectedGame, -2);
}

} // namespace
