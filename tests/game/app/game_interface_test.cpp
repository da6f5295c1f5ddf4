// The application object's frame driver and window messages, on the widgets' framework window.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>

#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/input/message_manager.h"
#include "engine/input/mouse.h"
#include "game/app/create_window.h"
#include "game/app/game_interface.h"
#include "game/core/window_active_history.h"
#include "game/scene/scene_state_controller.h"
#include "platform/win32/win32.h"
#include "tests/game/support/shell_fixture.h"

namespace {

// Kept outside the fixture because the callback is a free function; its value survives from test
// to test, so each test zeroes it before counting.
int g_frameMoves = 0;

// A timer message arriving while a frame draws, as from a modal box opened during drawing.
void TimerWhileDrawing(IDirect3DDevice9*, double, float, void* app) {
    bool noFurther = false;
    static_cast<CGameInterface*>(app)->MsgProc(DXUTGetHWND(), WM_TIMER, 1, 0, &noFurther);
}

void CountFrameMove(double, float, void*) {
    ++g_frameMoves;
}

// Each test drives its own application object against state that belongs to the whole process: the
// clock, the input system, the callbacks and the scene controller.
class FrameDriver : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(shell.Ready());
        clock = OrvEngine::CTime::GetInstance();
        WindowActiveHistory = {true, true, true};
    }
    // All of this outlives the fixture, and gtest runs TearDown even after a failed assertion, so
    // a test that stops early still leaves no frozen clock or raised guard to the next one.
    void TearDown() override {
        win32::UnfreezeClock();
        tq::CSceneStateController::Destroy();
        GameStepRunning = false;
        // One test registers this callback with the fixture's app as its context. The app is
        // destroyed after TearDown, so a later frame must not find the pointer.
        DXUTSetCallbackD3D9FrameRender(nullptr);
        WindowActiveHistory = {true, true, true};
        DXUTSetCallbackFrameMove(nullptr);
    }

    // Declared first, so it is built before the application object and destroyed after it.
    shelltest::ShellFixture shell;
    CGameInterface app;
    OrvEngine::CTime* clock = nullptr;
};

TEST_F(FrameDriver, SettingsOfTheWindow) {
    EXPECT_EQ(app.GetWindowTitle(), u"Zenthorix");
    EXPECT_EQ(app.GetWindowClassName(), u"ZenthoWindowClass");
    EXPECT_EQ(app.GetWindowStyle(), 0x00CB0000u);
    EXPECT_TRUE(app.GetHandleAltEnter());
    EXPECT_FALSE(app.GetHandleEscape());
    EXPECT_FALSE(app.GetHandlePause());
    EXPECT_EQ(app.GetWidth(), 640);
    EXPECT_EQ(app.GetHeight(), 480);
    EXPECT_FALSE(app.GetModulePath().empty());
}

TEST_F(FrameDriver, CreatingTheWindowAgainCreatesNothing) {
    // The second call below must return this same handle; success alone would not show whether the
    // window had been replaced.
    const HWND window = DXUTGetHWND();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(DXUTCreateWindow(u"Zenthorix", nullptr, u"ZenthoWindowClass", nullptr), S_OK);
    EXPECT_EQ(DXUTGetHWND(), window);
}

// With the fixed step off, the clock is not asked what is due. A new controller reports scene 0
// until a game step switches it to scene 1, so the id shows that real steps ran and not just
// ticks.
TEST_F(FrameDriver, WithoutFixedStepsAFrameRunsExactly60Steps) {
    clock->m_fixedStep = false;
    tq::CSceneStateController* controller = tq::CSceneStateController::Create();
    const u32 ticks = clock->m_tickCount;
    app.Update();
    EXPECT_EQ(clock->m_tickCount, ticks + 60);
    EXPECT_EQ(controller->GetCurrentId(), 1) << "the steps ran the scene switch";
}

