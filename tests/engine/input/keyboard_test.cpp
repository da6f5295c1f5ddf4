/*
 * Drives a keyboard through its two sources, key events queued with OnKey and modifier states
 * polled from the platform layer, and checks what each Update makes visible. Queued events form
 * batches and one Update applies one batch, so quick taps spread over several steps. The
 * platform's key state outlives a single test, which is why the fixture clears it before and
 * after.
 */
#include "engine/input/keyboard.h"

#include <gtest/gtest.h>

#include "platform/win32/win32.h"

namespace OrvEngine {
namespace {

constexpr u8 kA = 'A';
constexpr u8 kB = 'B';
constexpr u8 kLeftShift = 0xA0;
constexpr u8 kLeftCtrl = 0xA2;

class CKeyboardTest : public testing::Test {
protected:
    void SetUp() override { Settle(); }
    void TearDown() override { Settle(); }

    // No modifier down and no latch left from an earlier test.
    static void Settle() {
        // Releasing the keys still leaves the pressed-since-last-asked bit of GetAsyncKeyState
        // set. Asking once for each modifier clears it.
        win32::ReleaseAllKeys();
        for (int code = 0xA0; code <= 0xA5; ++code)
            GetAsyncKeyState(code);
    }

    // Runs a step and returns which of the keys are down.
    std::vector<bool> Step(std::initializer_list<u8> keys) {
        keyboard.Update();
        std::vector<bool> down;
        for (const u8 key : keys)
            down.push_back(keyboard.GetCurrent()[key] != 0);
        return down;
    }

    CKeyboard keyboard;
};

TEST_F(CKeyboardTest, AKeyThatChangesAgainStartsTheNextStepsBatch) {
    keyboard.OnKey(kA, true);
    keyboard.OnKey(kA, false);
    // A down opens the first batch, and A up would change A twice there, so it opens a second. B
    // down joins that last batch, and A's release and B's press appear together.
    keyboard.OnKey(kB, true);
    EXPECT_EQ(Step({kA, kB}), (std::vector<bool>{true, false}));
    EXPECT_TRUE(keyboard.IsPressed(kA));
    EXPECT_EQ(Step({kA, kB}), (std::vector<bool>{false, true}));
    EXPECT_TRUE(keyboard.IsPressed(kB));
    EXPECT_FALSE(keyboard.IsPressed(kA));
}

TEST_F(CKeyboardTest, ARepeatedDownInTheLastBatchIsDropped) {
    keyboard.OnKey(kA, true);
    // Were this repeat to open a batch of its own, the release would slip to the third step and A
    // would still be down in the second.
    keyboard.OnKey(kA, true);
    keyboard.OnKey(kA, false);
    EXPECT_EQ(Step({kA}), std::vector<bool>{true});
    EXPECT_EQ(Step({kA}), std::vector<bool>{false});
}

TEST_F(CKeyboardTest, HoldingAKeyGivesOneEdgeAndRepeatsChangeNothing) {
    keyboard.OnKey(kA, true);
    Step({});
    EXPECT_TRUE(keyboard.IsPressed(kA));
    keyboard.OnKey(kA, true); // an auto-repeat with an empty queue: a batch that changes nothing
    Step({});
    EXPECT_FALSE(keyboard.IsPressed(kA));
    EXPECT_EQ(Step({kA}), std::vector<bool>{true});
    EXPECT_FALSE(keyboard.IsPressed(kA));
}

TEST_F(CKeyboardTest, ModifiersArePolledAndATapBetweenStepsCounts) {
    win32::ReportKeyState(kLeftShift, true);
    // The key is up again before the poll, so it is the latched press that makes the first step
    // see it.
    win32::ReportKeyState(kLeftShift, false);
    EXPECT_EQ(Step({kLeftShift}), std::vector<bool>{true});
    EXPECT_TRUE(keyboard.IsPressed(kLeftShift));
    EXPECT_EQ(Step({kLeftShift}), std::vector<bool>{false});

    win32::ReportKeyState(kLeftShift, true);
    EXPECT_EQ(Step({kLeftShift}), std::vector<bool>{true});
    EXPECT_EQ(Step({kLeftShift}), std::vector<bool>{true});
    EXPECT_FALSE(keyboard.IsPressed(kLeftShift));
}

// The six side-specific modifiers 0xA0 to 0xA5 are polled; the code after them is not.
TEST_F(CKeyboardTest, OnlyTheSixModifierCodesArePolled) {
    // The range takes in one code on either side of the six, to catch a poll that starts too early
    // or ends too late.
    for (u8 code = 0x9F; code <= 0xA6; ++code)
        win32::ReportKeyState(code, true);
    EXPECT_EQ(Step({0x9F, 0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6}),
              (std::vector<bool>{false, true, true, true, true, true, true, false}));
    for (u8 code = 0x9F; code <= 0xA6; ++code)
        win32::ReportKeyState(code, false);
}

TEST_F(CKeyboardTest, AQueuedModifierOverridesThePolledValueForItsStep) {
    // OnKey leaves the platform's state alone, so the poll keeps reporting this key as up.
    keyboard.OnKey(kLeftCtrl, true);
    EXPECT_EQ(Step({kLeftCtrl}), std::vector<bool>{true});
    EXPECT_EQ(Step({kLeftCtrl}), std::vector<bool>{false}); // the poll says up again
}

} // namespace
} // namespace OrvEngine
