// The real program in an Xvfb server: from the loading screen through the maker logos to the title,
// a click on the start button into the mini-game scene with the click sound in the mixed output, the
// unplayed game's pages to the closing screen, its web page and back buttons, a second copy that ends at
// once, and closing the window ending the program with 0.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>
#include <utility>
#include <vector>

#include "tests/e2e/game/x_session.h"

namespace {

constexpr int kStartButtonX = 185 + 145; // the start button's middle, in client pixels
constexpr int kStartButtonY = 391 + 35;
constexpr int kNextButtonX = 548; // the Next button of the result, score and comment pages
constexpr int kNextButtonY = 437;
constexpr uint32_t kBareFrameColour = 0xFF2D32AA; // the frame is cleared to it

struct ScreenCheck {
    std::vector<std::pair<int, int>> points; // client pixels
    std::vector<uint32_t> colours;
};

// Opaque points of a picture placed at (left, top), on a coarse grid avoiding the given rectangles.
ScreenCheck ChecksOf(const std::string& picture, int left, int top,
                     const std::vector<std::vector<int>>& avoid = {}) {
    ScreenCheck check;
    zxtest::Image image;
    if (!zxtest::ReadPng(zxtest::SourcePath(picture), image))
        return check;
    for (int y = 7; y < image.height; y += 37)
        for (int x = 5; x < image.width; x += 41) {
            bool covered = false;
            for (const auto& r : avoid)
                covered =
                    covered || (x + left >= r[0] && x + left < r[2] && y + top >= r[1] && y + top < r[3]);
            if (!covered && (image.at(x, y) >> 24) == 0xFF) {
                check.points.push_back({x + left, y + top});
                check.colours.push_back(image.at(x, y));
            }
        }
    return check;
}

bool Near(uint32_t a, uint32_t b) {
    for (int shift = 0; shift < 24; shift += 8)
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 3)
            return false;
    return true;
}

bool Shows(const zxtest::Image& shot, int wx, int wy, const ScreenCheck& check) {
    if (check.points.empty())
        return false;
    for (size_t i = 0; i < check.points.size(); ++i) {
        const int x = wx + check.points[i].first, y = wy + check.points[i].second;
        if (x < 0 || y < 0 || x >= shot.width || y >= shot.height || !Near(shot.at(x, y), check.colours[i]))
            return false;
    }
    return true;
}

// Bytes of 16-bit samples in [from, end of file) that are not silent.
size_t AudibleSamples(const std::string& path, size_t from) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    size_t audible = 0;
    for (size_t i = from & ~size_t(1); i + 1 < bytes.size(); i += 2) {
        const int16_t sample = int16_t(uint16_t(uint8_t(bytes[i])) | uint16_t(uint8_t(bytes[i + 1])) << 8);
        audible += std::abs(int(sample)) > 64 ? 1 : 0;
    }
    return audible;
}

size_t FileSize(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? size_t(info.st_size) : 0;
}

class GameEndToEnd : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
        char folder[] = "/tmp/zx-e2e-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        runtime = folder;
        audio = runtime + "/audio.raw";
        env = x.Environment();
        env["XDG_RUNTIME_DIR"] = runtime;
        env["SDL_AUDIODRIVER"] = "disk";
        env["SDL_DISKAUDIOFILE"] = audio;
        // A stand-in for the desktop's opener, which notes what it was given.
        mkdir((runtime + "/bin").c_str(), 0755);
        const std::string opener = runtime + "/bin/xdg-open";
        std::ofstream(opener) << "#!/bin/sh\necho \"$1\" >> \"" << runtime << "/opened.txt\"\n";
        chmod(opener.c_str(), 0755);
        const char* path = std::getenv("PATH");
        env["PATH"] = runtime + "/bin:" + (path ? path : "/usr/bin:/bin");
        mkdir(ZX_SHOT_DIR, 0755);
    }
    void TearDown() override {
        if (game > 0 && e2e::WaitExit(game, 0) == -1000) {
            kill(game, SIGKILL);
            e2e::WaitExit(game, 5000);
        }
        std::system(("rm -rf '" + runtime + "'").c_str());
    }

    zxtest::Image Shot(const std::string& name) {
        zxtest::Image image;
        EXPECT_TRUE(x.Screenshot(std::string(ZX_SHOT_DIR) + "/" + name + ".png", &image));
        return image;
    }

    e2e::XSession x;
    std::string runtime;
    std::string audio;
    std::map<std::string, std::string> env;
    pid_t game = -1;
};

