/*
 * Drives the window, message, timer and message box functions on top of SDL and checks what a
 * program sees of them. The fixture registers one window class whose procedure records the
 * messages it gets in globals and hands them on to DefWindowProcW, so tests can compare both the
 * record and the resulting window state. Timer tests freeze the clock before they set a timer and
 * then advance it by hand. The globals and the message queue are shared between tests, so set-up
 * clears the record and tear-down destroys the window and empties the queue.
 */
#include <SDL.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/win32/win32.h"
#include "platform/win32/window_internal.h"

namespace {

struct Seen {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Seen&) const = default;
};

std::vector<Seen> g_seen;
// The answer to WM_CREATE. A test sets it to -1 before creating a window to make the creation
// fail.
LRESULT g_createResult = 0;
CREATESTRUCTW g_create{};

LRESULT RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    g_seen.push_back({message, wParam, lParam});
    if (message == WM_CREATE) {
        // Copies the structure so that a test can read it after the message has returned. Pointers
        // in it, such as lpszName, are copied as pointers, so the text must still be alive then.
        g_create = *reinterpret_cast<const CREATESTRUCTW*>(lParam);
        return g_createResult;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

bool SawMessage(UINT message) {
    for (const Seen& s : g_seen)
        if (s.message == message)
            return true;
    return false;
}

class Windows : public testing::Test {
protected:
    // Runs before the first test of the suite, not before each one, because registering the same
    // class name again is refused.
    static void SetUpTestSuite() {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = RecordingProc;
        windowClass.lpszClassName = u"TestWindowClass";
        ASSERT_NE(RegisterClassExW(&windowClass), 0);
    }

    void SetUp() override {
        g_seen.clear();
        g_createResult = 0;
    }

    void TearDown() override {
        // A test may have destroyed its window already, or never got one; the handle is then left
        // alone.
        if (window_ && IsWindow(window_))
            DestroyWindow(window_);
        win32::UnfreezeClock();
        MSG drain;
        // Takes out what the test left behind, such as a WM_QUIT, so the next test does not
        // receive it. The loop ends on an empty queue or on the first WM_TIMER; timers come after
        // posted messages and quit, so by then neither is waiting.
        while (PeekMessageW(&drain, nullptr, 0, 0, PM_REMOVE) && drain.message != WM_TIMER) {
        }
    }

    // Width and height are the client size. The handle is kept for TearDown, but just the latest
    // one, so a test that needs a second window has to destroy the first itself.
    HWND Create(DWORD style = WS_CAPTION | WS_SYSMENU, int width = 640, int height = 480) {
        window_ = CreateWindowExW(0, u"TestWindowClass", u"Test window", style, 10, 20, width, height,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        return window_;
    }

    HWND window_ = nullptr;
};

TEST_F(Windows, ClassRegistrationRefusesDuplicatesAndBadStructures) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = RecordingProc;
    windowClass.lpszClassName = u"TestWindowClass";
    EXPECT_EQ(RegisterClassExW(&windowClass), 0);
    EXPECT_EQ(GetLastError(), ERROR_CLASS_ALREADY_EXISTS);
    windowClass.lpszClassName = u"Other";
    // The wrong structure size must be refused, and the name must stay unregistered: creating a
    // window of class "Other" then fails for want of the class.
    windowClass.cbSize = 48;
    EXPECT_EQ(RegisterClassExW(&windowClass), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(CreateWindowExW(0, u"Other", u"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr),
              nullptr);
    EXPECT_EQ(GetLastError(), ERROR_CANNOT_FIND_WND_CLASS);
    EXPECT_LT(HRESULT_FROM_WIN32(ERROR_CLASS_ALREADY_EXISTS), 0);
    // The low 16 bits carry the error code, 0x582, and the 0x8007 above them makes the value
    // negative. Zero is passed through, so success does not turn into a failure.
    EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_CLASS_ALREADY_EXISTS), HRESULT(0x80070582u));
    EXPECT_EQ(HRESULT_FROM_WIN32(0), 0);
}

TEST_F(Windows, CreationSendsCreateAndKeepsTheClientSize) {
    const HWND window = Create(0x00CB0000);
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(g_seen.empty());
    EXPECT_EQ(g_seen.front().message, WM_CREATE);
    EXPECT_EQ(g_create.cx, 640);
    EXPECT_EQ(g_create.cy, 480);
    EXPECT_EQ(g_create.x, 10);
    EXPECT_EQ(std::u16string(g_create.lpszName), u"Test window");

    RECT client{};
    ASSERT_TRUE(GetClientRect(window, &client));
    // The requested 640 by 480 comes back whole as the client area, with nothing taken off for a
    // frame. AdjustWindowRect below agrees with that by leaving the rectangle's width as it was.
    EXPECT_EQ(client.right, 640);
    EXPECT_EQ(client.bottom, 480);
    EXPECT_EQ(DWORD(GetWindowLongW(window, GWL_STYLE)), 0x00CB0000u);
    ShowWindow(window, SW_SHOW);
    EXPECT_EQ(DWORD(GetWindowLongW(window, GWL_STYLE)), 0x00CB0000u | WS_VISIBLE);

    RECT outer;
    SetRect(&outer, 0, 0, 640, 480);
    ASSERT_TRUE(AdjustWindowRect(&outer, 0x00CB0000, FALSE));
    EXPECT_EQ(outer.right - outer.left, 640);
}

TEST_F(Windows, NoDisplayMeansNoWindow) {
    // SDL would fall back to a headless driver nobody asked for.
    std::vector<std::pair<std::string, std::string>> saved;
    // The values are copied into strings before unsetenv, since the pointer from getenv need not
    // stay valid after the environment changes.
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* value = std::getenv(name))
            saved.emplace_back(name, value);
        unsetenv(name);
    }
    // EXPECT rather than ASSERT: the test must go on to restore the environment even if this check
    // fails, or later tests would run without a display.
    EXPECT_EQ(Create(), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_DISPLAY_UNAVAILABLE);
    for (const auto& [name, value] : saved)
        setenv(name.c_str(), value.c_str(), 1);
    // With the variables back, creation works again, so the earlier failure must leave no lasting
    // state.
    EXPECT_NE(Create(), nullptr);
}

