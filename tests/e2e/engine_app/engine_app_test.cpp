// The engine test application run through the framework's main loop: its pictures come from an archive
// packed here in memory, and synthetic SDL input clicks its button and types a key.
// By hand in an X server, keeping the window open N seconds after the script for a screenshot:
//   DISPLAY=:99 SDL_VIDEODRIVER=x11 ZX_ENGINE_APP_HOLD_SECONDS=10
//   <build>/tests/e2e/engine_app/engine_app_e2e_test
#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/framework_callbacks.h"
#include "engine/dialog/chat_box.h"
#include "engine/dialog/gui_button.h"
#include "engine/input/input_system.h"
#include "tests/e2e/engine_app/engine_test_app.h"
#include "tests/e2e/engine_app/test_screen.h"
#include "tests/engine/device/engine_fixture.h"
#include "tools/packer/archive_writer.h"

using namespace OrvEngine;
using engineapp::CEngineTestApp;

namespace {

// The test screen puts the 160 x 48 button picture at (240, 200), so its middle is (240 + 80, 200
// + 24). Moving the button there means changing these two.
constexpr int kButtonX = 320; // the button's middle
constexpr int kButtonY = 224;
constexpr u32 kTimeoutSteps = 3000;

// A w x h picture whose every pixel comes from f(x, y).
template <typename F>
std::vector<uint8_t> Picture(int w, int h, F f) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.push_back(f(x, y));
    return enginetest::EncodePng(w, h, pixels);
}

// Blends each colour channel from a at t = 0 to b at t = range, and forces alpha to 0xFF whatever
// a and b hold. The channels are signed because the difference can be negative: blue from 0xAA to
// 0x5B at t = 55 of 110 is 170 - 39 = 131, the division cutting towards zero.
uint32_t Mix(uint32_t a, uint32_t b, int t, int range) {
    uint32_t out = 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const int ca = int((a >> shift) & 0xFF), cb = int((b >> shift) & 0xFF);
        out |= uint32_t(ca + (cb - ca) * t / range) << shift;
    }
    return out;
}

// The names have to match the paths that CTestScreen's constructor asks for. In the background x +
// y runs from 0 to 63 + 47 = 110, so the last corner is exactly the second colour.
std::vector<uint8_t> MakeArchive() {
    std::vector<zxpack::ArchiveEntry> files;
    files.push_back({"data/app/background.png",
                     Picture(64, 48, [](int x, int y) { return Mix(0xFF2D32AA, 0xFF5A3B5B, x + y, 110); })});
    files.push_back({"data/app/badge.png", Picture(64, 64, [](int x, int y) {
                         const int dx = x - 32, dy = y - 32, d = dx * dx + dy * dy;
                         // Squared distances avoid a root: a disc of radius 18 inside a ring up to
                         // 28, transparent beyond. At (32, 4) d is 784, which is not below 28 *
                         // 28, so that pixel is already outside; (32, 5) gives 729 and is in the
                         // ring.
                         return d < 28 * 28 ? (d < 18 * 18 ? 0xFFE1F2DFu : 0xFFDCD6C8u) : 0x00000000u;
                     })});
    files.push_back({"data/app/button.png", Picture(160, 48, [](int x, int y) {
                         // A border two pixels wide: columns 0, 1, 158 and 159, rows 0, 1, 46 and
                         // 47.
                         const bool edge = x < 2 || y < 2 || x > 157 || y > 45;
                         return edge ? 0xFF1E3A26u : Mix(0xFF4C9A5E, 0xFF2F6B3D, y, 48);
                     })});
    files.push_back({"data/app/panel.png", Picture(560, 130, [](int x, int y) {
                         const bool edge = x < 3 || y < 3 || x > 556 || y > 126;
                         return edge ? 0xFF5A3B5Bu : 0xF0DCD6C8u;
                     })});
    return zxpack::BuildArchive(files);
}

// SDL_PushEvent copies the event into SDL's queue, so a local one is enough here and in the
// helpers below.
void PushMouseMotion(int x, int y, Uint32 buttons) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = buttons;
    SDL_PushEvent(&event);
}

void PushMouseButton(bool down, int x, int y) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

// Only the scancode is filled in; keysym.sym stays 0, so whatever reads this event must go by the
// scancode.
void PushKey(bool down, SDL_Scancode scancode) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = scancode;
    SDL_PushEvent(&event);
}

void PushText(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    SDL_strlcpy(event.text.text, text, sizeof(event.text.text));
    SDL_PushEvent(&event);
}

// Counts 60 steps to a second, so 10 gives 600. Unset, negative or non-numeric values give 0.
// kTimeoutSteps still limits the whole run, so a long hold is cut short there.
u32 HoldSteps() {
    const char* seconds = std::getenv("ZX_ENGINE_APP_HOLD_SECONDS");
    return seconds ? u32(std::max(0, std::atoi(seconds))) * 60 : 0;
}