TEST_F(GameEndToEnd, FromTheLogosThroughTheMiniGameToTheClosingScreenAndBack) {
    game = e2e::Spawn({ZX_GAME_PROGRAM}, env);
    ASSERT_GT(game, 0);
    const unsigned long window = x.FindWindow("Zenthorix", 20000);
    ASSERT_NE(window, 0u) << "no window named Zenthorix";
    int wx = 0, wy = 0;
    ASSERT_TRUE(x.WindowPosition(window, &wx, &wy));

    const ScreenCheck logo = ChecksOf("data/tq/texture/1_3/object_log_qe.png", 0, 0);
    const std::vector<std::vector<int>> buttons = {{40, 314, 605, 372}, {175, 381, 485, 470}};
    const ScreenCheck title = ChecksOf("data/tq/texture/trialzentho/bg_demo_00.png", 0, 0, buttons);
    ASSERT_FALSE(logo.points.empty());
    ASSERT_FALSE(title.points.empty());

    bool sawLogo = false, sawTitle = false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!sawTitle && std::chrono::steady_clock::now() < end) {
        const zxtest::Image shot = Shot(sawLogo ? "waiting_for_title" : "waiting_for_logo");
        if (!sawLogo && Shows(shot, wx, wy, logo)) {
            sawLogo = true;
            Shot("maker_logo");
        }
        sawTitle = Shows(shot, wx, wy, title);
    }
    EXPECT_TRUE(sawLogo) << "the maker logo never showed fully";
    ASSERT_TRUE(sawTitle) << "the title screen never showed";
    Shot("title");

    // A second copy finds this one and ends at once.
    const pid_t second = e2e::Spawn({ZX_GAME_PROGRAM}, env);
    ASSERT_GT(second, 0);
    EXPECT_EQ(e2e::WaitExit(second, 10000), 0);

    // Over the button: the hover sound, then quiet before the click.
    x.MoveMouse(window, kStartButtonX, kStartButtonY);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const size_t beforeClick = FileSize(audio);
    x.Click(window, kStartButtonX, kStartButtonY);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_GT(AudibleSamples(audio, beforeClick), 1000u) << "no click sound after the start click";

    // The game dialog covers the whole client area: neither the title nor the bare frame colour shows.
    const zxtest::Image scene = Shot("mini_game_scene");
    EXPECT_FALSE(Shows(scene, wx, wy, title)) << "still on the title";
    int bare = 0;
    for (int y = 20; y < 480; y += 100)
        for (int x0 = 20; x0 < 640; x0 += 150)
            bare += Near(scene.at(wx + x0, wy + y), kBareFrameColour) ? 1 : 0;
    EXPECT_EQ(bare, 0) << "parts of the mini-game scene are not drawn";

    // Nobody plays: the time runs out, and the result, score and comment pages each wait for their
    // Next button, in the same place on all three. The closing screen follows the last comment.
    const ScreenCheck closing =
        ChecksOf("data/tq/texture/trialzentho/bg_demo_02.png", 0, 0, {{24, 239, 616, 471}});
    ASSERT_FALSE(closing.points.empty());
    bool sawClosing = false;
    const auto playEnd = std::chrono::steady_clock::now() + std::chrono::seconds(300);
    while (!sawClosing && std::chrono::steady_clock::now() < playEnd) {
        sawClosing = Shows(Shot("mini_game_scene_later"), wx, wy, closing);
        if (!sawClosing) {
            x.Click(window, kNextButtonX, kNextButtonY);
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        }
    }
    ASSERT_TRUE(sawClosing) << "the closing screen never showed";
    Shot("closing");

    // The web page goes to the desktop's opener (a stand-in here) and the screen stays.
    x.Click(window, 320, 316);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    std::ifstream opened(runtime + "/opened.txt");
    std::string address;
    std::getline(opened, address);
    EXPECT_EQ(address.rfind("https://", 0), 0u) << "opened: " << address;
    EXPECT_TRUE(Shows(Shot("closing_after_web_page"), wx, wy, closing));

    // Back to the title.
    x.Click(window, 320, 425);
    bool titleAgain = false;
    for (int tries = 0; tries < 20 && !titleAgain; ++tries)
        titleAgain = Shows(Shot("title_again"), wx, wy, title);
    EXPECT_TRUE(titleAgain) << "the back button did not return to the title";

    ASSERT_TRUE(x.RequestClose(window));
    EXPECT_EQ(e2e::WaitExit(game, 15000), 0);
    game = -1;
}

// Without any usable font the error box shows, and closing it ends the program in an orderly way.
TEST_F(GameEndToEnd, MissingFontShowsTheErrorBoxThenEndsAndTheSizeStaysFixed) {
    const std::string config = runtime + "/fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" << runtime
                          << "/font-cache</cachedir></fontconfig>\n";
    env["FONTCONFIG_FILE"] = config;
    // A size asked for on the command line is replaced; a start position is kept.
    game = e2e::Spawn({ZX_GAME_PROGRAM, "-width:800", "-height:600", "-startx:10", "-starty:20"}, env);
    ASSERT_GT(game, 0);
    const unsigned long window = x.FindWindow("Zenthorix", 20000);
    ASSERT_NE(window, 0u);
    int wx = 0, wy = 0, width = 0, height = 0;
    ASSERT_TRUE(x.WindowPosition(window, &wx, &wy, &width, &height));
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    EXPECT_EQ(wx, 10);
    EXPECT_EQ(wy, 20);
    std::vector<e2e::XSession::Box> boxes;
    for (int tries = 0; tries < 200 && boxes.empty(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        boxes = x.OtherWindows(window);
    }
    ASSERT_EQ(boxes.size(), 1u) << "no error box";
    // No frames are drawn while the box is open, so what lies behind it depends on how far the first
    // frames got; the box itself is what counts.
    Shot("font_error_box");
    const e2e::XSession::Box& box = boxes[0];
    x.ClickScreen(box.x + box.width / 2, box.y + box.height - 28); // its OK button
    EXPECT_EQ(e2e::WaitExit(game, 15000), 0);
    game = -1;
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
