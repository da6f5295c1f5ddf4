// The single instance between two copies, played within one process: the lock taken through a second
// handle, and the running copy's published window reached over its socket from another thread while
// this one reads the window's messages.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "game/app/single_instance.h"
#include "platform/win32/mutex.h"
#include "platform/win32/remote_window.h"
#include "platform/win32/win32.h"
#include "tests/support/scoped_environment.h"

namespace {

std::vector<WPARAM> g_sysCommands;

LRESULT RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The low four bits are for the system's own use, so they are masked off before comparing:
    // 0xF122 is recorded as 0xF120, which is SC_RESTORE.
    if (message == WM_SYSCOMMAND)
        g_sysCommands.push_back(wParam & 0xFFF0);
    // The command is passed on after recording, so it still takes its normal effect on the window.
    return DefWindowProcW(window, message, wParam, lParam);
}

class SingleInstance : public testing::Test {
protected:
    void SetUp() override {
        // Without its own temporary folder a test would have no private place for the lock, so it
        // stops here.
        ASSERT_NE(runtime.Path(), "");
        g_sysCommands.clear();
    }
    void TearDown() override {
        if (window)
            DestroyWindow(window);
    }

    // The running copy's window, findable under the program's class and title.
    bool OpenRunningWindow(const char16_t* className) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = RecordingProc;
        windowClass.lpszClassName = className;
        RegisterClassExW(&windowClass);
        window =
            CreateWindowExW(0, className, u"Zenthorix", 0, 0, 0, 64, 48, nullptr, nullptr, nullptr, nullptr);
        // Publishing makes the window findable for the second copy; the result is false if either
        // creation or publishing failed.
        return window && win32::PublishWindow(window, className, u"Zenthorix");
    }

    // IsFirstInstance on another thread; this thread serves the window meanwhile.
    bool AskWhileServing(CSingleInstance& second, const char16_t* className) {
        std::atomic<bool> finished = false;
        // A plain bool is enough, because it is read only after the join. The thread holds
        // references to these locals, so the join must also come before the return.
        bool first = true;
        std::thread asking([&] {
            first = second.IsFirstInstance(u"Zenthorix", className);
            finished = true;
        });
        MSG message;
        while (!finished) {
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&message);
            Sleep(5);
        }
        asking.join();
        // Commands may still arrive after the answer is in, so the window is served for another 20
        // rounds of 5 ms, about 100 ms, before the test looks at what was recorded.
        for (int round = 0; round < 20; ++round) {
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageW(&message);
            Sleep(5);
        }
        return first;
    }

    // The order matters: the variable below takes its value from this folder, and on destruction
    // it is restored before the folder goes.
    zxtest::TempFolder runtime{"zx-single"};
    zxtest::ScopedVariable runtimeVariable{"XDG_RUNTIME_DIR", runtime.Path()};
    HWND window = nullptr;
};

TEST_F(SingleInstance, FirstCopyOwnsTheLockAndALaterOneFindsItTaken) {
    CSingleInstance first;
    EXPECT_EQ(first.GetState(), 0u); // the first copy
    EXPECT_TRUE(first.IsFirstInstance(u"Zenthorix", u"ZenthoWindowClass"));
    // Made while the first record is still alive; the state is settled at construction, before any
    // question is asked.
    CSingleInstance second;
    EXPECT_EQ(second.GetState(), 2u); // another copy runs
    EXPECT_FALSE(second.IsFirstInstance(u"Zenthorix", u"ZenthoWindowClass")) << "no window: still not first";
}

TEST_F(SingleInstance, LockGoesWithTheRecord) {
    { CSingleInstance first; }
    // The first record ended with its braces, so the lock is free again and the state is 0, not 2.
    CSingleInstance again;
    EXPECT_EQ(again.GetState(), 0u);
}

TEST_F(SingleInstance, NoLockFolderMeansFailure) {
    // Overrides the fixture's variable for this test with a folder that does not exist. A lock
    // that cannot be made counts as not being first.
    const zxtest::ScopedVariable missing("XDG_RUNTIME_DIR", runtime.Path() + "/missing");
    CSingleInstance record;
    EXPECT_EQ(record.GetState(), 1u); // the lock could not be made
    EXPECT_FALSE(record.IsFirstInstance(u"Zenthorix", u"ZenthoWindowClass"));
}

TEST_F(SingleInstance, LaterCopyRestoresAMinimizedWindowAndRaisesAnotherOne) {
    CSingleInstance first;
    ASSERT_TRUE(OpenRunningWindow(u"SingleInstanceTestClass"));
    CSingleInstance second;
    ASSERT_EQ(second.GetState(), 2u);

    EXPECT_FALSE(AskWhileServing(second, u"SingleInstanceTestClass"));
    EXPECT_TRUE(g_sysCommands.empty()) << "a window in view is only raised";

    // Minimizing through ShowWindow records no system command, so the single SC_RESTORE expected
    // below comes from the second copy's request.
    ShowWindow(window, SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(window));
    EXPECT_FALSE(AskWhileServing(second, u"SingleInstanceTestClass"));
    EXPECT_EQ(g_sysCommands, (std::vector<WPARAM>{SC_RESTORE}));
}

TEST(CreateMutex, RefusesNamesThatAreNotPlain) {
    for (const char16_t* name : {u"", u"a/b"}) {
        EXPECT_EQ(CreateMutexW(nullptr, TRUE, name), nullptr);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    }
    // In Win32 a null name asks for an unnamed mutex; here it is refused as well.
    EXPECT_EQ(CreateMutexW(nullptr, TRUE, nullptr), nullptr);
}

} // namespace
