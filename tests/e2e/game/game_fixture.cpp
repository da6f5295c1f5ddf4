/*
 * Runs the game as a child process for each test, with a temporary folder of its own that is
 * removed at the end. SetUp fills env and StartGame hands it to the new process, so FixTime and
 * other changes to env must come before StartGame. Both waits grab the window into m_last and put
 * their condition to that picture. game holds the process id only until WaitForExit has collected
 * the end; after that it is -1, which keeps TearDown, Stop and Resume from signalling a finished
 * process.
 */
#include "tests/e2e/game/game_fixture.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

#include "game/core/default_font_search.h"
#include "platform/win32/utf.h"

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

void SleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Whether the process's main thread is stopped, or the process has ended.
bool StoppedOrGone(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // The state letter follows the program name, which may itself hold spaces or brackets, so the
    // last ')' counts: in "1234 (my game) T 1" it is at 13 and the state at 15. An unreadable file
    // gives an empty text, taken as gone.
    const size_t name = text.rfind(')');
    if (name == std::string::npos || name + 2 >= text.size())
        return true;
    const char state = text[name + 2];
    // Z is a process that has ended but is not yet collected; without it Stop would wait its full
    // ten seconds for a dead game.
    return state == 'T' || state == 't' || state == 'Z' || state == 'X';
}

} // namespace

void GameEndToEnd::SetUp() {
    ASSERT_TRUE(x11.Ready()) << x11.Problem();
    char folder[] = "/tmp/zx-e2e-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    runtime = folder;
    audio = runtime + "/audio.raw";
    env = x11.Environment();
    env["XDG_RUNTIME_DIR"] = runtime;
    env["SDL_AUDIODRIVER"] = "disk";
    env["SDL_DISKAUDIOFILE"] = audio;
    // A stand-in for the desktop's opener, which notes what it was given.
    mkdir((runtime + "/bin").c_str(), 0755);
    const std::string opener = runtime + "/bin/xdg-open";
    std::ofstream(opener) << "#!/bin/sh\necho \"$1\" >> \"" << runtime << "/opened.txt\"\n";
    chmod(opener.c_str(), 0755);
    const char* path = std::getenv("PATH");
    // The folder goes first so that its xdg-open is found before an installed one.
    env["PATH"] = runtime + "/bin:" + (path ? path : "/usr/bin:/bin");
    mkdir(ZX_SHOT_DIR, 0755);
    // In a sanitizer build the preloaded time() may come before the sanitizer's runtime.
    const char* asan = std::getenv("ASAN_OPTIONS");
    // Options are joined by colons: "a=1" becomes "a=1:verify_asan_link_order=0", while an unset
    // or empty value gets no leading colon.
    env["ASAN_OPTIONS"] =
        std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "verify_asan_link_order=0";
}

void GameEndToEnd::TearDown() {
    // The game is killed and collected before its folder is removed, so it cannot write there
    // meanwhile. SIGKILL also ends a stopped process.
    if (game > 0) {
        kill(game, SIGKILL);
        WaitForExit(5000);
    }
    std::system(("rm -rf '" + runtime + "'").c_str());
}

void GameEndToEnd::FixTime(unsigned seconds) {
    env["LD_PRELOAD"] = ZX_FIXED_TIME_LIBRARY;
    env["ZX_FIXED_TIME"] = std::to_string(seconds);
}

void GameEndToEnd::StartGame(const std::vector<std::string>& arguments) {
    std::vector<std::string> argv = {ZX_GAME_PROGRAM};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    game = Spawn(argv, env);
    ASSERT_GT(game, 0) << "cannot start " << ZX_GAME_PROGRAM;
    window = x11.FindWindow("Zenthorix", 60000);
    ASSERT_NE(window, 0u) << "no window named Zenthorix";
}

bool GameEndToEnd::WaitFor(const std::string& what, const Condition& done, int timeoutSeconds) {
    const auto end = Clock::now() + std::chrono::seconds(timeoutSeconds);
    do {
        if (GrabGame() && done(m_last))
            return true;
        SleepMs(40);
    } while (Clock::now() < end);
    Keep(what);
    return false;
}

bool GameEndToEnd::WaitInSlices(const std::string& what, const Condition& done, int timeoutSeconds) {
    const auto end = Clock::now() + std::chrono::seconds(timeoutSeconds);
    bool seen = false;
    do {
        Stop();
        seen = GrabGame() && done(m_last);
        // Resuming comes before the sleep, since those 20 ms are the slice in which the game moves
        // on; it also runs after a match, so the game is never left stopped.
        Resume();
        if (!seen)
            SleepMs(20);
    } while (!seen && Clock::now() < end);
    if (!seen)
        Keep(what);
    return seen;
}

bool GameEndToEnd::GrabGame() {
    return x11.Grab(window, &m_last);
}

void GameEndToEnd::Keep(const std::string& name) {
    // A picture of its own leaves m_last as the condition saw it.
    zxtest::Image image;
    if (x11.Grab(window, &image))
        zxtest::WritePng(std::string(ZX_SHOT_DIR) + "/" + name + ".png", image);
}

void GameEndToEnd::Stop() {
    // The guard matters: kill with -1 would signal every process the user may signal.
    if (game <= 0 || kill(game, SIGSTOP) != 0)
        return;
    // The state is read from /proc: waiting for the child's report of the stop could take the report
    // of its end away from WaitForExit.
    const auto end = Clock::now() + std::chrono::seconds(10);
    while (!StoppedOrGone(game) && Clock::now() < end)
        SleepMs(1);
}

void GameEndToEnd::Resume() {
    if (game > 0)
        kill(game, SIGCONT);
}

int GameEndToEnd::WaitForExit(int timeoutMs) {
    if (game > 0) {
        const int code = WaitExit(game, timeoutMs);
        // Still running: game is kept, so a later call can wait again. Once it has ended, further
        // calls return the stored code.
        if (code == -1000)
            return code;
        m_exitCode = code;
        game = -1;
    }
    return m_exitCode;
}

std::string GameEndToEnd::FontProblem() {
    const tq::SDefaultFontFiles fonts = tq::FindDefaultFonts(tq::HostFontSystem());
    if (fonts.regularPath.empty())
        return "no TrueType sans-serif face is installed (Debian package fonts-dejavu-core)";
    if (fonts.name != u"DejaVu Sans")
        return "the game draws its texts with " + win32::ToUtf8(fonts.name.c_str()) +
               ", the golden crops were made with DejaVu Sans";
    if (fonts.boldPath.empty())
        return "no bold TrueType face is installed (Debian package fonts-dejavu-core)";
    return {};
}

} // namespace e2e