TEST_F(Windows, CreateAnsweredWithMinusOneFailsTheCreation) {
    g_createResult = -1;
    EXPECT_EQ(Create(), nullptr);
}

TEST_F(Windows, MinimizeAndRestoreAreReportedAsSizeMessages) {
    const HWND window = Create();
    ASSERT_NE(window, nullptr);
    // Forgets the messages sent during creation, so the sizes collected below come from the
    // minimize and the restore alone.
    g_seen.clear();
    ShowWindow(window, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(window));
    // Restores through the system command, which the recording procedure passes to DefWindowProcW,
    // so that path is covered as well as ShowWindow.
    SendMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(IsIconic(window));
    const std::vector<Seen> sizes = [] {
        std::vector<Seen> out;
        for (const Seen& s : g_seen)
            if (s.message == WM_SIZE)
                out.push_back(s);
        return out;
    }();
    // A minimized window reports size 0. The restore reports the client size again, packed with
    // the width in the low word and the height in the high word.
    EXPECT_THAT(sizes, testing::ElementsAre(Seen{WM_SIZE, SIZE_MINIMIZED, 0},
                                            Seen{WM_SIZE, SIZE_RESTORED, MAKELPARAM(640, 480)}));
}

TEST_F(Windows, AMaximizeBoxLetsTheDesktopResizeTheWindowButItsSizeStaysFixed) {
    const HWND plain = Create(WS_CAPTION | WS_SYSMENU);
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(SDL_GetWindowFlags(win32::SdlWindowOf(plain)) & SDL_WINDOW_RESIZABLE);
    // The next Create overwrites window_, so TearDown would no longer find this window.
    DestroyWindow(plain);

    // Desktops offer a maximize only to windows they may resize.
    const HWND window = Create(0x00CB0000);
    ASSERT_NE(window, nullptr);
    SDL_Window* sdl = win32::SdlWindowOf(window);
    EXPECT_TRUE(SDL_GetWindowFlags(sdl) & SDL_WINDOW_RESIZABLE);
    int width = 0, height = 0;
    // The minimum equals the client size, so the desktop cannot shrink the window below it even
    // though SDL marks it resizable.
    SDL_GetWindowMinimumSize(sdl, &width, &height);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);

    // The desktop resizes it: the window takes its client size back, and that is what it reports.
    const auto deliver = [] {
        // Passes SDL's queued events straight to the window code, without a PeekMessageW loop. It
        // has to run after each change made through SDL, before the sizes are checked.
        SDL_Event event;
        while (SDL_PollEvent(&event))
            win32::NoteWindowEvent(event);
    };
    ShowWindow(window, SW_SHOW);
    SDL_SetWindowSize(sdl, 800, 600);
    deliver();
    ASSERT_TRUE(win32::DrawableSize(window, &width, &height));
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 640);

    // Full screen is the desktop's size.
    SDL_SetWindowFullscreen(sdl, SDL_WINDOW_FULLSCREEN_DESKTOP);
    deliver();
    ASSERT_TRUE(win32::DrawableSize(window, &width, &height));
    // In full screen the two sizes part: the drawable area follows the desktop while the client
    // rectangle stays at 640. The check needs a desktop wider than 640 pixels.
    EXPECT_GT(width, 640);
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 640);
}

