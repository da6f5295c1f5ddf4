/*
 * Runs an Xvfb server of its own for a test, starts programs, and watches and steers their
 * windows. Children start through SpawnWith and are reaped by WaitExit, called here or by whoever
 * called Spawn. Pointer, key, search and geometry requests are xdotool runs through Capture, with
 * Environment naming the display; the other requests open an Xlib connection for a single call and
 * close it again. The constructor leaves a reason in m_problem if no server came up, and the
 * destructor ends the server it recorded.
 */
#include "tests/e2e/game/x_session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string_view>
#include <thread>
#include <variant>

extern char** environ;

namespace e2e {

namespace {

using Clock = std::chrono::steady_clock;

void SleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// The child's environment: the caller's own with env laid over it. An empty value removes the
// variable rather than setting it empty, so {"DISPLAY", ""} leaves the child without a display
// name.
std::vector<std::string> MergedEnvironment(const std::map<std::string, std::string>& env) {
    std::map<std::string, std::string> all;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const size_t equals = text.find('=');
        if (equals != std::string::npos)
            all[text.substr(0, equals)] = text.substr(equals + 1);
    }
    for (const auto& [key, value] : env) {
        if (value.empty())
            all.erase(key);
        else
            all[key] = value;
    }
    std::vector<std::string> out;
    for (const auto& [key, value] : all)
        out.push_back(key + "=" + value);
    return out;
}

// Starts argv[0], looked up on PATH, and returns its pid, or -1. argv must not be empty, an outFd
// below 0 leaves standard output alone, and the caller still has to close its outFd and reap the
// child.
pid_t SpawnWith(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                int outFd) {
    // These arrays hold bare pointers into argv and envText, so both must stay unchanged until
    // posix_spawnp returns; a null ends each array.
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    std::vector<std::string> envText = MergedEnvironment(env);
    std::vector<char*> envp;
    for (std::string& entry : envText)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate on descriptor 1 does not inherit close-on-exec, so it stays open in the child
    // even when outFd itself does not.
    if (outFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    // Each child leads a group of its own: a test's group can be orphaned when some other process of
    // it ends, and the kernel then hangs up every stopped member, the game a test has stopped included.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, args[0], &actions, &attributes, args.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

// A client message about a window, sent to the window itself or to the root (for the window manager);
// its items, in order, are numbers or atom names.
bool SendClientMessage(const std::string& name, unsigned long window, bool toRoot, const char* type,
                       const std::vector<std::variant<long, const char*>>& items) {
    ::Display* display = XOpenDisplay(name.c_str());
    if (!display)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, type, False);
    event.xclient.format = 32;
    // A message of format 32 has room for five items; later ones are dropped.
    for (size_t slot = 0; slot < items.size() && slot < 5; ++slot)
        event.xclient.data.l[slot] =
            std::holds_alternative<long>(items[slot])
                ? std::get<long>(items[slot])
                : long(XInternAtom(display, std::get<const char*>(items[slot]), False));
    const Status sent = toRoot ? XSendEvent(display, DefaultRootWindow(display), False,
                                            SubstructureRedirectMask | SubstructureNotifyMask, &event)
                               : XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return sent != 0;
}

// The 32-bit items of a window's property of the given type (the root window when window is 0).
std::vector<unsigned long> Property(::Display* display, unsigned long window, const char* name, Atom type) {
    std::vector<unsigned long> items;
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window ? window : DefaultRootWindow(display),
                           XInternAtom(display, name, False), 0, 1024, False, type, &actual, &format, &count,
                           &after, &data) == Success &&
        actual == type && format == 32) {
        // Xlib hands out 32-bit items as longs, which take 8 bytes each on 64-bit Linux, so
        // reading them as uint32_t would give wrong values.
        const auto* values = reinterpret_cast<const unsigned long*>(data);
        items.assign(values, values + count);
    }
    // A property of another format may still have brought data, so it is freed on that path too.
    if (data)
        XFree(data);
    return items;
}

// The pixels of an image read from a 24-bit server, as 0xAARRGGBB.
zxtest::Image ToImage(XImage& from) {
    zxtest::Image image{from.width, from.height,
                        std::vector<uint32_t>(size_t(from.width) * size_t(from.height))};
    for (int y = 0; y < from.height; ++y)
        for (int x = 0; x < from.width; ++x)
            image.pixels[size_t(y) * size_t(from.width) + size_t(x)] =
                0xFF000000u | (uint32_t(XGetPixel(&from, x, y)) & 0xFFFFFFu);
    return image;
}

