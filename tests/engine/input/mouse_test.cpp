/*
 * Checks how mouse reports turn into per-step state and when two presses count as a double click.
 * Reports go in through RecordEvent, then Step sets the clock by hand and calls Update to apply
 * them, so no result depends on real time. IsDoubleClick has to be asked in the step that applies
 * the press, so Click asks there before it steps on to the release.
 */
#include "engine/input/mouse.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"

namespace OrvEngine {
namespace {

class CMouseTest : public testing::Test {
protected:
    void SetUp() override { clock = CTime::Create(); }
    void TearDown() override { CTime::Destroy(); }

    // One fixed step at the given clock time.
    void Step(f32 now) {
        clock->m_currentTime = now;
        ++clock->m_tickCount;
        mouse.Update();
    }

    // A press reported and applied at now, then its release applied in the next step.
    bool Click(f32 now, int asks = 1) {
        mouse.RecordEvent(true, false, 10, 10);
        mouse.RecordEvent(false, false, 10, 10);
        Step(now);
        bool answer = false;
        for (int i = 0; i < asks; ++i)
            answer = mouse.IsDoubleClick();
        // Without this second step the release would stay queued and take the place of the next
        // click's press.
        Step(now + 0.01f);
        return answer;
    }

    CTime* clock = nullptr;
    CMouse mouse;
};

// One button change is applied per step, so a click shorter than a step still shows as one step
// down and one step up.
TEST_F(CMouseTest, APressAndReleaseBetweenTwoStepsShowInTwoSteps) {
    mouse.RecordEvent(true, false, 5, 6);
    mouse.RecordEvent(false, false, 5, 6);
    Step(1.0f);
    EXPECT_EQ(mouse.GetCurrent().left, 1u);
    EXPECT_EQ(mouse.GetPrevious().left, 0u);
    Step(1.1f);
    EXPECT_EQ(mouse.GetCurrent().left, 0u);
    EXPECT_EQ(mouse.GetPrevious().left, 1u);
    Step(1.2f);
    EXPECT_EQ(mouse.GetCurrent().left, 0u);
    EXPECT_EQ(mouse.GetPrevious().left, 0u);
}

TEST_F(CMouseTest, MovementRunsFromThePreviousStepAndHoldsUntilTheNextReport) {
    mouse.RecordEvent(false, true, 100, 50);
    Step(1.0f);
    mouse.RecordEvent(false, true, 103, 46);
    mouse.RecordEvent(false, true, 110, 40); // a move with the same buttons queues nothing new
    // Read before the next step: a report moves the current state at once. The distance runs from
    // 100, where the last step left it, not from 103, which would give 7.
    EXPECT_EQ(mouse.GetCurrent().dx, 10);
    EXPECT_EQ(mouse.GetCurrent().dy, -10);
    Step(1.1f);
    Step(1.2f);
    EXPECT_EQ(mouse.GetCurrent().x, 110);
    EXPECT_EQ(mouse.GetCurrent().dx, 10);
    EXPECT_EQ(mouse.GetCurrent().right, 1u);
    EXPECT_EQ(mouse.GetPrevious().right, 1u);
}

struct ClickCase {
    const char* name;
    std::vector<f32> presses;
    std::vector<bool> answers;
};

class DoubleClick : public CMouseTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(DoubleClick, AnswersOnTheSecondQuickPressOnly) {
    std::vector<bool> answers;
    for (const f32 now : GetParam().presses)
        answers.push_back(Click(now));
    EXPECT_EQ(answers, GetParam().answers);
}

// GoogleTest does not accept spaces in a test name, so the index stands in for the case name. The
// third press at 1.25 comes only 0.10 after the second and is still refused, because a pair uses
// up both presses.
INSTANTIATE_TEST_SUITE_P(
    CMouse, DoubleClick,
    testing::Values(ClickCase{"quick pair", {1.0f, 1.15f}, {false, true}},
                    ClickCase{"a third press starts anew", {1.0f, 1.15f, 1.25f}, {false, true, false}},
                    ClickCase{"slow pair", {1.0f, 1.25f}, {false, false}},
                    ClickCase{"exactly the interval", {0.2f}, {false}},
                    ClickCase{"two pairs", {1.0f, 1.1f, 2.0f, 2.1f}, {false, true, false, true}}),
    [](const testing::TestParamInfo<ClickCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(CMouseTest, AskingSeveralTimesInOneStepCountsThePressOnce) {
    Click(1.0f);
    // Click returns the last of its three answers, so the pair must still hold on the third ask.
    EXPECT_TRUE(Click(1.1f, 3));
    EXPECT_FALSE(Click(1.2f)); // the pair ended at the second press
}

TEST_F(CMouseTest, APressNobodyAsksAboutLeavesTheLastPressTime) {
    EXPECT_FALSE(Click(1.0f));
    EXPECT_FALSE(Click(1.3f, 0));
    // 0.35 after 1.0 is too long, while 0.05 after 1.3 would have made a pair.
    EXPECT_FALSE(Click(1.35f)); // measured from 1.0, not from the unasked press
}

TEST_F(CMouseTest, WithoutAPressTheAnswerIsFalse) {
    Click(1.0f);
    // This press comes 0.05 after the asked one and the question 0.1 after it, so time alone would
    // allow a pair; the missing edge decides.
    mouse.RecordEvent(true, false, 0, 0);
    Step(1.05f);
    Step(1.1f); // held: no new edge
    EXPECT_FALSE(mouse.IsDoubleClick());
}

} // namespace
} // namespace OrvEngine
