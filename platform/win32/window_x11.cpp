#include "platform/win32/window_x11.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cstring>

namespace win32::x11 {

namespace {

Display* DisplayOf(SDL_Window* window, Window* xWindow = nullptr) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    if (xWindow)
        *xWindow = info.info.x11.window;
    return info.info.x11.display;
}

// The first 32-bit items of a property; the count read, 0 when it is missing or of another kind.
unsigned long ReadProperty(Display* display, Window window, const char* name, Atom type, long* items,
                           unsigned long capacity) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, long(capacity), False, type,
                           &actualType, &format, &count, &after, &data) != Success)
        return 0;
    if (actualType != type || format != 32 || !data) {
        count = 0;
    } else {
        // Xlib hands 32-bit items over as longs.
        std::memcpy(items, data, count * sizeof(long));
    }
    if (data)
        XFree(data);
    return count;
}

} // namespace

unsigned long XWindowOf(SDL_Window* window) {
    Window xWindow = 0;
    return DisplayOf(window, &xWindow) ? xWindow : 0;
}

void WatchXEvents() {
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

std::optional<Size> ConfiguredSize(const SDL_Event& event, unsigned long xWindow) {
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type != ConfigureNotify || x.xconfigure.window != xWindow)
        return std::nullopt;
    return Size{x.xconfigure.width, x.xconfigure.height};
}

bool WindowManagerDoesFullScreen(SDL_Window* window) {
    Display* display = DisplayOf(window);
    if (!display)
        return true; // not X: SDL's own driver does it
    const Window root = DefaultRootWindow(display);
    // A running manager keeps a window of its own that names itself (the desktop's usual check).
    long check = 0, checkAgain = 0;
    if (ReadProperty(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, &check, 1) != 1 ||
        ReadProperty(display, Window(check), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, &checkAgain, 1) != 1 ||
        checkAgain != check)
        return false;
    const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    long supported[1024];
    const unsigned long count = ReadProperty(display, root, "_NET_SUPPORTED", XA_ATOM, supported, 1024);
    for (unsigned long i = 0; i < count; ++i)
        if (Atom(supported[i]) == fullScreen)
            return true;
    return false;
}

void DecorateWithoutSizingFrame(SDL_Window* window) {
    Window xWindow = 0;
    Display* display = DisplayOf(window, &xWindow);
    if (!display)
        return;
    // The desktop's decoration hint: flags (decorations given), functions, decorations, input mode,
    // status. Border, title, window menu, minimize and maximize; no resize handles.
    constexpr long kDecorationsGiven = 1L << 1;
    constexpr long kDecorations = (1L << 1) | (1L << 3) | (1L << 4) | (1L << 5) | (1L << 6);
    long hints[5] = {kDecorationsGiven, 0, kDecorations, 0, 0};
    const Atom atom = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(display, xWindow, atom, atom, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(hints), 5);
    XFlush(display);
}

} // namespace win32::x11
