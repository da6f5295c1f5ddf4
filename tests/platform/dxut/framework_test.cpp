// The framework end to end on SDL's offscreen driver with the software device.
#include <SDL.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/d3d9/device.h"
#include "platform/dxut/command_line.h"
#include "platform/dxut/dxut.h"
#include "platform/dxut/letterbox.h"
#include "platform/dxut/presenter.h"
#include "platform/dxut/state.h"
#include "platform/win32/window_internal.h"

namespace {

using testing::ElementsAre;
using testing::IsSubsetOf;

// Callbacks append here in the order they run, and tests compare the sequence. SetUp empties it,
// and many tests clear it again after Start so that the creation entries don't count.
std::vector<std::string> g_log;
bool g_accept = true;
// SetUp doesn't reset this, so a test that reads pixels sets its own colour before the frame it
// checks.
D3DCOLOR g_clearColour = 0;
D3DSURFACE_DESC g_backBuffer{};
// Noted inside Created, because the framework's flag is false again by the time a test can look.
bool g_insideWhileCreated = false;
HRESULT g_windowFromCallback = S_OK;
std::function<void()> g_onFrameMove;
std::function<bool(HWND, UINT, WPARAM, LPARAM)> g_onMessage; // true: no further processing

// Turns down an unknown back buffer format and a request that isn't windowed. Toggling to full
// screen still works, since it doesn't ask here: the Alt+Enter test sees just "lost" and "reset"
// for it.
bool Acceptable(D3DCAPS9*, D3DFORMAT, D3DFORMAT backBuffer, bool windowed, void*) {
    g_log.push_back("acceptable");
    return g_accept && backBuffer != D3DFMT_UNKNOWN && windowed;
}
HRESULT Created(IDirect3DDevice9* device, const D3DSURFACE_DESC* desc, void*) {
    g_log.push_back("created");
    g_backBuffer = *desc;
    g_insideWhileCreated = GetDXUTState().GetInsideDeviceCallback();
    // Tries to open a window while the device callback is still running; the result is kept for
    // the creation test, which expects E_FAIL.
    g_windowFromCallback = DXUTCreateWindow(u"nested");
    return device ? S_OK : E_FAIL;
}
HRESULT Reset(IDirect3DDevice9*, const D3DSURFACE_DESC*, void*) {
    g_log.push_back("reset");
    return S_OK;
}
std::function<void()> g_onRender;

// Clears the whole target first and runs the hook after that, so what a test draws in g_onRender
// lies on top of the clear colour.
void Render(IDirect3DDevice9* device, double, float, void*) {
    g_log.push_back("render");
    device->Clear(0, nullptr, D3DCLEAR_TARGET, g_clearColour, 1.0f, 0);
    if (g_onRender)
        g_onRender();
}
void Lost(void*) {
    g_log.push_back("lost");
}
void Destroyed(void*) {
    g_log.push_back("destroyed");
}
bool Modify(DXUTDeviceSettings* settings, void*) {
    g_log.push_back("modify");
    // A settings change with another back buffer width gets false, so the width must already be
    // 640 when this is called.
    return settings->d3d9.pp.BackBufferWidth == 640;
}
// Builds entries such as "key 13 down alt": the virtual key in decimal, the direction, then the
// Alt state if it is set.
void Keyboard(UINT key, bool down, bool alt, void*) {
    g_log.push_back("key " + std::to_string(key) + (down ? " down" : " up") + (alt ? " alt" : ""));
}
// Left and right buttons become two digits followed by the position, as in "mouse 10 10,20". The
// wheel is added only when it moved, and the other three buttons aren't logged.
void Mouse(bool left, bool right, bool, bool, bool, int wheel, int x, int y, void*) {
    g_log.push_back("mouse " + std::to_string(left) + std::to_string(right) + " " + std::to_string(x) + "," +
                    std::to_string(y) + (wheel ? " wheel " + std::to_string(wheel) : ""));
}
LRESULT MsgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool* noFurther, void*) {
    if (message == WM_CREATE)
        g_log.push_back("WM_CREATE");
    if (message == WM_DESTROY)
        g_log.push_back("WM_DESTROY");
    if (message == WM_CLOSE)
        g_log.push_back("WM_CLOSE");
    // The hook runs after the logging, so a message it stops still shows in g_log. It sees
    // WM_CREATE too if it is set before the window is created.
    if (g_onMessage && g_onMessage(window, message, wParam, lParam))
        *noFurther = true;
    return 0;
}
void FrameMove(double, float, void*) {
    // Logged before the hook runs, so entries from a frame nested in the hook come after this one.
    g_log.push_back("move");
    if (g_onFrameMove)
        g_onFrameMove();
}

