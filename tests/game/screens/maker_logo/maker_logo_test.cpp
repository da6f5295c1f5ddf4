// The maker logo screen stepped with the clock's time set by hand: fades, holds, the white pause,
// and the skip on a new key or a left press.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "game/screens/maker_logo/dialog_maker_logo.h"
#include "game/screens/maker_logo/fade_man.h"
#include "tests/game/support/shell_fixture.h"

namespace {

using tq::MakerLogo::Dialog::CDialogMakerLogo;
using tq::MakerLogo::Dialog::CFadeMan;

class MakerLogo : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(shell.Ready());
        clock = OrvEngine::CTime::GetInstance();
        // Set before the screen is built, because the hold is counted from then: the first logo
        // starts to fade out at 103.
        clock->m_currentTime = 100.0f;
        screen = std::make_unique<CDialogMakerLogo>(&recorder);
    }

    // One update at the clock's time moved on by one 60 Hz step.
    void Update() {
        clock->m_currentTime += 1.0f / 60.0f;
        // The keyboard is updated before the screen, so a key passed to OnKey counts as newly
        // pressed in the very update that follows.
        OrvEngine::CInputSystem::GetInstance()->GetKeyboard()->Update();
        screen->Update();
    }

    shelltest::ShellFixture shell;
    OrvEngine::CTime* clock = nullptr;
    shelltest::ResultRecorder<tq::MakerLogo::Dialog::SParam, tq::MakerLogo::Dialog::SResult> recorder;
    std::unique_ptr<CDialogMakerLogo> screen;
};

TEST_F(MakerLogo, FadesInWithTruncatedAlphaAndEndsAtThe61stStep) {
    CFadeMan* logo = screen->GetLogo();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->GetAlpha(), 0u);
    EXPECT_EQ(logo->GetWidth(), 640.0f);
    Update();
    // The alpha grows by 255 / 60 = 4.25 a step and is cut to a whole number for display.
    EXPECT_EQ(logo->GetAlpha(), 4u);
    Update();
    EXPECT_EQ(logo->GetAlpha(), 8u); // 8.5
    for (int step = 3; step <= 60; ++step)
        Update();
    EXPECT_EQ(logo->m_fadeState, CFadeMan::kFadingIn) << "255 itself is not above 255";
    // Exact equality holds because 4.25 has no rounding error in binary: 60 steps add up to
    // exactly 255. The 61st passes it, which ends the fade.
    EXPECT_EQ(logo->m_alpha, 255.0f);
    Update();
    EXPECT_EQ(logo->m_fadeState, CFadeMan::kShown);
    EXPECT_TRUE(recorder.results.empty());
}

TEST_F(MakerLogo, TimelineOfBothLogosThenTheResultOnEveryUpdate) {
    // Held until 3 s after the screen was built, then a fade of 61 steps.
    int steps = 0;
    while (screen->GetLogo()->m_fadeState != CFadeMan::kFadingOut && steps < 1000) {
        Update();
        ++steps;
    }
    EXPECT_GE(clock->m_currentTime, 103.0f);
    // Together with the check above, this pins the start of the fade to the first update at or
    // after 103: one step earlier the clock was still below it.
    EXPECT_LT(clock->m_currentTime - 1.0f / 60.0f, 103.0f);
    while (screen->GetStage() == CDialogMakerLogo::kFirstLogo && steps < 1000) {
        Update();
        ++steps;
    }
    EXPECT_EQ(screen->GetLogo(), nullptr) << "white during the pause";
    const f32 pauseStart = clock->m_currentTime;
    while (screen->GetStage() == CDialogMakerLogo::kPause && steps < 1000) {
        Update();
        ++steps;
    }
    // The end of the pause is noticed at an update, so it may come up to one step late; the extra
    // 0.001 covers rounding in the clock's sums.
    EXPECT_NEAR(clock->m_currentTime - pauseStart, 0.5f, 1.0f / 60.0f + 1e-3f);
    CFadeMan* second = screen->GetLogo();
    ASSERT_NE(second, nullptr);
    f32 x = 0.0f, y = 0.0f;
    second->GetPosition(&x, &y);
    // A width of 360 from x 140 puts the middle at 320, the centre of the 640 wide screen.
    EXPECT_EQ(x, 140.0f);
    EXPECT_EQ(y, 228.0f);
    EXPECT_EQ(second->GetWidth(), 360.0f);
    while (recorder.results.empty() && steps < 2000) {
        Update();
        ++steps;
    }
    // The pointer taken after the pause is still good here: the screen keeps the second logo after
    // it has faded out, and goes on posting at each update.
    EXPECT_EQ(second->m_fadeState, CFadeMan::kFadedOut);
    Update();
    EXPECT_EQ(recorder.results.size(), 2u);
}

TEST_F(MakerLogo, NewKeyOrLeftPressSkipsButAKeyHeldFromBeforeDoesNot) {
    OrvEngine::CKeyboard* keyboard = OrvEngine::CInputSystem::GetInstance()->GetKeyboard();
    // The key is not released in this test, so it counts as held in the later updates and for the
    // second screen.
    keyboard->OnKey('A', true);
    Update(); // went down now: a skip
    EXPECT_EQ(recorder.results.size(), 1u);

    recorder.results.clear();
    Update(); // still held: nothing
    // A new screen has no memory of the key, so this shows that the skip depends on the key going
    // down and not on its being down.
    screen = std::make_unique<CDialogMakerLogo>(&recorder);
    Update();
    EXPECT_TRUE(recorder.results.empty());

    // The press posts its result at once, with no update in between.
    EXPECT_TRUE(screen->OnLButtonDown(0, 0));
    EXPECT_EQ(recorder.results.size(), 1u);
}

TEST_F(MakerLogo, WithoutAResultInterfaceItRunsToItsEndAndPostsNothing) {
    screen = std::make_unique<CDialogMakerLogo>(nullptr);
    // 900 steps are 15 seconds of clock time, enough for both logos and the pause.
    for (int step = 0; step < 900; ++step)
        Update();
    EXPECT_EQ(screen->GetStage(), CDialogMakerLogo::kSecondLogo);
    EXPECT_EQ(screen->GetLogo()->m_fadeState, CFadeMan::kFadedOut);
    // The press is still taken as handled although there is nobody to post to.
    EXPECT_TRUE(screen->OnLButtonDown(0, 0));
}

} // namespace
