// The real program in an Xvfb server where it cannot run normally: without any usable font it shows its
// error box and ends; without a display, or when another copy holds the single-instance lock, it ends at
// once with its start-up exit codes.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "tests/e2e/game/game_fixture.h"
#include "tests/e2e/game/x_session.h"

namespace {

using e2e::GameEndToEnd;

// Without any usable font the error box shows, and closing it ends the program in an orderly way.
TEST_F(GameEndToEnd, MissingFontShowsTheErrorBoxThenEndsAndTheSizeStaysFixed) {
    ASSERT_TRUE(x11.HasMessageBoxFonts())
        << "the X server has no core fonts for SDL's message box (Debian package xfonts-base)";
    const std::string config = runtime + "/fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" << runtime
                          << "/font-cache</cachedir></fontconfig>\n";
    env["FONTCONFIG_FILE"] = config;
    // A size asked for on the command line is replaced; a start position is kept.
    StartGame({"-width:800", "-height:600", "-startx:10", "-starty:20"});
    ASSERT_FALSE(HasFatalFailure());
    std::vector<e2e::XSession::Box> boxes;
    for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
         boxes.empty() && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        boxes = x11.OtherWindows(window);
    }
    ASSERT_EQ(boxes.size(), 1u) << "no error box, or more windows than the game's and its error box";
    int wx = 0, wy = 0, width = 0, height = 0;
    ASSERT_TRUE(x11.WindowPosition(window, &wx, &wy, &width, &height));
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    EXPECT_EQ(wx, 10);
    EXPECT_EQ(wy, 20);
    // No frames are drawn while the box is open, so what lies behind it depends on how far the first
    // frames got; the box itself is what counts.
    zxtest::Image screen;
    x11.Screenshot(std::string(ZX_SHOT_DIR) + "/font_error_box.png", &screen);
    // Its OK button; a box still being drawn on a busy machine may miss the first click.
    const e2e::XSession::Box& box = boxes[0];
    int code = -1000;
    for (const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
         code == -1000 && std::chrono::steady_clock::now() < giveUp;) {
        x11.ClickScreen(box.x + box.width / 2, box.y + box.height - 28);
        code = WaitForExit(2000);
    }
    EXPECT_EQ(code, 0);
}

// The start-up's exit codes, without any display.
TEST(GameStartUp, ExitCodesWhenItCannotOrNeedNotRun) {
    char folder[] = "/tmp/zx-start-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string runtime = folder;
    std::map<std::string, std::string> env = {{"DISPLAY", ""},
                                              {"WAYLAND_DISPLAY", ""},
                                              {"SDL_VIDEODRIVER", "x11"},
                                              {"SDL_AUDIODRIVER", "dummy"},
                                              {"XDG_RUNTIME_DIR", runtime}};

    // No display: the window cannot be made.
    pid_t game = e2e::Spawn({ZX_GAME_PROGRAM}, env);
    ASSERT_GT(game, 0);
    EXPECT_EQ(e2e::WaitExit(game, 20000), -1);

    // Another copy holds the single-instance lock: this one ends at once with 0, making no window.
    const int lock = open((runtime + "/Mutex_Ferlo.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(lock, 0);
    ASSERT_EQ(flock(lock, LOCK_EX | LOCK_NB), 0);
    game = e2e::Spawn({ZX_GAME_PROGRAM}, env);
    ASSERT_GT(game, 0);
    EXPECT_EQ(e2e::WaitExit(game, 20000), 0);
    close(lock);

    // The lock cannot be made at all.
    env["XDG_RUNTIME_DIR"] = runtime + "/missing";
    game = e2e::Spawn({ZX_GAME_PROGRAM}, env);
    ASSERT_GT(game, 0);
    EXPECT_EQ(e2e::WaitExit(game, 20000), 1);
    std::system(("rm -rf '" + runtime + "'").c_str());
}

} // namespace
