// Full screen in a real X server, with and without a window manager (openbox): Alt+Enter and the
// maximize box, the picture letterboxed into the screen, and the buttons reachable by the mouse in
// both states. The screen is 1280 x 720, so full screen has bars left and right.
#include <signal.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include "tests/e2e/game/x_session.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;
constexpr int kStartButtonX = 185 + 145; // the start button's middle, in layout pixels
constexpr int kStartButtonY = 391 + 35;

// Where the 640 x 480 picture is on the screen.
struct Box {
    int x, y, width, height;
};
constexpr Box kLetterbox{160, 0, 960, 720};

bool Near(uint32_t a, uint32_t b, int tolerance) {
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

// The screen pixel whose centre falls in the middle of layout pixel (x, y).
std::pair<int, int> OnScreen(const Box& at, int x, int y) {
    return {at.x + ((2 * x + 1) * at.width) / (2 * 640), at.y + ((2 * y + 1) * at.height) / (2 * 480)};
}

// The title's background, away from its buttons, is on the screen in the box: each sampled screen
// pixel matches the picture there or a neighbour (scaling may round to either).
bool ShowsTitle(const zxtest::Image& shot, const Box& at) {
    static const zxtest::Image picture = [] {
        zxtest::Image image;
        zxtest::ReadPng(zxtest::SourcePath("data/tq/texture/trialzentho/bg_demo_00.png"), image);
        return image;
    }();
    const auto covered = [](int x, int y) {
        return (x >= 40 && x < 605 && y >= 314 && y < 372) || (x >= 175 && x < 485 && y >= 381 && y < 470);
    };
    int checked = 0;
    for (int y = 7; y < picture.height - 1; y += 37)
        for (int x = 5; x < picture.width - 1; x += 41) {
            if (covered(x, y) || (picture.at(x, y) >> 24) != 0xFF)
                continue;
            const auto [sx, sy] = OnScreen(at, x, y);
            if (sx >= shot.width || sy >= shot.height)
                return false;
            bool matched = false;
            for (int dy = -1; dy <= 1 && !matched; ++dy)
                for (int dx = -1; dx <= 1 && !matched; ++dx)
                    matched = Near(shot.at(sx, sy), picture.at(x + dx, y + dy), 4);
            if (!matched)
                return false;
            ++checked;
        }
    return checked > 50;
}

bool BarsAreBlack(const zxtest::Image& shot) {
    for (int y = 10; y < kScreenHeight; y += 50)
        for (int x : {5, 80, 155, 1125, 1200, 1275})
            if (!Near(shot.at(x, y), 0xFF000000, 0))
                return false;
    return true;
}

class FullScreenEndToEnd : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
        char folder[] = "/tmp/zx-fullscreen-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        runtime = folder;
        env = x.Environment();
        env["XDG_RUNTIME_DIR"] = runtime;
        env["SDL_AUDIODRIVER"] = "dummy";
        mkdir(ZX_SHOT_DIR, 0755);
    }
    void TearDown() override {
        for (pid_t* child : {&game, &manager})
            if (*child > 0 && e2e::WaitExit(*child, 0) == -1000) {
                kill(*child, SIGKILL);
                e2e::WaitExit(*child, 5000);
            }
        std::system(("rm -rf '" + runtime + "'").c_str());
    }

    // openbox, started again if it ends before it has announced itself (a server still starting up
    // can refuse its first connection).
    void StartWindowManager() {
        const auto end = Clock::now() + std::chrono::seconds(30);
        while (!x.WindowManagerRunning() && Clock::now() < end) {
            if (manager <= 0)
                manager = e2e::Spawn({"openbox"}, env);
            ASSERT_GT(manager, 0) << "openbox could not be started (Debian package openbox)";
            if (e2e::WaitExit(manager, 100) != -1000)
                manager = -1; // it ended: once more
        }
        ASSERT_TRUE(x.WindowManagerRunning()) << "openbox did not start";
    }

    // Starts the game and waits for its title screen in the window.
    void StartGameToTheTitle() {
        game = e2e::Spawn({ZX_GAME_PROGRAM}, env);
        ASSERT_GT(game, 0);
        window = x.FindWindow("Zenthorix", 20000);
        ASSERT_NE(window, 0u) << "no window named Zenthorix";
        ASSERT_TRUE(WaitFor(
            "title", [&](const zxtest::Image& shot) { return ShowsTitle(shot, Windowed()); }, 120));
    }

    Box Windowed() const {
        e2e::XSession::Box area;
        x.ClientArea(window, &area);
        return {area.x, area.y, area.width, area.height};
    }

    bool WindowIs(int width, int height) const {
        const Box box = Windowed();
        return box.width == width && box.height == height;
    }

    // Screenshots until one satisfies the check, for at most the given seconds.
    bool WaitFor(const std::string& name, const std::function<bool(const zxtest::Image&)>& check,
                 int seconds) {
        const auto end = Clock::now() + std::chrono::seconds(seconds);
        do {
            zxtest::Image shot;
            if (x.Screenshot(std::string(ZX_SHOT_DIR) + "/fullscreen_" + name + ".png", &shot) && check(shot))
                return true;
        } while (Clock::now() < end);
        return false;
    }

    // The check holds on every screenshot taken during the given time.
    bool HoldsFor(const std::string& name, const std::function<bool(const zxtest::Image&)>& check,
                  int milliseconds) {
        const auto end = Clock::now() + std::chrono::milliseconds(milliseconds);
        do {
            zxtest::Image shot;
            if (!x.Screenshot(std::string(ZX_SHOT_DIR) + "/fullscreen_" + name + ".png", &shot) ||
                !check(shot))
                return false;
        } while (Clock::now() < end);
        return true;
    }

    bool FullScreen() const {
        const auto state = x.AtomNames(window, "_NET_WM_STATE");
        return std::find(state.begin(), state.end(), "_NET_WM_STATE_FULLSCREEN") != state.end();
    }

    e2e::XSession x{std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24"};
    std::string runtime;
    std::map<std::string, std::string> env;
    pid_t manager = -1;
    pid_t game = -1;
    unsigned long window = 0;
};

