// The single instance with real processes: later copies end on their own whatever the running copy
// does (here: stopped), and start-up failures say what failed on standard error.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/game/x_session.h"
#include "tests/support/scoped_environment.h"

namespace {

// The lines of a file that the program itself wrote ("Zenthorix: ...").
std::vector<std::string> OwnLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("Zenthorix: ", 0) == 0)
            lines.push_back(line);
    return lines;
}

class SingleInstanceEndToEnd : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(runtime, ""); }
    // Copies that have not ended (and been reaped) yet are killed.
    void TearDown() override {
        for (const pid_t pid : started) {
            kill(pid, SIGCONT);
            kill(pid, SIGKILL);
            e2e::WaitExit(pid, 5000);
        }
    }
    pid_t Start(const std::map<std::string, std::string>& env, const std::string& errors = "") {
        const pid_t pid = errors.empty() ? e2e::Spawn({ZX_GAME_PROGRAM}, env)
                                         : e2e::SpawnWithErrorsTo({ZX_GAME_PROGRAM}, env, errors);
        if (pid > 0)
            started.push_back(pid);
        return pid;
    }

    // The copy's exit code once it ended, or -1000.
    int Wait(pid_t pid, int timeoutMs) {
        const int code = e2e::WaitExit(pid, timeoutMs);
        if (code != -1000)
            std::erase(started, pid);
        return code;
    }

    zxtest::TempFolder folder{"zx-single-e2e"};
    const std::string runtime = folder.Path();
    std::vector<pid_t> started;
};

// A burst of later copies against a stopped first copy: its socket is never served and its backlog
// fills, yet every later copy ends with 0, and the first copy runs on once continued.
TEST_F(SingleInstanceEndToEnd, LaterCopiesEndWhileTheRunningCopyIsStopped) {
    e2e::XSession x;
    ASSERT_TRUE(x.Ready()) << "Xvfb did not start";
    std::map<std::string, std::string> env = x.Environment();
    env["XDG_RUNTIME_DIR"] = runtime;
    env["SDL_AUDIODRIVER"] = "dummy";
    const pid_t first = Start(env);
    ASSERT_GT(first, 0);
    ASSERT_NE(x.FindWindow("Zenthorix", 30000), 0u);
    struct stat info {};
    ASSERT_EQ(stat((runtime + "/ZenthoWindowClass.Zenthorix.window").c_str(), &info), 0);
    ASSERT_EQ(kill(first, SIGSTOP), 0);

    std::vector<pid_t> later;
    for (int i = 0; i < 24; ++i) {
        later.push_back(Start(env));
        ASSERT_GT(later.back(), 0);
    }
    for (const pid_t pid : later)
        EXPECT_EQ(Wait(pid, 30000), 0) << "a later copy waited for the stopped one";

    ASSERT_EQ(kill(first, SIGCONT), 0);
    EXPECT_EQ(Wait(first, 0), -1000) << "the running copy ended";
    EXPECT_EQ(Wait(Start(env), 30000), 0);
    const unsigned long window = x.FindWindow("Zenthorix", 10000);
    ASSERT_NE(window, 0u);
    ASSERT_TRUE(x.RequestClose(window));
    EXPECT_EQ(Wait(first, 30000), 0);
}

// Each start-up failure ends with its exit code and one line saying what failed.
TEST_F(SingleInstanceEndToEnd, StartUpFailuresSayWhatFailed) {
    const std::string squatted = runtime + "/tmp/zx-runtime-" + std::to_string(geteuid());
    ASSERT_EQ(mkdir((runtime + "/tmp").c_str(), 0700), 0);
    ASSERT_EQ(mkdir(squatted.c_str(), 0700), 0);
    ASSERT_EQ(chmod(squatted.c_str(), 0777), 0); // as another user would leave it for us
    struct Case {
        const char* what;
        std::map<std::string, std::string> env;
        int exitCode;
        std::string words; // in the line
    };
    const std::map<std::string, std::string> bare = {{"DISPLAY", ""},
                                                     {"WAYLAND_DISPLAY", ""},
                                                     {"SDL_VIDEODRIVER", "x11"},
                                                     {"SDL_AUDIODRIVER", "dummy"},
                                                     {"XDG_RUNTIME_DIR", runtime}};
    std::vector<Case> cases{{"no display", bare, -1, "no display"},
                            {"no lock folder", bare, 1, runtime + "/missing/Mutex_Ferlo.lock"},
                            {"a squatted fallback folder", bare, 1, squatted}};
    cases[1].env["XDG_RUNTIME_DIR"] = runtime + "/missing";
    cases[2].env["XDG_RUNTIME_DIR"] = "";
    cases[2].env["TMPDIR"] = runtime + "/tmp";
    for (const Case& c : cases) {
        const std::string errors = runtime + "/errors.txt";
        const pid_t pid = Start(c.env, errors);
        ASSERT_GT(pid, 0);
        EXPECT_EQ(Wait(pid, 30000), c.exitCode) << c.what;
        const std::vector<std::string> lines = OwnLines(errors);
        ASSERT_EQ(lines.size(), 1u) << c.what;
        EXPECT_NE(lines[0].find(c.words), std::string::npos) << c.what << ": " << lines[0];
    }
}

} // namespace
