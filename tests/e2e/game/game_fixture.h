// The game run in an Xvfb server of its own: its sound written to a file by SDL's disk driver, a stand-in
// for the desktop's opener that notes what it was given, and ways to watch the window while the game
// runs, or while it runs only in short slices between pictures.
#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/e2e/game/x_session.h"
#include "tests/support/golden.h"

namespace e2e {

class GameEndToEnd : public testing::Test {
protected:
    using Condition = std::function<bool(const zxtest::Image&)>;

    void SetUp() override;
    void TearDown() override;

    // The game's time() answers these seconds from its start on, through a preloaded library.
    void FixTime(unsigned seconds);
    // Starts the game and finds its window; the test stops when either fails.
    void StartGame(const std::vector<std::string>& arguments = {});
    // Polls the window until the condition holds; false after timeoutSeconds, when the last picture is
    // kept as <what>.png in the shot folder.
    bool WaitFor(const std::string& what, const Condition& done, int timeoutSeconds = 60);
    // The same, but the game is stopped while each picture is taken and looked at and then runs for a
    // few steps only, so that a state lasting half a second is seen however busy the machine is.
    bool WaitInSlices(const std::string& what, const Condition& done, int timeoutSeconds = 60);
    // The picture the last wait looked at.
    const zxtest::Image& Last() const { return m_last; }
    // Saves the window as <name>.png in the shot folder.
    void Keep(const std::string& name);
    void Click(int x, int y) const { x11.Click(window, x, y); }
    // The game's exit code, or -1000 when it has not ended within timeoutMs.
    int WaitForExit(int timeoutMs);
    // Why the game would not draw its texts with the face the golden crops were made with.
    static std::string FontProblem();

    XSession x11;
    std::string runtime;
    std::string audio;
    std::map<std::string, std::string> env;
    pid_t game = -1;
    unsigned long window = 0;

private:
    // The window into Last().
    bool GrabGame();
    void Stop();
    void Resume();

    zxtest::Image m_last;
    int m_exitCode = -1000;
};

} // namespace e2e
