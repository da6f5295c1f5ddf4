/*
 * Drives CTime with a fake source and checks how readings become frame time, due updates and
 * backlog. The clock keeps using the source it was built with, so a test changes the fake's fields
 * and calls Tick to let time pass. Construction already ticks twice, which sets the first
 * readings.
 */
#include "engine/core/time.h"

#include <gtest/gtest.h>

namespace OrvEngine {
namespace {

// A hand-driven clock: tests move the counter and the millisecond timer themselves.
struct FakeSource : CTime::ISource {
    BOOL QueryPerformanceFrequency(LARGE_INTEGER* f) override {
        f->QuadPart = frequency;
        return counterWorks;
    }
    BOOL QueryPerformanceCounter(LARGE_INTEGER* c) override {
        c->QuadPart = counter;
        // Advances after the value is handed out, so the first reading is the starting value.
        counter += advancePerRead;
        return counterWorks;
    }
    DWORD timeGetTime() override { return milliseconds; }

    bool counterWorks = true;
    i64 frequency = 1'000'000;
    i64 counter = 1'000;
    i64 advancePerRead = 0;
    DWORD milliseconds = 1;
};

constexpr f32 kStep = 1.0f / 60.0f;

// The readings are 1,000 and 6,000. The first has no predecessor and counts as zero, and the
// second gives 5,000 counts at 1 MHz, or 0.005 s.
TEST(CTime, ConstructionTicksTwiceAndTheFirstTickMeasuresNothing) {
    FakeSource source;
    source.advancePerRead = 5'000; // 5 ms between readings
    CTime clock(source);
    EXPECT_EQ(clock.m_tickCount, 2u);
    EXPECT_EQ(clock.m_frameDelta, 0.005f);
    EXPECT_EQ(clock.m_currentTime, 0.005f);
}

// One second is sixty steps, yet the late tick takes one and leaves just two in the backlog. The
// next two quick ticks use those up, and the third has about 30 us, too little for a step.
TEST(CTime, AOneSecondStallYieldsExactlyThreeDueTicksWhenTheNextPassesAreQuick) {
    FakeSource source;
    CTime clock(source);
    clock.m_fixedStep = true;

    source.counter += 1'000'000;
    clock.Tick();
    EXPECT_TRUE(clock.m_updateDue);
    EXPECT_EQ(clock.m_backlog, 2.0f * kStep);

    std::vector<bool> due;
    for (int i = 0; i < 3; ++i) {
        source.counter += 10; // 10 us
        clock.Tick();
        due.push_back(clock.m_updateDue);
    }
    EXPECT_EQ(due, (std::vector<bool>{true, true, false}));
}

// The comparison with the step has to include equality, or this tick would be put off.
TEST(CTime, ADeltaOfExactlyOneStepIsDue) {
    FakeSource source;
    source.frequency = 60; // one count is exactly one step
    CTime clock(source);
    clock.m_fixedStep = true;
    ASSERT_EQ(clock.m_backlog, 0.0f);
    source.counter += 1;
    clock.Tick();
    EXPECT_EQ(clock.m_frameDelta, kStep);
    EXPECT_TRUE(clock.m_updateDue);
    EXPECT_EQ(clock.m_backlog, 0.0f);
}

TEST(CTime, WithoutFixedStepsEveryTickIsDueAndTheBacklogStillRuns) {
    FakeSource source;
    CTime clock(source);
    source.counter += 10'000; // 10 ms: less than a step
    clock.Tick();
    EXPECT_TRUE(clock.m_updateDue);
    EXPECT_EQ(clock.m_backlog, 0.01f);
    source.counter += 10'000;
    clock.Tick();
    EXPECT_TRUE(clock.m_updateDue);
    // Written as the same sum the clock forms, so that the float rounding agrees.
    EXPECT_EQ(clock.m_backlog, (0.01f + 0.01f) - kStep);
}

TEST(CTime, MillisecondFallbackSurvivesAWrapAndLeavesTheCounterReadingAlone) {
    FakeSource source;
    source.counterWorks = false;
    source.milliseconds = 0xFFFF'FFF0u;
    CTime clock(source);
    // Unsigned subtraction carries over the wrap: 0x10 minus 0xFFFFFFF0 is 0x20, or 32.
    source.milliseconds = 0x10; // wrapped: 32 ms later
    clock.Tick();
    EXPECT_EQ(clock.m_frameDelta, 0.032f);
    EXPECT_EQ(clock.m_lastMilliseconds, 0x10u);
    // The fake fills in a count even when it reports failure, and the clock must not keep it.
    EXPECT_EQ(clock.m_lastCounter, 0);
}

TEST(CTime, EachSourceKeepsItsOwnLastReading) {
    FakeSource source;
    CTime clock(source);
    source.counterWorks = false;
    source.milliseconds = 500;
    clock.Tick(); // first millisecond reading: nothing measured
    EXPECT_EQ(clock.m_frameDelta, 0.0f);

    source.counterWorks = true;
    // Measured from the last counter reading, taken at construction. The millisecond tick in
    // between does not shorten it.
    source.counter += 250'000;
    clock.Tick();
    EXPECT_EQ(clock.m_frameDelta, 0.25f);

    source.counterWorks = false;
    source.milliseconds = 600;
    clock.Tick();
    EXPECT_EQ(clock.m_frameDelta, 0.1f);
}

// A negative difference is treated as zero, so neither the current time nor the backlog runs
// backwards.
TEST(CTime, ACounterSteppingBackCountsAsNoTime) {
    FakeSource source;
    CTime clock(source);
    source.counter += 10'000;
    clock.Tick();
    const f32 now = clock.m_currentTime;
    const f32 backlog = clock.m_backlog;
    source.counter -= 500'000;
    clock.Tick();
    EXPECT_EQ(clock.m_frameDelta, 0.0f);
    EXPECT_EQ(clock.m_currentTime, now);
    EXPECT_EQ(clock.m_backlog, backlog);
}

} // namespace
} // namespace OrvEngine
