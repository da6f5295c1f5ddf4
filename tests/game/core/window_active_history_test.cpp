// The history against the framework's own state: active, minimized (in a window or from full
// screen) and paused rendering.
#include "game/core/window_active_history.h"

#include <gtest/gtest.h>

#include "game/core/dxut_is_minimized.h"
#include "platform/dxut/state.h"

namespace {

// Element 0 of the global history is the current frame, element 1 the one before and element 2 the
// one before that. SetUp resets both the history and the framework state, since they outlive a
// test.
class ActiveHistory : public testing::Test {
protected:
    void SetUp() override {
        dxut::ResetState();
        WindowActiveHistory = {true, true, true};
    }
    void TearDown() override { dxut::ResetState(); }

    // The state has to be set before the update, which reads it at the moment of the call.
    static void Frame(bool usable) {
        dxut::TheState().active = usable;
        UpdateActiveHistory();
    }
    // Gives the three flags as an array, so a check compares the whole history at once.
    static std::array<bool, 3> Is(bool now, bool before, bool twoBefore) { return {now, before, twoBefore}; }
};

TEST_F(ActiveHistory, StartsUsable) {
    EXPECT_EQ(WindowActiveHistory, Is(true, true, true));
}

TEST_F(ActiveHistory, ShiftsOncePerFrame) {
    // Each update moves the entries one place back and drops the oldest, so a single change needs
    // three frames to fill the array.
    Frame(false);
    EXPECT_EQ(WindowActiveHistory, Is(false, true, true));
    Frame(false);
    EXPECT_EQ(WindowActiveHistory, Is(false, false, true));
    Frame(false);
    EXPECT_EQ(WindowActiveHistory, Is(false, false, false));
    // Usable again: element 2 follows two frames later, so a click in the frame that reactivates the
    // window is not taken.
    Frame(true);
    EXPECT_EQ(WindowActiveHistory, Is(true, false, false));
    Frame(true);
    EXPECT_EQ(WindowActiveHistory, Is(true, true, false));
    Frame(true);
    EXPECT_EQ(WindowActiveHistory, Is(true, true, true));
}

TEST_F(ActiveHistory, MinimizedOrPausedCountsAsUnusableEvenWhenActive) {
    struct Case {
        bool minimized, minimizedFullScreen;
        int pauseRendering;
        bool usable;
    };
    // `active` stays true in each row, so one other condition alone has to turn the frame
    // unusable.
    const Case cases[] = {
        {false, false, 0, true},
        {true, false, 0, false},
        {false, true, 0, false},
        {false, false, 1, false},
    };
    for (const Case& c : cases) {
        dxut::TheState().active = true;
        dxut::TheState().minimized = c.minimized;
        dxut::TheState().minimizedWhileFullscreen = c.minimizedFullScreen;
        dxut::TheState().pauseRenderingCount = c.pauseRendering;
        // Paused rendering is not part of this answer: in the last row it is false, yet the frame
        // still counts as unusable.
        EXPECT_EQ(DXUTIsMinimized(), c.minimized || c.minimizedFullScreen);
        UpdateActiveHistory();
        // The older elements hold results of earlier rows, so element 0 alone belongs to this one.
        EXPECT_EQ(WindowActiveHistory[0], c.usable);
    }
}

} // namespace