// Picks the named entries out of g_log, keeping their order and repeats. Tests also name entries
// they expect to be absent, so that an unwanted "lost", for example, makes the comparison fail.
std::vector<std::string> Only(std::initializer_list<std::string> names) {
    std::vector<std::string> out;
    for (const std::string& entry : g_log)
        for (const std::string& name : names)
            if (entry == name)
                out.push_back(entry);
    return out;
}

// Gives each test logging callbacks and empty hooks, and shuts the framework down afterwards.
// State lives in globals because the callbacks are plain functions; tests change behaviour through
// the hooks.
class Framework : public testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        g_accept = true;
        // Hooks left by an earlier test may refer to its dead locals, so they go before any new
        // callback can run.
        g_onFrameMove = nullptr;
        g_onRender = nullptr;
        g_onMessage = nullptr;
        // A fixed argument list keeps options meant for the test runner away from the framework's
        // command line parsing.
        dxut::SetProcessArgumentsForTesting(std::vector<std::u16string>{u"test"});
        DXUTSetCallbackD3D9DeviceAcceptable(Acceptable);
        DXUTSetCallbackD3D9DeviceCreated(Created);
        DXUTSetCallbackD3D9DeviceReset(Reset);
        DXUTSetCallbackD3D9FrameRender(Render);
        DXUTSetCallbackD3D9DeviceLost(Lost);
        DXUTSetCallbackD3D9DeviceDestroyed(Destroyed);
        DXUTSetCallbackDeviceChanging(Modify);
        DXUTSetCallbackKeyboard(Keyboard);
        // With true, plain mouse moves are reported as well as buttons and wheel.
        DXUTSetCallbackMouse(Mouse, true);
        DXUTSetCallbackMsgProc(MsgProc);
        DXUTSetCallbackFrameMove(FrameMove);
    }

    void TearDown() override {
        // Needed even when a test has already ended the loop: a shutdown inside a frame destroys
        // the window but leaves the device, and this further call releases it.
        DXUTShutdown(0);
        dxut::SetProcessArgumentsForTesting(std::nullopt);
        // A clock left frozen would stop time for the tests that follow.
        win32::UnfreezeClock();
    }

    // Unpaced frames keep the tests quick.
    void Start(const char16_t* extra = u"x -forcevsync:0") {
        // The order matters: arguments are parsed first, then the window is made, then the device
        // for it. A failing ASSERT returns from this helper alone, not from the test that called
        // it.
        ASSERT_EQ(DXUTInit(true, false, extra), S_OK);
        ASSERT_EQ(DXUTCreateWindow(u"Test"), S_OK);
        ASSERT_EQ(DXUTCreateDevice(true, 640, 480), S_OK);
    }

    // The shown picture can be read back only from a headless driver's framebuffer in memory.
    static bool Readable() {
        const std::string driver = SDL_GetCurrentVideoDriver();
        return driver == "offscreen" || driver == "dummy";
    }

    static SDL_Window* Sdl() { return win32::SdlWindowOf(DXUTGetHWND()); }

    // Delivers the events to the window and runs the main loop for one frame; the window stays.
    static void OneFrameWith(std::vector<SDL_Event> events) {
        // Posting a quit message ends the loop after this frame without DXUTShutdown, which would
        // destroy the window the tests go on using.
        g_onFrameMove = [] { PostQuitMessage(0); };
        for (SDL_Event& event : events) {
            event.window.windowID = SDL_GetWindowID(Sdl()); // the same place in every event kind
            // SDL copies the event into its queue, so the vector needn't outlive the call.
            SDL_PushEvent(&event);
        }
        DXUTMainLoop();
        // Later frames would otherwise post another quit message and end a following loop early.
        g_onFrameMove = nullptr;
    }

    // Takes window coordinates, not layout ones. The window ID stays zero here; OneFrameWith fills
    // it in.
    static SDL_Event Motion(int x, int y) {
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = x;
        motion.motion.y = y;
        return motion;
    }

    // Returns the window's pixel as 0xRRGGBB whatever the surface format, so expected values carry
    // no alpha: a clear with 0xFF102030 reads back as 0x102030.
    static uint32_t ShownPixel(int x, int y) {
        SDL_Surface* surface = SDL_GetWindowSurface(win32::SdlWindowOf(DXUTGetHWND()));
        // A colour has a zero top byte, so this value can't equal one and the comparison fails
        // visibly.
        if (!surface)
            return 0xDEADBEEF;
        // Rows are pitch bytes apart, which can be more than width times pixel size.
        const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
        uint32_t value = 0;
        std::memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
        uint8_t r, g, b;
        SDL_GetRGB(value, surface->format, &r, &g, &b);
        return (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
    }

    // Uncovers the window, then runs the main loop to its first frame move, where `atFrameMove` runs.
    static void UncoverThenFrameMove(const std::function<void()>& atFrameMove) {
        int frames = 0;
        // The reading is taken before this frame draws, so it sees what the uncovering alone
        // brought to the window. Later moves just repeat the shutdown. The hook keeps references
        // to this call's locals, so no frame may run once it has returned.
        g_onFrameMove = [&] {
            if (++frames == 1)
                atFrameMove();
            DXUTShutdown(0);
        };
        SDL_Event exposed{};
        exposed.type = SDL_WINDOWEVENT;
        exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
        exposed.window.windowID = SDL_GetWindowID(Sdl());
        // Queued only; the event is handled once the main loop runs, ahead of the frame move.
        SDL_PushEvent(&exposed);
        DXUTMainLoop();
    }
};

