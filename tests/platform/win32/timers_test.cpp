/*
 * Checks the performance counter and the millisecond clock against a time that the tests freeze
 * and advance by hand, in nanoseconds. The frozen time and the failure switch outlive a test, so
 * the fixture resets both. The last test uses the running clock instead.
 */
#include <gtest/gtest.h>

#include "platform/win32/win32.h"

namespace {

class FrozenClock : public testing::Test {
protected:
    void TearDown() override {
        win32::UnfreezeClock();
        win32::SetPerformanceCounterFails(false);
    }
};

TEST_F(FrozenClock, CounterIsInNanoseconds) {
    LARGE_INTEGER frequency{}, counter{};
    ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
    EXPECT_EQ(frequency.QuadPart, 1'000'000'000);
    win32::FreezeClock(5'000'000'000);
    win32::AdvanceClock(1'500'000);
    ASSERT_TRUE(QueryPerformanceCounter(&counter));
    EXPECT_EQ(counter.QuadPart, 5'001'500'000);
    // 5,001,500,000 ns is 5001.5 ms, and the fraction is dropped.
    EXPECT_EQ(timeGetTime(), 5001u);
}

TEST_F(FrozenClock, MillisecondsWrapAt32Bits) {
    // Starts 2 ms before the 32-bit wrap. Five milliseconds later the count is 2^32 + 3, which
    // leaves 3, yet the unsigned difference is still 5.
    win32::FreezeClock((int64_t(1) << 32) * 1'000'000 - 2'000'000);
    EXPECT_EQ(timeGetTime(), 0xFFFFFFFEu);
    win32::AdvanceClock(5'000'000);
    EXPECT_EQ(timeGetTime(), 3u);
    EXPECT_EQ(DWORD(timeGetTime() - 0xFFFFFFFEu), 5u);
}

TEST_F(FrozenClock, CounterCanBeMadeToFail) {
    LARGE_INTEGER value{};
    win32::SetPerformanceCounterFails(true);
    EXPECT_FALSE(QueryPerformanceFrequency(&value));
    EXPECT_FALSE(QueryPerformanceCounter(&value));
    win32::SetPerformanceCounterFails(false);
    EXPECT_TRUE(QueryPerformanceCounter(&value));
    EXPECT_FALSE(QueryPerformanceCounter(nullptr));
}

TEST(RealClock, NeverGoesBack) {
    LARGE_INTEGER a{}, b{};
    QueryPerformanceCounter(&a);
    Sleep(2);
    QueryPerformanceCounter(&b);
    EXPECT_GE(b.QuadPart - a.QuadPart, 2'000'000);
}

} // namespace