TEST_F(Windows, CloseCommandDestroysTheWindow) {
    const HWND window = Create();
    ASSERT_NE(window, nullptr);
    // The recording procedure does nothing about closing itself, so DefWindowProcW has to turn the
    // command into WM_CLOSE and that into the destruction.
    SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(SawMessage(WM_CLOSE));
    EXPECT_TRUE(SawMessage(WM_DESTROY));
    EXPECT_FALSE(IsWindow(window));
    // From here on the handle is stale. Calls that get it must report failure in their own way,
    // with false or 0.
    RECT client{};
    EXPECT_FALSE(GetClientRect(window, &client));
    EXPECT_EQ(SendMessageW(window, WM_USER, 0, 0), 0);
    EXPECT_EQ(SetTimer(window, 1, 16, nullptr), 0u);
    EXPECT_FALSE(DestroyWindow(window));
}

TEST_F(Windows, PostedMessagesComeBeforeQuitAndTimers) {
    win32::FreezeClock(1'000'000'000);
    const HWND window = Create();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(SetTimer(window, 1, 16, nullptr), 1u);
    // 20 ms is past the 16 ms period, so the timer is already due when the other two are queued.
    // The order below therefore comes from priority, not from time.
    win32::AdvanceClock(20'000'000);
    PostQuitMessage(7);
    // Posted after the quit, yet it has to be delivered first.
    PostMessageW(window, WM_USER + 1, 2, 3);

    MSG m{};
    // PM_NOREMOVE leaves the message in the queue, so the next call has to return the same one.
    ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(m.message, WM_USER + 1);
    ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
    g_seen.clear();
    DispatchMessageW(&m);
    EXPECT_THAT(g_seen, testing::ElementsAre(Seen{WM_USER + 1, 2, 3}));
    ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_QUIT);
    EXPECT_EQ(m.wParam, 7u);
    ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_TIMER);
}

TEST_F(Windows, TimerFiresEveryPeriodWithoutCatchingUp) {
    win32::FreezeClock(1'000'000'000);
    const HWND window = Create();
    ASSERT_NE(window, nullptr);
    SetTimer(window, 1, 16, nullptr);
    MSG m{};
    // One millisecond short of the period gives nothing; the next one makes exactly 16 and the
    // timer is due.
    win32::AdvanceClock(15'000'000);
    EXPECT_FALSE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
    win32::AdvanceClock(1'000'000);
    ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_TIMER);
    EXPECT_EQ(m.hwnd, window);
    EXPECT_EQ(m.wParam, 1u);
    EXPECT_FALSE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));

    win32::AdvanceClock(100'000'000); // six periods late: one message
    EXPECT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
    EXPECT_FALSE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));

    g_seen.clear();
    win32::AdvanceClock(16'000'000);
    ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
    DispatchMessageW(&m);
    // The timer id travels in wParam. lParam is 0, as the timer was set without a callback.
    EXPECT_THAT(g_seen, testing::ElementsAre(Seen{WM_TIMER, 1, 0}));

    EXPECT_TRUE(KillTimer(window, 1));
    // The timer is gone after the first call, so a second one finds nothing to stop.
    EXPECT_FALSE(KillTimer(window, 1));
    win32::AdvanceClock(50'000'000);
    EXPECT_FALSE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(Windows, DestroyingAWindowDropsItsTimersAndMessages) {
    win32::FreezeClock(1'000'000'000);
    const HWND window = Create();
    ASSERT_NE(window, nullptr);
    SetTimer(window, 1, 16, nullptr);
    PostMessageW(window, WM_USER, 0, 0);
    DestroyWindow(window);
    // 50 ms would make the 16 ms timer due if it had outlived its window.
    win32::AdvanceClock(50'000'000);
    MSG m{};
    EXPECT_FALSE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
}

TEST(Module, FileNameIsTheExecutablePath) {
    char path[PATH_MAX];
    // readlink adds no terminating zero, so the length it returns marks the end of the path.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    ASSERT_GT(length, 0);
    const std::u16string expected(path, path + length); // the test's path is ASCII

    char16_t buffer[260];
    const DWORD written = GetModuleFileNameW(nullptr, buffer, 260);
    EXPECT_EQ(written, expected.size());
    EXPECT_EQ(std::u16string(buffer), expected);

    char16_t small[4];
    // When the path does not fit, the result is the buffer size, 4, and the buffer holds the first
    // three characters and a zero.
    EXPECT_EQ(GetModuleFileNameW(nullptr, small, 4), 4u);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(std::u16string(small), expected.substr(0, 3));
}

TEST(MessageBox, WithoutADisplayTheTextGoesToStandardError) {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // Only these two drivers have no screen. With any other the box would wait for a user and hang
    // the run.
    if (!driver || (std::string(driver) != "offscreen" && std::string(driver) != "dummy"))
        GTEST_SKIP() << "a real display would show the box and wait for a click";
    testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxW(nullptr, u"The applicable font can not be found. \u00e9", u"Zenthorix Error",
                          MB_ICONERROR),
              IDOK);
    // Caption, colon, text and newline, written as UTF-8: U+00E9 becomes C3 A9. The call answers
    // IDOK as if the box had been confirmed.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Zenthorix Error: The applicable font can not be found. \xC3\xA9\n");
}

} // namespace