// What the run saw, step by step.
struct SRun {
    std::vector<u32> shownStates; // the button's, after each step
    u32 captureStep = 0;
    u32 keyboardDownSteps = 0; // steps in which the keyboard state had A down
};

// Runs after a step has ended, so the state recorded first is that step's result and the events
// pushed below can only be taken in by a later one. The gaps between the cases leave several steps
// in each button state, which the test counts.
void Drive(CEngineTestApp& app, u32 step, SRun& run) {
    engineapp::CTestScreen* screen = app.GetScreen();
    run.shownStates.push_back(screen->GetButton()->GetShownState());
    if (CInputSystem::GetInstance()->GetKeyboard()->GetCurrent()[0x41])
        ++run.keyboardDownSteps;
    switch (step) {
    case 3:
        PushMouseMotion(kButtonX, kButtonY, 0);
        break;
    case 6:
        PushMouseButton(true, kButtonX, kButtonY);
        break;
    case 9:
        PushMouseButton(false, kButtonX, kButtonY);
        break;
    case 12:
        // Well to the right of the button, which ends at x = 400. The key pressed at step 15 is
        // still expected to go through the button, so this moves the cursor and not the focus.
        PushMouseMotion(600, 460, 0);
        break;
    case 15:
        // SDL reports a key and the text it types as separate events, so both are pushed: the
        // screen's keys list comes from the first and its typed string from the second. The
        // release follows one step later, which is why the keyboard state should show the key for
        // one step.
        PushKey(true, SDL_SCANCODE_A);
        PushText("a");
        break;
    case 16:
        PushKey(false, SDL_SCANCODE_A);
        break;
    default:
        break;
    }
    // A captureStep of 0 means no capture has been asked for yet, which works because steps count
    // from 1. Waiting for step 20 lets the input script finish even if the chat box is done
    // sooner.
    if (run.captureStep == 0 && step >= 20 && screen->GetChatBox()->IsFinished()) {
        run.captureStep = step;
        app.RequestCapture();
    }
    // The strict comparison leaves a frame for the capture to be taken in: requested at step 150
    // without a hold, the run shuts down at step 151.
    const bool done = run.captureStep != 0 && step > run.captureStep + HoldSteps();
    if (done || step >= kTimeoutSteps)
        DXUTShutdown(0);
}

TEST(EngineApp, DrawsAndTakesInputThroughTheFramework) {
    SRun run;
    // The script holds run by reference, so run is declared before app and outlives it.
    CEngineTestApp app(MakeArchive(), [&run](CEngineTestApp& a, u32 step) { Drive(a, step, run); });
    // The message manager has to exist before CreateEngine, which gives it the screen to focus.
    // The engine itself is created only once the window and device are there.
    app.CreateMessageManager();
    OrvEngine::RegisterFrameworkCallbacks(app);
    ASSERT_TRUE(SUCCEEDED(DXUTInit(true, false, u"dummy -width:640 -height:480")));
    DXUTSetHotkeyHandling(true, false, false);
    ASSERT_TRUE(SUCCEEDED(DXUTCreateWindow(app.GetWindowTitle().c_str())));
    ASSERT_TRUE(SUCCEEDED(DXUTCreateDevice(app.IsWindowed(), app.GetWidth(), app.GetHeight())));
    app.CreateEngine();
    EXPECT_EQ(DXUTMainLoop(), S_OK);

    engineapp::CTestScreen* screen = app.GetScreen();
    engineapp::CClickButton* button = screen->GetButton();
    EXPECT_LT(app.GetSteps(), kTimeoutSteps) << "the chat box never finished";
    EXPECT_EQ(button->clicks, 1) << "the click reached the button's click operation";
    EXPECT_EQ(screen->clickedChildren, std::vector<u32>{button->GetId()});
    const auto shown = [&](u32 state) {
        return std::count(run.shownStates.begin(), run.shownStates.end(), state);
    };
    EXPECT_GE(shown(BUTTON_STATE_PRESSED), 2) << "held over the button for several steps";
    EXPECT_GE(shown(BUTTON_STATE_MOUSE_OVER), 2);
    EXPECT_EQ(run.shownStates.back(), BUTTON_STATE_NORMAL) << "the cursor left the button";
    EXPECT_EQ(screen->keys, std::vector<u32>{0x41}) << "the key went from the focused button to its parent";
    EXPECT_EQ(screen->typed, u"a");
    EXPECT_EQ(run.keyboardDownSteps, 1u) << "down for one step in the keyboard state";
    EXPECT_EQ(screen->GetChatBox()->m_shown, engineapp::CTestScreen::kChatText);

    // Stops here if no frame was captured, before an empty image reaches the comparison.
    ASSERT_EQ(app.Captured().width, 640);
    EXPECT_TRUE(zxtest::MatchesGolden(app.Captured(), "tests/e2e/engine_app/golden/final_frame.png"));

    // Deletes the screen, so screen and button dangle from here on.
    app.ShutdownEngine();
    DXUTShutdown(0);
    app.DestroyMessageManager();
}

} // namespace