bool ReadDrawable(const std::string& displayName, unsigned long drawable, bool wholeScreen,
                  zxtest::Image* image) {
    ::Display* display = XOpenDisplay(displayName.c_str());
    if (!display)
        return false;
    const Window target = wholeScreen ? DefaultRootWindow(display) : Window(drawable);
    XWindowAttributes attributes{};
    XImage* read = nullptr;
    // XGetImage fails on a window that is not viewable, so map_state is asked first; a failed read
    // leaves *image as it was.
    if (XGetWindowAttributes(display, target, &attributes) && attributes.map_state == IsViewable)
        read = XGetImage(display, target, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                         AllPlanes, ZPixmap);
    if (read) {
        *image = ToImage(*read);
        XDestroyImage(read);
    }
    XCloseDisplay(display);
    return read != nullptr;
}

// A request about a window that has gone fails; Xlib's own handler would end the test there.
int IgnoreError(::Display*, XErrorEvent*) {
    return 0;
}

// What a child writes to fd until it closes it, a line ends (when asked) or the time is up.
std::string ReadFor(int fd, std::chrono::milliseconds limit, bool oneLine) {
    // One deadline covers all the reads, so a child that trickles output cannot extend it.
    const auto end = Clock::now() + limit;
    std::string out;
    char buffer[4096];
    while (!(oneLine && out.find('\n') != std::string::npos)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        pollfd ready{fd, POLLIN, 0};
        if (left <= 0 || poll(&ready, 1, int(left)) <= 0)
            break;
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        out.append(buffer, size_t(got));
    }
    if (oneLine)
        out = out.substr(0, out.find('\n'));
    return out;
}

} // namespace

pid_t Spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env) {
    return SpawnWith(argv, env, -1);
}

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "/usr/bin:/bin";
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        const std::string folder(rest.substr(0, colon));
        if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0)
            return true;
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return false;
}

std::string MissingPrograms() {
    const std::pair<const char*, const char*> kPrograms[] = {{"Xvfb", "xvfb"}, {"xdotool", "xdotool"}};
    std::string missing;
    for (const auto& [program, package] : kPrograms)
        if (!OnPath(program))
            missing += std::string(missing.empty() ? "" : "; ") + program +
                       " is not installed (Debian package " + package + ")";
    return missing;
}

// Polls every 20 ms and reaps the child once it ended, so a second wait for the same pid finds
// nothing. Exit codes are read as signed bytes: 255 comes back as -1, while death by SIGKILL gives
// 128 + 9 = 137. -1000 lies outside both ranges and means no exit was seen in time. A timeout of 0
// still looks once.
int WaitExit(pid_t pid, int timeoutMs) {
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    do {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? int(static_cast<signed char>(WEXITSTATUS(status)))
                                     : 128 + WTERMSIG(status);
        SleepMs(20);
    } while (Clock::now() < end);
    return -1000;
}

std::string Capture(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env) {
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t pid = SpawnWith(argv, env, fds[1]);
    // As long as this process holds a write end, the pipe never reports end of file. If the spawn
    // failed, closing it leaves no writer and ReadFor returns at once.
    close(fds[1]);
    // A tool that hangs (on a server that does not answer) is given up after a while.
    std::string out = ReadFor(fds[0], std::chrono::seconds(30), false);
    close(fds[0]);
    if (pid > 0 && WaitExit(pid, 10000) == -1000) {
        kill(pid, SIGKILL);
        WaitExit(pid, 5000);
    }
    return out;
}

XSession::XSession() : XSession("1024x768x24") {}

XSession::XSession(const std::string& screen) {
    XSetErrorHandler(IgnoreError);
    m_problem = MissingPrograms();
    if (!m_problem.empty())
        return;
    // Set ahead of the attempt so that each early return below already carries a reason.
    m_problem = "Xvfb did not start";
    // The server picks a free display number itself and writes it once it takes connections, so the
    // servers of tests run side by side never share one.
    int fds[2];
    // Close-on-exec keeps the pipe's own descriptors out of the server; SpawnWith's duplicate on 1
    // is what -displayfd writes to.
    if (pipe2(fds, O_CLOEXEC) != 0)
        return;
    const pid_t server =
        SpawnWith({"Xvfb", "-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp"}, {}, fds[1]);
    // Without this a server that dies early would hold the read below for the full 30 seconds.
    close(fds[1]);
    const std::string number = ReadFor(fds[0], std::chrono::seconds(30), true);
    close(fds[0]);
    if (server <= 0)
        return;
    // A line such as 99 is taken and becomes display :99; an empty or other text means no usable
    // server. m_server is still unset here, so the destructor would not stop the process.
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
        kill(server, SIGTERM);
        if (WaitExit(server, 5000) == -1000) {
            kill(server, SIGKILL);
            WaitExit(server, 5000);
        }
        return;
    }
    m_display = ":" + number;
    m_server = server;
    m_problem.clear();
}