TEST_F(Framework, DeviceCreationCallsTheDeviceCallbacksInOrder) {
    Start();
    // "lost" and "destroyed" are in the filter to show that creation doesn't cause them.
    EXPECT_THAT(Only({"acceptable", "modify", "created", "reset", "lost", "destroyed"}),
                ElementsAre("acceptable", "modify", "created", "reset"));
    EXPECT_TRUE(g_insideWhileCreated);
    EXPECT_EQ(g_windowFromCallback, E_FAIL); // no window creation from inside a device callback
    EXPECT_FALSE(GetDXUTState().GetInsideDeviceCallback());
    EXPECT_EQ(g_backBuffer.Width, 640u);
    EXPECT_EQ(g_backBuffer.Height, 480u);
    ASSERT_NE(DXUTGetD3D9Device(), nullptr);
    EXPECT_NE(DXUTDelayLoadD3D9(), nullptr);
    EXPECT_TRUE(DXUTIsWindowed());
    // Still one window, although Created tried to open a second.
    EXPECT_EQ(Only({"WM_CREATE"}).size(), 1u);
}

TEST_F(Framework, RefusedDeviceIsNotCreated) {
    g_accept = false;
    ASSERT_EQ(DXUTInit(false, false), S_OK);
    EXPECT_TRUE(FAILED(DXUTCreateDevice(true, 640, 480)));
    // The refusal comes before creation, so neither later callback runs.
    EXPECT_THAT(Only({"acceptable", "created", "reset"}), ElementsAre("acceptable"));
    EXPECT_EQ(DXUTGetD3D9Device(), nullptr);
    // Without a device the loop fails at once instead of waiting for messages.
    EXPECT_EQ(DXUTMainLoop(), E_FAIL);
}

TEST_F(Framework, UserSizeIsOverriddenAndStartPositionKept) {
    // The process arguments ask for 800 x 600 at 10,20, and the string given to Start asks for 640
    // x 480. The string wins where both speak, and the position, named only here, survives.
    dxut::SetProcessArgumentsForTesting(std::vector<std::u16string>{
        u"zenthorix", u"-width:800", u"-height:600", u"-startx:10", u"-starty:20"});
    Start(u"dummy -width:640 -height:480 -forcevsync:0");
    RECT client{};
    ASSERT_TRUE(GetClientRect(DXUTGetHWND(), &client));
    EXPECT_EQ(client.right, 640);
    EXPECT_EQ(client.bottom, 480);
    EXPECT_EQ(g_backBuffer.Width, 640u);
    EXPECT_EQ(g_backBuffer.Height, 480u);
    int x = 0, y = 0;
    SDL_GetWindowPosition(win32::SdlWindowOf(DXUTGetHWND()), &x, &y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 20);
    EXPECT_FALSE(GetDXUTState().GetWindowCreatedWithDefaultPositions());
    EXPECT_EQ(GetDXUTState().GetOverrideStartX(), 10);
}

