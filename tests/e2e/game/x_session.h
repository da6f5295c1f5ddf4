// An Xvfb server of its own with the game running in it: programs started with a chosen environment,
// screenshots read from the server, clicks through xdotool, the keyboard focus taken away and given
// back, and closing the window as a desktop would (WM_DELETE_WINDOW).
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
// Whether a program of this name is on the PATH.
bool OnPath(const std::string& program);
// What the end-to-end tests need of this machine and it lacks, each with its Debian package; empty when
// nothing is missing.
std::string MissingPrograms();

class XSession {
public:
    XSession();
    // A server whose screen is "WIDTHxHEIGHTxDEPTH".
    explicit XSession(const std::string& screen);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool Ready() const { return m_server > 0; }
    // Why the server is not ready, naming the missing piece.
    const std::string& Problem() const { return m_problem; }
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
    // The window's contents as the screen shows them now, in its own pixels.
    bool Grab(unsigned long window, zxtest::Image* image) const;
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
    // The keyboard focus taken from every window, as when the user turns to another program; and given
    // to window.
    bool TakeFocusAway() const;
    bool GiveFocus(unsigned long window) const;
    // Whether this server has core fonts that SDL's message box can be drawn with in this process's
    // locale (Xvfb holds only a Latin-1 "fixed" of its own).
    bool HasMessageBoxFonts() const;

    // A window manager has announced itself on the screen (its check window).
    bool WindowManagerRunning() const;
    // Asks the window manager to maximize the window, as its maximize box or a task bar does.
    bool RequestMaximize(unsigned long window) const;
    // The names of the atoms in a window's property of atoms ("_NET_WM_STATE", "_NET_WM_ALLOWED_ACTIONS").
    std::vector<std::string> AtomNames(unsigned long window, const std::string& property) const;
    // The window's inside on the screen, as the X server has it (xdotool's geometry is off by the
    // frame under some window managers).
    bool ClientArea(unsigned long window, Box* area) const;
    // Real key presses (XTest) to the window that has the keyboard focus, in xdotool's notation.
    void PressKeys(const std::string& keys) const;

private:
    std::string m_display;
    std::string m_problem;
    pid_t m_server = -1;
};

// Spawn, with the program's standard error written to the file errorPath.
pid_t SpawnWithErrorsTo(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                        const std::string& errorPath);

} // namespace e2e