// After a stall the clock owes two steps beyond the one due, so the frame runs three steps and ends at
// its fourth tick. Steps of 1000 s keep the machine's own time out of it.
TEST_F(FrameDriver, FixedStepsRunOnlyTheStepsThatAreDue) {
    clock->m_fixedStep = true;
    clock->m_stepRate = 0.001f;
    // At a rate of 0.001 a step lasts 1000 s, so this is 10 / 0.001 = 10000 s.
    clock->m_backlog = 10.0f / clock->m_stepRate; // a stall of ten steps
    // Each step applies one of these button changes: the mouse shows how many steps ran.
    OrvEngine::CMouse* mouse = OrvEngine::CInputSystem::GetInstance()->GetMouse();
    // The left and right states after one to four steps are 1/0, 1/1, 0/1 and 0/0. Each is
    // different, so the final state tells the number of steps exactly.
    mouse->RecordEvent(true, false, 0, 0);
    mouse->RecordEvent(true, true, 0, 0);
    mouse->RecordEvent(false, true, 0, 0);
    mouse->RecordEvent(false, false, 0, 0);
    const u32 ticks = clock->m_tickCount;
    app.Update();
    EXPECT_EQ(clock->m_tickCount - ticks, 4u);
    EXPECT_EQ(mouse->GetCurrent().left, 0u);
    EXPECT_EQ(mouse->GetCurrent().right, 1u); // the third change
}

TEST_F(FrameDriver, HistoryShiftsOncePerFrameWhateverTheSteps) {
    clock->m_fixedStep = false;
    // One shift moves the leading true to index 1 and leaves index 2 false. A shift in each of the
    // 60 steps would have carried it on to index 2 as well.
    WindowActiveHistory = {true, false, false};
    app.Update();
    EXPECT_TRUE(WindowActiveHistory[1]);
    EXPECT_FALSE(WindowActiveHistory[2]);
}

TEST_F(FrameDriver, NestedFramesTickButSkipTheGameStep) {
    clock->m_fixedStep = false;
    tq::CSceneStateController* controller = tq::CSceneStateController::Create();
    const u32 ticks = clock->m_tickCount;
    // Raised by hand, as if this Update were called from inside a running game step. The clock
    // still advances, but the controller stays at its initial scene 0.
    GameStepRunning = true;
    app.Update();
    EXPECT_EQ(clock->m_tickCount, ticks + 60);
    EXPECT_EQ(controller->GetCurrentId(), 0) << "no game step ran";
}

TEST_F(FrameDriver, TimerMessagesRunAFrameUnlessOneIsBeingDrawnAndAreNeverQueued) {
    DXUTSetCallbackFrameMove(CountFrameMove);
    OrvEngine::CMessageManager* manager = OrvEngine::CMessageManager::GetInstance();
    // Compared only at the end, so it covers the two timer messages sent directly and the one sent
    // during drawing.
    const i32 queued = manager->GetWindowMessageCount();
    // The window's own timer has id 1; 7 shows that a timer with another id runs a frame too.
    for (WPARAM id : {WPARAM(1), WPARAM(7)}) {
        bool noFurther = false;
        g_frameMoves = 0;
        EXPECT_EQ(app.MsgProc(DXUTGetHWND(), WM_TIMER, id, 0, &noFurther), 0);
        EXPECT_TRUE(noFurther);
        EXPECT_EQ(g_frameMoves, 1) << id;
    }
    // The app travels as the callback's context, which is how the free function reaches MsgProc.
    DXUTSetCallbackD3D9FrameRender(TimerWhileDrawing, &app);
    g_frameMoves = 0;
    // This frame makes one move and then draws, and the drawing sends a timer message. If that
    // message ran a nested frame, the count would be 2.
    DXUTRender3DEnvironment();
    EXPECT_EQ(g_frameMoves, 1) << "the timer inside the drawing ran no frame of its own";
    EXPECT_EQ(manager->GetWindowMessageCount(), queued);
}

