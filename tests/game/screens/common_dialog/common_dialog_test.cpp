// The confirmation box and the overlay fade of the common dialog.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/time.h"
#include "engine/input/message_manager.h"
#include "game/common/common_button_yes_no.h"
#include "game/common/common_static_msg.h"
#include "game/common/static_picture.h"
#include "game/screens/common_dialog/common_dialog.h"
#include "tests/game/support/shell_fixture.h"

namespace {

// Gives the confirmation hook a visible effect: each run adds one to the counter, so a test can
// tell that the box closed from that the hook ran.
class CountingDialog : public tq::CCommonDialog {
public:
    CountingDialog() { Create(u"Test", 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFF, 0); }
    void OnConfirmYes() override { ++yes; }
    int yes = 0;
};

class CommonDialog : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(shell.Ready());
        OrvEngine::CMessageManager::GetInstance()->SetFocus(&dialog);
    }
    void TearDown() override { OrvEngine::CMessageManager::GetInstance()->RemoveRoot(&dialog); }

    // A dialog with no child list counts as 0, the same as one with an empty list, so a test need
    // not care which of the two a closed box leaves.
    int Children() { return dialog.GetChildren() ? dialog.GetChildren()->GetCount() : 0; }

    shelltest::ShellFixture shell;
    CountingDialog dialog;
};

TEST_F(CommonDialog, OpenBuildsOnlyTheMissingParts) {
    EXPECT_TRUE(dialog.OpenConfirm());
    // The four are the overlay, the message bar and the two buttons. Opening again below must
    // return true and leave the count at 4.
    EXPECT_EQ(Children(), 4);
    EXPECT_EQ(dialog.GetOverlay()->GetAlpha(), 128u);
    EXPECT_EQ(dialog.GetMessageBar()->m_message, u"Are you sure ?");
    EXPECT_EQ(dialog.GetButton(0)->GetKind(), 0);
    EXPECT_EQ(dialog.GetButton(1)->GetKind(), 1);
    EXPECT_TRUE(dialog.OpenConfirm());
    EXPECT_EQ(Children(), 4);
}

TEST_F(CommonDialog, NoClosesTheBoxAndYesAlsoRunsTheHook) {
    // The art has no red button, so it has no size to click: its click is delivered directly.
    dialog.OpenConfirm();
    // Button 1 is No. The checks come after one more step, so the parts need not vanish inside the
    // click handler itself.
    EXPECT_TRUE(dialog.GetButton(1)->OnButtonClicked());
    shell.Step();
    EXPECT_EQ(dialog.GetOverlay(), nullptr);
    EXPECT_EQ(Children(), 0);
    EXPECT_EQ(dialog.yes, 0);

    dialog.OpenConfirm();
    EXPECT_TRUE(dialog.GetButton(0)->OnButtonClicked());
    shell.Step();
    EXPECT_EQ(Children(), 0);
    EXPECT_EQ(dialog.yes, 1);

    // Even on a closed box.
    EXPECT_TRUE(dialog.CloseConfirm(0));
    // The argument is the kind of the button, 0 for Yes, so the hook runs a second time although
    // there are no parts left to remove.
    EXPECT_EQ(dialog.yes, 2);
}

TEST_F(CommonDialog, OverlayTakesClicksMeantForWhatLiesBehind) {
    // A plain child that counts its presses; it covers the corner from (0, 0) to (100, 100), so
    // the clicks at (40, 40) land on it as long as nothing lies above.
    struct Behind : OrvEngine::CDialog {
        Behind() {
            Create(u"Behind", 0.0f, 0.0f, 100.0f, 100.0f, 0xFFFFFFFF,
                   OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
        }
        bool OnLButtonDown(u32, u32) override {
            ++presses;
            return true;
        }
        int presses = 0;
    };
    auto* behind = new Behind;
    // Added before the box opens, so the overlay comes later in the child list and lies over it.
    dialog.AddChild(behind);
    shell.Click(40, 40);
    EXPECT_EQ(behind->presses, 1);
    dialog.OpenConfirm();
    shell.Click(40, 40);
    EXPECT_EQ(behind->presses, 1) << "the overlay took the press";
    // Five is this extra child plus the four parts of the box.
    EXPECT_EQ(Children(), 5) << "a click outside the buttons leaves the box open";
    EXPECT_EQ(dialog.yes, 0);
}

TEST_F(CommonDialog, FadesStepBy4AndEnd) {
    dialog.OpenOverlay();
    dialog.m_fadeState = tq::CCommonDialog::kFadeIn;
    dialog.m_fadeAlpha = 232;
    std::vector<int> alphas;
    // StepFade returns false on the step that ends the fade, so the last value is pushed after the
    // loop. From 232 the steps give 236 and 240, and the third goes straight to 255 instead of
    // 244.
    while (dialog.StepFade())
        alphas.push_back(dialog.m_fadeAlpha);
    alphas.push_back(dialog.m_fadeAlpha);
    EXPECT_EQ(alphas, (std::vector<int>{236, 240, 255}));
    EXPECT_EQ(dialog.GetOverlay()->GetAlpha(), 255u);

    dialog.m_fadeState = tq::CCommonDialog::kFadeOut;
    dialog.m_fadeAlpha = 24;
    alphas.clear();
    // The same at the lower end: 24 goes to 20 and 16, and the third step drops to 0 instead of
    // 12.
    while (dialog.StepFade())
        alphas.push_back(dialog.m_fadeAlpha);
    alphas.push_back(dialog.m_fadeAlpha);
    EXPECT_EQ(alphas, (std::vector<int>{20, 16, 0}));
    // Reaching the last value does not remove the overlay; this call does, and sets the state back
    // to idle.
    dialog.OnFadeEnd();
    EXPECT_EQ(dialog.GetOverlay(), nullptr);
    EXPECT_EQ(dialog.m_fadeState, tq::CCommonDialog::kFadeIdle);
}

TEST_F(CommonDialog, FadeStepsOnlyOnTimerTicks) {
    OrvEngine::CTime* clock = OrvEngine::CTime::GetInstance();
    dialog.OpenOverlay();
    dialog.m_fadeState = tq::CCommonDialog::kFadeOut;
    dialog.m_fadeAlpha = 100;
    // Starts the interval at the clock's present time, so the first Update finds no time gone by
    // and leaves the alpha at 100.
    dialog.GetFadeTimer().Restart();
    dialog.Update();
    EXPECT_EQ(dialog.m_fadeAlpha, 100);
    // Far more than one interval passes here, yet a single Update takes a single step, from 100 to
    // 96: missed ticks are not made up.
    clock->m_currentTime += 5.0f;
    dialog.Update();
    EXPECT_EQ(dialog.m_fadeAlpha, 96);
    dialog.Update();
    EXPECT_EQ(dialog.m_fadeAlpha, 96) << "the restart puts the next step an interval later";
}

} // namespace
