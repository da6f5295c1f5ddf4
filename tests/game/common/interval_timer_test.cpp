/*
 * Drives the timer by writing the time straight into the CTime singleton and asking Tick whether
 * an interval has passed. Restart arms the timer, and a due Tick moves next on by one interval
 * from its old value, not from the current time. CTime must exist before a test sets the time, so
 * the fixture creates and destroys it around each one.
 */
#include "game/common/interval_timer.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"

namespace {

class IntervalTimer : public testing::Test {
protected:
    void SetUp() override { OrvEngine::CTime::Create(); }
    void TearDown() override { OrvEngine::CTime::Destroy(); }
    static void At(f32 seconds) { OrvEngine::CTime::GetInstance()->m_currentTime = seconds; }

    SIntervalTimer timer;
};

TEST_F(IntervalTimer, AFreshTimerNeverTicks) {
    timer.interval = 1.0f;
    At(100.0f);
    EXPECT_FALSE(timer.Tick());
}

TEST_F(IntervalTimer, TicksOncePerIntervalAfterARestart) {
    timer.interval = 5.0f;
    At(10.0f);
    timer.Restart();
    EXPECT_TRUE(timer.active);
    EXPECT_EQ(timer.start, 10.0f);
    EXPECT_EQ(timer.next, 15.0f);
    At(14.9f);
    EXPECT_FALSE(timer.Tick());
    At(15.0f);
    EXPECT_TRUE(timer.Tick());
    EXPECT_FALSE(timer.Tick());
    At(20.0f);
    EXPECT_TRUE(timer.Tick());
    EXPECT_EQ(timer.next, 25.0f);
}

TEST_F(IntervalTimer, CatchesUpOneIntervalPerTestAfterAPause) {
    timer.interval = 5.0f;
    At(10.0f);
    timer.Restart();
    At(31.0f); // four intervals late
    int ticks = 0;
    while (timer.Tick())
        ++ticks;
    // The timer was due at 15, 20, 25 and 30, so four calls tick and the fifth finds next at 35.
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(timer.next, 35.0f);
}

TEST_F(IntervalTimer, AClockThatWentBackTicksAtOnce) {
    timer.interval = 5.0f;
    At(10.0f);
    timer.Restart();
    At(12.0f);
    EXPECT_FALSE(timer.Tick());
    // 11 is below the 12 seen by the previous call, so Tick fires although next is 15.
    At(11.0f);
    EXPECT_TRUE(timer.Tick());
    EXPECT_EQ(timer.next, 20.0f);
    EXPECT_EQ(timer.last, 11.0f);
    EXPECT_FALSE(timer.Tick());
}

} // namespace
