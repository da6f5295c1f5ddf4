/*
 * Checks a key table that keeps two facts for a key: whether it is down now (the high bit) and
 * whether it was pressed since the last query (the low bit). OnKey sets both on a press, Query
 * returns them and clears the low one, and ReleaseAll clears only the down state. The last test
 * goes through the state that ReportKeyState and GetAsyncKeyState share.
 */
#include "platform/win32/key_state.h"

#include <gtest/gtest.h>

#include "platform/win32/win32.h"

namespace {

// As a SHORT this is -32768. OR-ing in 1 promotes to int, hence the casts back to SHORT below.
constexpr SHORT kDown = SHORT(0x8000);

TEST(KeyStateLatch, PressAndReleaseBetweenQueriesIsReportedOnce) {
    win32::KeyStateLatch keys;
    keys.OnKey(VK_LSHIFT, true);
    keys.OnKey(VK_LSHIFT, false);
    EXPECT_EQ(keys.Query(VK_LSHIFT), 1);
    EXPECT_EQ(keys.Query(VK_LSHIFT), 0);
}

TEST(KeyStateLatch, HeldKeyStaysDownAfterTheLatchIsRead) {
    win32::KeyStateLatch keys;
    keys.OnKey(VK_RMENU, true);
    EXPECT_EQ(keys.Query(VK_RMENU), SHORT(kDown | 1));
    EXPECT_EQ(keys.Query(VK_RMENU), kDown);
    keys.OnKey(VK_RMENU, true); // auto-repeat
    EXPECT_EQ(keys.Query(VK_RMENU), SHORT(kDown | 1));
    keys.OnKey(VK_RMENU, false);
    EXPECT_EQ(keys.Query(VK_RMENU), 0);
}

TEST(KeyStateLatch, GenericModifiersAnswerForEitherSide) {
    win32::KeyStateLatch keys;
    keys.OnKey(VK_RSHIFT, true);
    keys.OnKey(VK_LCONTROL, true);
    keys.OnKey(VK_LCONTROL, false);
    EXPECT_EQ(keys.Query(VK_SHIFT), SHORT(kDown | 1));
    EXPECT_EQ(keys.Query(VK_CONTROL), 1);
    EXPECT_EQ(keys.Query(VK_MENU), 0);
    EXPECT_EQ(keys.Query(VK_LSHIFT), 0);
    EXPECT_EQ(keys.Query(VK_RSHIFT), kDown); // the generic query took the latch
}

TEST(KeyStateLatch, ReleaseAllKeepsTheLatches) {
    win32::KeyStateLatch keys;
    keys.OnKey('A', true);
    keys.ReleaseAll();
    EXPECT_EQ(keys.Query('A'), 1);
    EXPECT_EQ(keys.Query('A'), 0);
}

TEST(KeyStateLatch, CodesOutsideTheTableAreNeverDown) {
    win32::KeyStateLatch keys;
    // The low byte of 0x1FF is 0xFF, so the query for 0xFF below would catch a code cut to eight
    // bits.
    keys.OnKey(0x1FF, true);
    EXPECT_EQ(keys.Query(0x1FF), 0);
    EXPECT_EQ(keys.Query(-1), 0);
    EXPECT_EQ(keys.Query(0xFF), 0);
}

TEST(GetAsyncKeyState, ReadsWhatTheFrameworkReports) {
    win32::ReportKeyState(VK_LMENU, true);
    win32::ReportKeyState(VK_LMENU, false);
    EXPECT_NE(GetAsyncKeyState(VK_LMENU), 0);
    EXPECT_EQ(GetAsyncKeyState(VK_LMENU), 0);
}

} // namespace
