// An Xvfb server of its own with the game running in it: programs started with a chosen environment,
// screenshots through xwd and ImageMagick, clicks through xdotool, and closing the window as a
// desktop would (WM_DELETE_WINDOW).
#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

#include "tests/support/golden.h"

namespace e2e {

// Runs argv with this process's environment changed by env (an empty value removes the variable);
// returns the child's pid, or -1.
pid_t Spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env);
// Waits up to timeoutMs for the child; its exit code, or -1000 when it did not end (it is then left).
int WaitExit(pid_t pid, int timeoutMs);
// The standard output of a shell-free command line run to its end.
std::string Capture(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env);

class XSession {
public:
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool Ready() const { return m_server > 0; }
    const std::string& Display() const { return m_display; }
    // The environment for programs shown in this server.
    std::map<std::string, std::string> Environment() const;

    // The first window with this name, or 0 once timeoutMs have passed.
    unsigned long FindWindow(const std::string& name, int timeoutMs) const;
    // The window's top-left corner on the screen, and optionally its size.
    bool WindowPosition(unsigned long window, int* x, int* y, int* width = nullptr,
                        int* height = nullptr) const;
    // The whole screen, saved as path (a PNG) and read back.
    bool Screenshot(const std::string& path, zxtest::Image* image) const;
    void Click(unsigned long window, int x, int y) const;
    void MoveMouse(unsigned long window, int x, int y) const;
    struct Box {
        unsigned long window = 0;
        int x = 0, y = 0, width = 0, height = 0;
    };
    // The top-level windows shown now, other than except.
    std::vector<Box> OtherWindows(unsigned long except) const;
    // A real click at a screen position.
    void ClickScreen(int x, int y) const;
    // Asks the window to close, as a window manager's close button does.
    bool RequestClose(unsigned long window) const;

private:
    std::string m_display;
    pid_t m_server = -1;
};

// Spawn, with the program's standard error written to the file errorPath.
pid_t SpawnWithErrorsTo(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                        const std::string& errorPath);

} // namespace e2e