XSession::~XSession() {
    if (m_server <= 0)
        return;
    kill(m_server, SIGTERM);
    if (WaitExit(m_server, 5000) == -1000) {
        kill(m_server, SIGKILL);
        WaitExit(m_server, 5000);
    }
}

// Forces SDL onto X11, as it could otherwise pick a Wayland session named in the inherited
// environment.
std::map<std::string, std::string> XSession::Environment() const {
    return {{"DISPLAY", m_display}, {"SDL_VIDEODRIVER", "x11"}};
}

// name goes into a pattern anchored at both ends, so a longer title does not match, but regular
// expression characters in it keep their meaning. Of several matches the first printed is
// returned, and 0 stands for none. The search runs at least once, and a slow run can pass the
// timeout.
unsigned long XSession::FindWindow(const std::string& name, int timeoutMs) const {
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    do {
        std::istringstream out(Capture({"xdotool", "search", "--name", "^" + name + "$"}, Environment()));
        unsigned long window = 0;
        if (out >> window)
            return window;
        SleepMs(100);
    } while (Clock::now() < end);
    return 0;
}

// x and y must be given, width and height may be null. The result is true only if both coordinates
// were printed, so a window xdotool could not find gives false.
bool XSession::WindowPosition(unsigned long window, int* x, int* y, int* width, int* height) const {
    std::istringstream out(
        Capture({"xdotool", "getwindowgeometry", "--shell", std::to_string(window)}, Environment()));
    bool gotX = false, gotY = false;
    for (std::string line; std::getline(out, line);) {
        if (line.rfind("X=", 0) == 0)
            gotX = (*x = std::stoi(line.substr(2)), true);
        if (line.rfind("Y=", 0) == 0)
            gotY = (*y = std::stoi(line.substr(2)), true);
        if (width && line.rfind("WIDTH=", 0) == 0)
            *width = std::stoi(line.substr(6));
        if (height && line.rfind("HEIGHT=", 0) == 0)
            *height = std::stoi(line.substr(7));
    }
    return gotX && gotY;
}

bool XSession::Screenshot(const std::string& path, zxtest::Image* image) const {
    return ReadDrawable(m_display, 0, true, image) && zxtest::WritePng(path, *image);
}

bool XSession::Grab(unsigned long window, zxtest::Image* image) const {
    return ReadDrawable(m_display, window, false, image);
}

void XSession::MoveMouse(unsigned long window, int x, int y) const {
    Capture(
        {"xdotool", "mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y)},
        Environment());
}

void XSession::Click(unsigned long window, int x, int y) const {
    MoveMouse(window, x, y);
    // Leaves the program time to take in the move before the press, which lands on whatever is
    // under the pointer.
    SleepMs(150);
    Capture({"xdotool", "click", "1"}, Environment());
}

std::vector<XSession::Box> XSession::OtherWindows(unsigned long except) const {
    std::vector<Box> boxes;
    ::Display* display = XOpenDisplay(m_display.c_str());
    if (!display)
        return boxes;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    // Only direct children of the root are listed. A window manager may have put a program's
    // window inside a frame; then the frame appears, and except has to be the frame's id to leave
    // it out.
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count; ++i) {
            XWindowAttributes attributes{};
            if (children[i] != except && XGetWindowAttributes(display, children[i], &attributes) &&
                attributes.map_state == IsViewable)
                boxes.push_back(
                    {children[i], attributes.x, attributes.y, attributes.width, attributes.height});
        }
        XFree(children);
    }
    XCloseDisplay(display);
    return boxes;
}

void XSession::ClickScreen(int x, int y) const {
    Capture({"xdotool", "mousemove", std::to_string(x), std::to_string(y)}, Environment());
    SleepMs(150);
    Capture({"xdotool", "click", "1"}, Environment());
}

