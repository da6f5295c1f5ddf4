// The closing screen's two buttons, clicked through the message manager.
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/message_manager.h"
#include "game/core/shell.h"
#include "game/screens/closing/dialog_trial_introduction.h"
#include "tests/game/support/shell_fixture.h"

namespace {

using tq::TrialIntroduction::Dialog::CDialogTrialIntroduction;

// The shell is declared first and so destroyed last. The recorder is declared before the screen
// because the screen is handed its address.
class Closing : public testing::Test {
protected:
    void SetUp() override {
        // A failed assertion leaves SetUp at once and gtest skips the test body, so the buttons
        // are not clicked without an archive or fonts.
        ASSERT_TRUE(shell.Ready());
        screen = std::make_unique<CDialogTrialIntroduction>(&recorder);
        OrvEngine::CMessageManager::GetInstance()->SetFocus(screen.get());
    }
    void TearDown() override {
        // The manager was given a bare pointer to the screen, so the root is taken out before the
        // screen is freed.
        OrvEngine::CMessageManager::GetInstance()->RemoveRoot(screen.get());
        screen.reset();
    }

    shelltest::ShellFixture shell;
    shelltest::ResultRecorder<tq::TrialIntroduction::Dialog::SParam, tq::TrialIntroduction::Dialog::SResult>
        recorder;
    std::unique_ptr<CDialogTrialIntroduction> screen;
};

TEST_F(Closing, WebPageButtonQueuesThePageOncePerClickAndTheScreenStays) {
    std::vector<std::u16string>& queue = tq::CShell::GetInstance()->GetOpenQueue();
    shell.Click(320, 316);
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0], tq::kProductWebPage);
    // Searching backwards from position 0 can match at the very start alone, so this tests a
    // prefix without scanning the whole address.
    EXPECT_EQ(queue[0].rfind(u"https://", 0), 0u);
    shell.Click(320, 316);
    EXPECT_EQ(queue.size(), 2u);
    EXPECT_TRUE(recorder.results.empty());
    queue.clear();
}

TEST_F(Closing, BackButtonPostsTheTitleOncePerClick) {
    shell.Click(320, 425);
    ASSERT_EQ(recorder.results.size(), 1u);
    EXPECT_EQ(recorder.results[0].nextScene, 4);
    EXPECT_TRUE(tq::CShell::GetInstance()->GetOpenQueue().empty());
    shell.Click(320, 425);
    EXPECT_EQ(recorder.results.size(), 2u);
}

} // namespace