TEST_F(Framework, SecondWindowCreationCreatesNothingAndLongTitlesAreCut) {
    ASSERT_EQ(DXUTInit(false, false), S_OK);
    const std::u16string title(300, u'T');
    ASSERT_EQ(DXUTCreateWindow(title.c_str()), S_OK);
    const HWND first = DXUTGetHWND();
    // No start position was given, so the flag is the opposite of the one in the test before.
    EXPECT_TRUE(GetDXUTState().GetWindowCreatedWithDefaultPositions());
    // Of the 300 characters, the first 255 are kept.
    EXPECT_EQ(std::u16string(GetDXUTState().GetWindowTitle()), title.substr(0, 255));
    // A repeated call reports success yet leaves the handle and the count of WM_CREATE messages as
    // they were.
    EXPECT_EQ(DXUTCreateWindow(u"again"), S_OK);
    EXPECT_EQ(DXUTGetHWND(), first);
    EXPECT_EQ(Only({"WM_CREATE"}).size(), 1u);
}

TEST_F(Framework, EachFrameMovesThenRendersThenPresents) {
    Start();
    const bool readable = Readable();
    g_log.clear();
    g_clearColour = 0xFFFF0000;
    DXUTRender3DEnvironment();
    if (readable) {
        EXPECT_EQ(ShownPixel(100, 100), 0xFF0000u);
    }
    // A second colour, read at the far corner, shows that the new frame reached the window and
    // covers it to the last pixel.
    g_clearColour = 0xFF00FF00;
    DXUTRender3DEnvironment();
    if (readable) {
        EXPECT_EQ(ShownPixel(639, 479), 0x00FF00u);
    }
    EXPECT_THAT(g_log, ElementsAre("move", "render", "move", "render"));
}

TEST_F(Framework, TheWindowAppearsWithItsFirstFrame) {
    Start();
    // Start creates the window hidden, and the first rendered frame reveals it, so no empty window
    // is seen.
    EXPECT_TRUE(SDL_GetWindowFlags(Sdl()) & SDL_WINDOW_HIDDEN);
    g_clearColour = 0xFF102030;
    DXUTRender3DEnvironment();
    EXPECT_FALSE(SDL_GetWindowFlags(Sdl()) & SDL_WINDOW_HIDDEN);
    if (Readable()) {
        EXPECT_EQ(ShownPixel(5, 5), 0x102030u);
    }
}

TEST_F(Framework, AnUncoveredWindowGetsTheLastFrameAgainBeforeTheNextOne) {
    Start();
    if (!Readable())
        GTEST_SKIP() << "the shown picture cannot be read back";
    g_clearColour = 0xFF0000FF;
    DXUTRender3DEnvironment();
    // Changed behind the presenter's back: only showing the back buffer again brings it to the window.
    DXUTGetD3D9Device()->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF00FF00, 1.0f, 0);
    uint32_t atFrameMove = 0;
    // The clear colour is still blue, so a new frame couldn't produce green. Green here means the
    // back buffer was shown again before the frame move; blue would mean the old picture was left.
    UncoverThenFrameMove([&] { atFrameMove = ShownPixel(10, 10); });
    EXPECT_EQ(atFrameMove, 0x00FF00u);
}

// At the back buffer's size the device draws into the window's own pixels; once the window is resized
// those go, and the last picture, taken back from them first, is shown again scaled.
TEST_F(Framework, AResizedWindowGetsThePictureTheDeviceDrewIntoTheOldOne) {
    Start();
    if (!Readable())
        GTEST_SKIP() << "the shown picture cannot be read back";
    g_clearColour = 0xFF0000FF;
    DXUTRender3DEnvironment();
    auto* device = dynamic_cast<d3d9::Device*>(DXUTGetD3D9Device());
    ASSERT_NE(device, nullptr);
    // Same address: the device's colour plane is the window surface's memory, so there is no
    // separate copy of the picture to fall back on.
    EXPECT_EQ(static_cast<void*>(device->ColourPlane()), SDL_GetWindowSurface(Sdl())->pixels);
    g_clearColour = 0xFF00FF00; // drawn into the window's pixels alone
    DXUTRender3DEnvironment();

    // Behind the framework's back: the device keeps drawing into the window as it was.
    ASSERT_EQ(SDL_SetWindowFullscreen(Sdl(), SDL_WINDOW_FULLSCREEN_DESKTOP), 0);
    int width = 0, height = 0;
    SDL_GetWindowSize(Sdl(), &width, &height);
    // A desktop no wider than the picture would need no enlarging and prove nothing.
    ASSERT_GT(width, 640);
    const dxut::Placement p = dxut::Letterbox(width, height, 640, 480);
    uint32_t middle = 0, corner = 0;
    UncoverThenFrameMove([&] {
        // The centre and the last pixel inside the bars are both read, so a picture that was only
        // partly scaled would be noticed.
        middle = ShownPixel(p.x + p.width / 2, p.y + p.height / 2);
        corner = ShownPixel(p.x + p.width - 1, p.y + p.height - 1);
    });
    EXPECT_EQ(middle, 0x00FF00u);
    EXPECT_EQ(corner, 0x00FF00u);
}