// The window's creation starts a timer of 16 ms, which runs whole frames inside the modal loops.
TEST_F(FrameDriver, CreationStartsASixteenMillisecondTimer) {
    const HWND window = DXUTGetHWND();
    // The clock counts nanoseconds, so it stands still at 1000 s and the timer can only come due
    // through AdvanceClock.
    win32::FreezeClock(int64_t(1000) * 1'000'000'000);
    bool noFurther = false;
    app.MsgProc(window, WM_CREATE, 0, 0, &noFurther);
    MSG message{};
    // One nanosecond short of 16 ms; the single nanosecond added next makes the timer due.
    win32::AdvanceClock(15'999'999);
    EXPECT_FALSE(PeekMessageW(&message, window, WM_TIMER, WM_TIMER, PM_NOREMOVE));
    win32::AdvanceClock(1);
    // PM_NOREMOVE leaves the message undispatched, so no frame runs here.
    EXPECT_TRUE(PeekMessageW(&message, window, WM_TIMER, WM_TIMER, PM_NOREMOVE));
    EXPECT_EQ(message.wParam, 1u);
    app.MsgProc(window, WM_DESTROY, 0, 0, &noFurther);
    // A full second is more than 60 timer periods, so a timer still alive would certainly show.
    win32::AdvanceClock(int64_t(1'000'000'000));
    EXPECT_FALSE(PeekMessageW(&message, window, WM_TIMER, WM_TIMER, PM_NOREMOVE)) << "killed with the window";
}

TEST_F(FrameDriver, CloseMessagesAreNotQueuedAndKeysAre) {
    OrvEngine::CMessageManager* manager = OrvEngine::CMessageManager::GetInstance();
    const i32 queued = manager->GetWindowMessageCount();
    // Shared by both close messages, so the check after them fails if either one sets it.
    bool noFurther = false;
    app.MsgProc(DXUTGetHWND(), WM_CLOSE, 0, 0, &noFurther);
    app.MsgProc(DXUTGetHWND(), WM_SYSCOMMAND, SC_CLOSE, 0, &noFurther);
    EXPECT_FALSE(noFurther) << "the framework goes on with its own handling";
    EXPECT_EQ(manager->GetWindowMessageCount(), queued);
    app.MsgProc(DXUTGetHWND(), WM_KEYDOWN, 'A', 0, &noFurther);
    EXPECT_EQ(manager->GetWindowMessageCount(), queued + 1);
    manager->EndStep();
}

TEST_F(FrameDriver, MaximizeTogglesFullScreen) {
    ASSERT_TRUE(DXUTIsWindowed());
    bool noFurther = false;
    // Windows uses the low four bits of a system command's wParam internally, so the command must
    // be recognised with those bits set. The second message comes without them and also returns
    // the window to windowed mode for later tests.
    app.MsgProc(DXUTGetHWND(), WM_SYSCOMMAND, SC_MAXIMIZE | 0x2, 0, &noFurther);
    EXPECT_FALSE(DXUTIsWindowed());
    app.MsgProc(DXUTGetHWND(), WM_SYSCOMMAND, SC_MAXIMIZE, 0, &noFurther);
    EXPECT_TRUE(DXUTIsWindowed());
}

TEST_F(FrameDriver, RemovalOfTheProgramsMediumEndsTheProgram) {
    char folder[] = "/tmp/zx-medium-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string table = std::string(folder) + "/mountinfo";
    const std::string program = std::string(folder) + "/game";
    std::ofstream(program) << "x";
    // These lines follow the Linux mountinfo layout: mount id, parent id, device, root, mount
    // point and options, then the file system type and source after the dash. Mount 40 sits on the
    // temporary folder, so the program file lies on it and not on the root.
    const std::string root = "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n";
    const std::string medium = "40 22 8:17 / " + std::string(folder) + " rw - vfat /dev/sdb1 rw\n";
    std::ofstream(table) << root << medium;
    auto watch = std::make_unique<win32::RemovableMedium>(program, table);
    ASSERT_TRUE(watch->IsWatching());
    EXPECT_FALSE(watch->WasRemoved());

    // Another medium going changes nothing.
    std::ofstream(table) << root << medium << "41 22 8:33 / /media/other rw - vfat /dev/sdc1 rw\n";
    EXPECT_FALSE(watch->CheckNow());
    std::ofstream(table) << root << medium;
    EXPECT_FALSE(watch->CheckNow());

    // Opening the stream truncates the table, and the temporary closes at the end of the
    // statement, so CheckNow reads a complete table without mount 40.
    std::ofstream(table) << root;
    EXPECT_TRUE(watch->CheckNow());
    // Both files go first, since rmdir removes only an empty folder.
    std::remove(table.c_str());
    std::remove(program.c_str());
    rmdir(folder);
}

TEST_F(FrameDriver, ProgramOnTheRootFileSystemIsNeverWatched) {
    char folder[] = "/tmp/zx-medium-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string table = std::string(folder) + "/mountinfo";
    std::ofstream(table) << "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n";
    // The table's only mount is the root, so the program's path falls on it and there is no medium
    // to watch.
    win32::RemovableMedium watch("/usr/bin/env", table);
    EXPECT_FALSE(watch.IsWatching());
    // Even the root's own line disappearing does not count as a removal.
    std::ofstream(table) << "";
    EXPECT_FALSE(watch.CheckNow());
    std::remove(table.c_str());
    rmdir(folder);
}

} // namespace