TEST_F(FullScreenEndToEnd, WithoutAWindowManagerAltEnterLeavesTheGameWindowedAndUsable) {
    ASSERT_NO_FATAL_FAILURE(StartGameToTheTitle());
    const Box before = Windowed();
    ASSERT_EQ(before.width, 640);
    // Without a window manager the keyboard goes to the window under the pointer.
    x.MoveMouse(window, 600, 20);
    for (const char* press : {"first", "second"}) {
        x.PressKeys("alt+Return");
        EXPECT_TRUE(HoldsFor(
            std::string("bare_") + press + "_toggle",
            [&](const zxtest::Image& shot) { return ShowsTitle(shot, before) && WindowIs(640, 480); }, 1500))
            << "the " << press << " Alt+Enter changed what is shown";
    }
    // Every button is where it is drawn: the start button leaves the title.
    x.Click(window, kStartButtonX, kStartButtonY);
    EXPECT_TRUE(WaitFor(
        "bare_started", [&](const zxtest::Image& shot) { return !ShowsTitle(shot, before); }, 20))
        << "the start button did not take the click";
    ASSERT_TRUE(x.RequestClose(window));
    EXPECT_EQ(e2e::WaitExit(game, 15000), 0);
    game = -1;
}

TEST_F(FullScreenEndToEnd, UnderAWindowManagerTheMaximizeBoxAndAltEnterEnterAndLeaveFullScreen) {
    ASSERT_NO_FATAL_FAILURE(StartWindowManager());
    ASSERT_NO_FATAL_FAILURE(StartGameToTheTitle());
    ASSERT_TRUE(WindowIs(640, 480));
    const auto actions = x.AtomNames(window, "_NET_WM_ALLOWED_ACTIONS");
    EXPECT_NE(std::find(actions.begin(), actions.end(), "_NET_WM_ACTION_MAXIMIZE_HORZ"), actions.end())
        << "the window manager offers no maximize";

    // The maximize box: full screen, letterboxed, and not left maximized.
    ASSERT_TRUE(x.RequestMaximize(window));
    EXPECT_TRUE(WaitFor(
        "maximized",
        [&](const zxtest::Image& shot) {
            return WindowIs(kScreenWidth, kScreenHeight) && ShowsTitle(shot, kLetterbox) &&
                   BarsAreBlack(shot);
        },
        30))
        << "the maximize box did not bring the letterboxed full screen";
    EXPECT_TRUE(FullScreen());
    const auto state = x.AtomNames(window, "_NET_WM_STATE");
    EXPECT_EQ(std::find(state.begin(), state.end(), "_NET_WM_STATE_MAXIMIZED_VERT"), state.end());

    // Alt+Enter: back to the 640 x 480 window.
    x.PressKeys("alt+Return");
    EXPECT_TRUE(WaitFor(
        "windowed_again",
        [&](const zxtest::Image& shot) { return WindowIs(640, 480) && ShowsTitle(shot, Windowed()); }, 30))
        << "Alt+Enter did not return to the window";
    EXPECT_FALSE(FullScreen());

    // Alt+Enter: full screen again, where the start button takes a click at its scaled place.
    x.PressKeys("alt+Return");
    ASSERT_TRUE(WaitFor(
        "full_screen_again",
        [&](const zxtest::Image& shot) {
            return WindowIs(kScreenWidth, kScreenHeight) && ShowsTitle(shot, kLetterbox);
        },
        30))
        << "Alt+Enter did not enter full screen";
    const auto [startX, startY] = OnScreen(kLetterbox, kStartButtonX, kStartButtonY);
    x.ClickScreen(startX, startY);
    EXPECT_TRUE(WaitFor(
        "started", [&](const zxtest::Image& shot) { return !ShowsTitle(shot, kLetterbox); }, 20))
        << "the start button did not take the click in full screen";

    x.PressKeys("alt+Return");
    EXPECT_TRUE(WaitFor(
        "windowed_in_the_game", [&](const zxtest::Image&) { return WindowIs(640, 480); }, 30));
    ASSERT_TRUE(x.RequestClose(window));
    EXPECT_EQ(e2e::WaitExit(game, 15000), 0);
    game = -1;
}

} // namespace