TEST_F(Framework, NestedFramesRunInsideAFrameMoveButNotInsideDrawing) {
    Start();
    bool nested = false;
    g_onFrameMove = [&] {
        // The guard stops the nested frame's own move from starting yet another frame without end.
        if (!nested) {
            nested = true;
            DXUTRender3DEnvironment();
        }
    };
    g_onRender = [] { DXUTRender3DEnvironment(); };
    g_log.clear();
    DXUTRender3DEnvironment();
    // The outer move starts a nested frame, which logs its move and render; then the outer render
    // follows. The calls made from g_onRender add nothing, so drawing can't re-enter itself.
    EXPECT_THAT(g_log, ElementsAre("move", "move", "render", "render"));
}

TEST_F(Framework, TimerMessagesEvery16MillisecondsReachTheMessageProcedure) {
    // With the clock frozen, time passes only through AdvanceClock, which makes the number of
    // timer messages exact. This comes before Start because the timer is set while the window is
    // being created.
    win32::FreezeClock(1'000'000'000);
    int timers = 0, idleFrames = 0;
    bool inTimer = false;
    g_onMessage = [&](HWND window, UINT message, WPARAM, LPARAM) {
        if (message == WM_CREATE)
            SetTimer(window, 1, 16, nullptr);
        if (message != WM_TIMER)
            return false;
        ++timers;
        inTimer = true;
        // Rendering from the handler must work too. inTimer marks these frames so that the frame
        // move hook neither advances the clock nor counts them.
        DXUTRender3DEnvironment();
        inTimer = false;
        return true;
    };
    g_onFrameMove = [&] {
        if (inTimer)
            return;
        // Each idle frame takes 4 ms, so a 16 ms timer comes due every fourth one. After 42 frames
        // 168 ms have passed: ten timers by 160 ms, and the eleventh would need 176.
        win32::AdvanceClock(4'000'000);
        if (++idleFrames == 42)
            DXUTShutdown(0);
    };
    Start();
    g_log.clear();
    EXPECT_EQ(DXUTMainLoop(), S_OK);
    EXPECT_EQ(timers, 10); // 168 ms of frames
    // The idle frames and the ten drawn by the timer handler. The 42nd is included, since a
    // shutdown during the move still lets that frame render.
    EXPECT_EQ(Only({"render"}).size(), 42u + 10u);
}

TEST_F(Framework, ToggleGoesThroughLostAndResetAndLetterboxesThePictureAndTheMouse) {
    Start();
    g_log.clear();
    ASSERT_EQ(DXUTToggleFullScreen(), S_OK);
    EXPECT_FALSE(DXUTIsWindowed());
    EXPECT_TRUE(SDL_GetWindowFlags(Sdl()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    RECT client{};
    GetClientRect(DXUTGetHWND(), &client);
    // The client area keeps the layout size in full screen although the SDL window covers the
    // desktop, so callers needn't know about the scaling.
    EXPECT_EQ(client.right, 640);
    EXPECT_EQ(client.bottom, 480);

    // A green frame with a red lower right quarter, scaled to the desktop (the window takes it
    // when it appears with the first frame).
    DXUTRender3DEnvironment();
    int width = 0, height = 0;
    SDL_GetWindowSize(Sdl(), &width, &height);
    ASSERT_GT(width, 640);
    const dxut::Placement p = dxut::Letterbox(width, height, 640, 480);
    g_clearColour = 0xFF00FF00;
    g_onRender = [] {
        const D3DRECT quarter{320, 240, 640, 480};
        DXUTGetD3D9Device()->Clear(1, &quarter, D3DCLEAR_TARGET, 0xFFFF0000, 1.0f, 0);
    };
    // Finds the window pixel for the centre of a layout pixel. With a 1280 x 720 window the
    // picture is 960 wide at x 160, so layout x 318 gives (318 * 960 + 480) / 640 = 477, plus 160
    // is 637.
    const auto shown = [&](int layoutX, int layoutY) {
        return ShownPixel(p.x + (layoutX * p.width + p.width / 2) / 640,
                          p.y + (layoutY * p.height + p.height / 2) / 480);
    };
    g_log.clear();
    OneFrameWith({Motion(p.x + p.width / 2, p.y + p.height / 2), Motion(p.x + p.width - 1, p.y)});
    // Window positions come back in layout coordinates: for a picture 960 wide, column 480 becomes
    // 320 and column 959 becomes 639. The subset match lets the loop's other entries, such as
    // "move", stand beside them.
    EXPECT_THAT((std::vector<std::string>{"mouse 00 320,240", "mouse 00 639,0"}), IsSubsetOf(g_log));
    if (Readable()) {
        // Samples lie two pixels either side of the quarter's edge at 320,240, so rounding in the
        // scaling can't pick the wrong colour.
        EXPECT_EQ(shown(318, 238), 0x00FF00u);
        EXPECT_EQ(shown(322, 242), 0xFF0000u);
        EXPECT_EQ(shown(639, 479), 0xFF0000u);
    }

    g_log.clear();
    ASSERT_EQ(DXUTToggleFullScreen(), S_OK);
    EXPECT_TRUE(DXUTIsWindowed());
    // Going back to the window resets the same device; it is neither destroyed nor created again.
    EXPECT_THAT(g_log, ElementsAre("lost", "reset"));
    SDL_GetWindowSize(Sdl(), &width, &height);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    // At the layout size there is no scaling or bar, so the position passes through unchanged.
    OneFrameWith({Motion(100, 100)});
    EXPECT_THAT((std::vector<std::string>{"mouse 00 100,100"}), IsSubsetOf(g_log));
    if (Readable()) {
        EXPECT_EQ(ShownPixel(318, 238), 0x00FF00u);
        EXPECT_EQ(ShownPixel(322, 242), 0xFF0000u);
    }
}

// In full screen the picture is scaled again only where a frame changed it, unless the window lost
// what it showed: then the next frame is shown whole.
TEST_F(Framework, InFullScreenOnlyChangesAreScaledAgainUntilThePictureIsLost) {
    Start();
    if (!Readable())
        GTEST_SKIP() << "the shown picture cannot be read back";
    ASSERT_EQ(DXUTToggleFullScreen(), S_OK);
    g_clearColour = 0xFF0000FF;
    // With depth cleared too, a frame does not depend on the one before.
    g_onRender = [] { DXUTGetD3D9Device()->Clear(0, nullptr, D3DCLEAR_ZBUFFER, 0, 1.0f, 0); };
    DXUTRender3DEnvironment();
    int width = 0, height = 0;
    SDL_GetWindowSize(Sdl(), &width, &height);
    const dxut::Placement p = dxut::Letterbox(width, height, 640, 480);
    const int x = p.x + p.width / 4, y = p.y + p.height / 4;
    DXUTRender3DEnvironment(); // the first frame may meet SDL's surface of the old size
    ASSERT_EQ(ShownPixel(x, y), 0x0000FFu);

    // Pixels of the window changed behind the presenter's back stay as long as no frame changes them.
    SDL_Surface* surface = SDL_GetWindowSurface(Sdl());
    // Writes one red pixel straight into the window surface, where the presenter doesn't learn of
    // it. Whether it survives tells if that spot was scaled again.
    const auto scribble = [&] {
        auto* row = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        const uint32_t red = SDL_MapRGB(surface->format, 0xFF, 0, 0);
        std::memcpy(row + x * surface->format->BytesPerPixel, &red, surface->format->BytesPerPixel);
    };
    scribble();
    DXUTRender3DEnvironment();
    // The frame drew the same picture as the last, so nothing was scaled and the red pixel is
    // still there.
    EXPECT_EQ(ShownPixel(x, y), 0xFF0000u);
    g_onRender = [] {
        DXUTGetD3D9Device()->Clear(0, nullptr, D3DCLEAR_ZBUFFER, 0, 1.0f, 0);
        const D3DRECT corner{0, 0, 8, 8};
        DXUTGetD3D9Device()->Clear(1, &corner, D3DCLEAR_TARGET, 0xFF00FF00, 1.0f, 0);
    };
    DXUTRender3DEnvironment();
    // Only the 8 x 8 corner changed. The red pixel sits a quarter of the way into the picture,
    // well outside it, and is left alone while the corner turns green.
    EXPECT_EQ(ShownPixel(x, y), 0xFF0000u);
    EXPECT_EQ(ShownPixel(p.x + 1, p.y + 1), 0x00FF00u);

    // Tells the presenter that the window's contents can't be relied on, so the next frame is
    // scaled in full and blue replaces the red pixel.
    dxut::TheState().presenter->ShowWholeNext();
    DXUTRender3DEnvironment();
    EXPECT_EQ(ShownPixel(x, y), 0x0000FFu);
}

TEST_F(Framework, AltEnterTogglesOnlyWithHotKeysOn) {
    Start();
    const HWND window = DXUTGetHWND();
    // The three switches are Alt+Enter, Escape and Pause. With all off, the keys still reach the
    // callback but have no effect of their own.
    DXUTSetHotkeyHandling(false, false, false);
    g_log.clear();
    SendMessageW(window, WM_SYSKEYDOWN, VK_RETURN, 1 | KF_ALTDOWN_BIT);
    SendMessageW(window, WM_KEYDOWN, VK_ESCAPE, 1);
    EXPECT_THAT(g_log, ElementsAre("key 13 down alt", "key 27 down"));
    EXPECT_TRUE(IsWindow(window));

    DXUTSetHotkeyHandling(true, false, false);
    g_log.clear();
    SendMessageW(window, WM_SYSKEYDOWN, VK_RETURN, 1 | KF_ALTDOWN_BIT);
    SendMessageW(window, WM_SYSKEYDOWN, VK_RETURN, 1 | KF_ALTDOWN_BIT | KF_REPEAT_BIT); // held: once
    // The held key is reported a second time but toggles nothing. A second toggle would have put
    // the window back out of full screen.
    EXPECT_THAT(g_log, ElementsAre("key 13 down alt", "lost", "reset", "key 13 down alt"));
    EXPECT_FALSE(DXUTIsWindowed());

    DXUTSetHotkeyHandling(true, true, false);
    SendMessageW(window, WM_KEYDOWN, VK_ESCAPE, 1);
    // SendMessageW returns after the message is handled, so Escape has already destroyed the
    // window here.
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(Framework, ShutdownInsideAFrameEndsTheLoopAndKeepsTheDevice) {
    int frames = 0;
    g_onFrameMove = [&] {
        if (++frames == 3)
            DXUTShutdown(5);
    };
    Start();
    g_log.clear();
    EXPECT_EQ(DXUTMainLoop(), S_OK);
    EXPECT_EQ(frames, 3);
    // The third frame is finished before the window goes. The device callbacks stay silent,
    // because a shutdown from inside a frame leaves the device alone.
    EXPECT_THAT(Only({"render", "WM_DESTROY", "lost", "destroyed"}),
                ElementsAre("render", "render", "render", "WM_DESTROY"));
    EXPECT_EQ(DXUTGetExitCode(), 5);
    EXPECT_EQ(DXUTGetHWND(), nullptr);
    EXPECT_NE(DXUTGetD3D9Device(), nullptr);

    // Called outside the loop, this releases the device that was kept, with "lost" before
    // "destroyed".
    DXUTShutdown(5);
    EXPECT_THAT(Only({"lost", "destroyed"}), ElementsAre("lost", "destroyed"));
    EXPECT_EQ(DXUTGetD3D9Device(), nullptr);
    EXPECT_EQ(DXUTGetExitCode(), 5);
}

TEST_F(Framework, ShutdownFromAMessageHandlerEndsTheLoop) {
    g_onMessage = [](HWND, UINT message, WPARAM, LPARAM) {
        if (message == WM_USER)
            DXUTShutdown(2);
        // Returning false lets normal processing go on, so the loop ends because of the shutdown
        // call and not because the message was held back.
        return false;
    };
    Start();
    PostMessageW(DXUTGetHWND(), WM_USER, 0, 0);
    EXPECT_EQ(DXUTMainLoop(), S_OK);
    EXPECT_EQ(DXUTGetExitCode(), 2);
}

TEST_F(Framework, ClosingTheWindowEndsTheLoop) {
    Start();
    // The close command becomes WM_CLOSE, whose handling destroys the window, and that ends the
    // loop with exit code 0.
    PostMessageW(DXUTGetHWND(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(DXUTMainLoop(), S_OK);
    EXPECT_THAT(Only({"WM_CLOSE", "WM_DESTROY"}), ElementsAre("WM_CLOSE", "WM_DESTROY"));
    EXPECT_EQ(DXUTGetExitCode(), 0);
}

TEST_F(Framework, SdlInputReachesTheCallbacks) {
    int frames = 0;
    g_onFrameMove = [&] {
        if (++frames == 1)
            DXUTShutdown(0);
    };
    Start();
    const Uint32 id = SDL_GetWindowID(Sdl());
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = id;
    // Outside the 640 x 480 picture on both axes: the callback gets 639,0, the nearest position
    // inside.
    motion.motion.x = 700;
    motion.motion.y = -3;
    SDL_PushEvent(&motion);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.windowID = id;
    key.key.state = SDL_PRESSED;
    // Only the scancode is filled in, so the key must be found from it: keypad 1 gives virtual key
    // 97, VK_NUMPAD1.
    key.key.keysym.scancode = SDL_SCANCODE_KP_1;
    SDL_PushEvent(&key);
    // The events are still queued, so clearing the log now loses nothing of them.
    g_log.clear();
    DXUTMainLoop();
    EXPECT_THAT((std::vector<std::string>{"mouse 00 639,0", "key 97 down"}), IsSubsetOf(g_log));
    // No release was sent, so polling still finds the key down after the loop has ended.
    EXPECT_NE(GetAsyncKeyState(VK_NUMPAD1), 0);
}

TEST_F(Framework, MouseMovesAreReportedOnlyWhenAskedFor) {
    Start();
    const HWND window = DXUTGetHWND();
    g_log.clear();
    SendMessageW(window, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10, 20));
    DXUTSetCallbackMouse(Mouse, false);
    // Missing from the expected log: with false a plain move is dropped, while the button and the
    // wheel below still come through.
    SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(11, 21));
    SendMessageW(window, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(12, 22));
    // The wheel step travels in the high word. Casting through SHORT and WORD keeps -120 as a
    // 16-bit pattern without spreading its sign over the rest.
    SendMessageW(window, WM_MOUSEWHEEL, WPARAM(WORD(SHORT(-120))) << 16, MAKELPARAM(12, 22));
    EXPECT_THAT(g_log, ElementsAre("mouse 10 10,20", "mouse 01 12,22", "mouse 00 12,22 wheel -120"));
}

TEST_F(Framework, MinimizeAndActivationAreTracked) {
    Start();
    const HWND window = DXUTGetHWND();
    EXPECT_TRUE(DXUTIsActive());
    SendMessageW(window, WM_ACTIVATEAPP, FALSE, 0);
    EXPECT_FALSE(DXUTIsActive());
    SendMessageW(window, WM_ACTIVATEAPP, TRUE, 0);
    EXPECT_TRUE(DXUTIsActive());

    ShowWindow(window, SW_MINIMIZE);
    EXPECT_TRUE(GetDXUTState().GetMinimized());
    // Minimized from a window, so the full-screen flag stays off; the second round below turns it
    // on.
    EXPECT_FALSE(GetDXUTState().GetMinimizedWhileFullscreen());
    SendMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(GetDXUTState().GetMinimized());

    DXUTToggleFullScreen();
    ShowWindow(window, SW_MINIMIZE);
    EXPECT_TRUE(GetDXUTState().GetMinimizedWhileFullscreen());
    // The first round restored through a system command and this one through ShowWindow; either
    // must clear the minimized state.
    ShowWindow(window, SW_RESTORE);
    EXPECT_FALSE(GetDXUTState().GetMinimized());
    EXPECT_FALSE(GetDXUTState().GetMinimizedWhileFullscreen());
    // After two rounds of minimizing and restoring, no pause may be left over, or the window would
    // come back without drawing.
    EXPECT_FALSE(DXUTIsRenderingPaused());
}

} // namespace