// Asks as a close button would; the program decides whether to end. The message goes straight to
// the window, so no window manager is needed.
bool XSession::RequestClose(unsigned long window) const {
    return SendClientMessage(m_display, window, false, "WM_PROTOCOLS",
                             {"WM_DELETE_WINDOW", long(CurrentTime)});
}

bool XSession::WindowManagerRunning() const {
    ::Display* display = XOpenDisplay(m_display.c_str());
    if (!display)
        return false;
    // A window manager that follows the EWMH standard puts the id of one window of its own in this
    // root property.
    const bool found = Property(display, 0, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).size() == 1;
    XCloseDisplay(display);
    return found;
}

bool XSession::RequestMaximize(unsigned long window) const {
    // Add (1) both states, asked by an application (1).
    return SendClientMessage(m_display, window, true, "_NET_WM_STATE",
                             {1L, "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ", 1L});
}

std::vector<std::string> XSession::AtomNames(unsigned long window, const std::string& property) const {
    std::vector<std::string> names;
    ::Display* display = XOpenDisplay(m_display.c_str());
    if (!display)
        return names;
    for (unsigned long atom : Property(display, window, property.c_str(), XA_ATOM))
        if (char* name = XGetAtomName(display, Atom(atom))) {
            names.emplace_back(name);
            XFree(name);
        }
    XCloseDisplay(display);
    return names;
}

bool XSession::ClientArea(unsigned long window, Box* area) const {
    ::Display* display = XOpenDisplay(m_display.c_str());
    if (!display)
        return false;
    XWindowAttributes attributes{};
    Window child = 0;
    int x = 0, y = 0;
    // The attributes place a window relative to its parent, perhaps a frame, so its corner is
    // translated to the root: at (4, 24) in a frame at (100, 50) it is (104, 74).
    const bool known =
        XGetWindowAttributes(display, window, &attributes) &&
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    XCloseDisplay(display);
    if (known)
        *area = {window, x, y, attributes.width, attributes.height};
    return known;
}

// keys is one xdotool key name or combination, such as ctrl+s, and goes to the window with the
// focus.
void XSession::PressKeys(const std::string& keys) const {
    Capture({"xdotool", "key", keys}, Environment());
}

// errorPath arrives as $0 and argv as "$@", so spaces or quotes in them are not parsed by the
// shell. An existing file at errorPath is emptied first.
pid_t SpawnWithErrorsTo(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                        const std::string& errorPath) {
    // The shell only redirects and then becomes the program, so the pid and exit code are its own.
    std::vector<std::string> command{"/bin/sh", "-c", "exec \"$@\" 2>\"$0\"", errorPath};
    command.insert(command.end(), argv.begin(), argv.end());
    return Spawn(command, env);
}

bool XSession::TakeFocusAway() const {
    ::Display* display = XOpenDisplay(m_display.c_str());
    if (!display)
        return false;
    // With the focus on None, key presses are discarded until a focus is set again.
    XSetInputFocus(display, None, RevertToNone, CurrentTime);
    // Waits until the server has dealt with the request, so the change holds when the method
    // returns.
    XSync(display, False);
    XCloseDisplay(display);
    return true;
}

bool XSession::GiveFocus(unsigned long window) const {
    ::Display* display = XOpenDisplay(m_display.c_str());
    if (!display)
        return false;
    // The server refuses a window that is not viewable; IgnoreError swallows that, so true means
    // only that the request was made. If the window later stops being viewable, the focus passes
    // to its parent.
    XSetInputFocus(display, Window(window), RevertToParent, CurrentTime);
    XSync(display, False);
    XCloseDisplay(display);
    return true;
}

bool XSession::HasMessageBoxFonts() const {
    // SDL asks for a font set of this pattern; in a UTF-8 locale it needs fonts for every charset.
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "");
    bool complete = false;
    if (::Display* display = XOpenDisplay(m_display.c_str())) {
        char** missing = nullptr;
        int missingCount = 0;
        char* fallback = nullptr;
        XFontSet set =
            XCreateFontSet(display, "-*-*-*-*-*-*-*-120-*-*-*-*-*-*", &missing, &missingCount, &fallback);
        // A set can be created although some charsets have no font, so the missing count has to be
        // 0 as well.
        complete = set && missingCount == 0;
        if (missing)
            XFreeStringList(missing);
        if (set)
            XFreeFontSet(display, set);
        XCloseDisplay(display);
    }
    // locale is a copy because a later setlocale call may overwrite the text the first one
    // returned.
    std::setlocale(LC_ALL, locale.c_str());
    return complete;
}

} // namespace e2e
