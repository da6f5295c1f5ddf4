// What SDL does not say about a window on an X server: its real size, the window manager's full
// screen, and a maximize box on a window whose size stays fixed.
#pragma once

#include <optional>

struct SDL_Window;
union SDL_Event;

namespace win32::x11 {

// The X window behind an SDL window, or 0 when SDL does not draw through X.
unsigned long XWindowOf(SDL_Window* window);

// Raw X events reach the program as SDL system events from now on (the video must be started).
void WatchXEvents();

struct Size {
    int width;
    int height;
};

// The size the X server gave xWindow, when the event is such a report.
std::optional<Size> ConfiguredSize(const SDL_Event& event, unsigned long xWindow);

// A window manager that follows the desktop's full-screen requests is running.
bool WindowManagerDoesFullScreen(SDL_Window* window);

// Asks the window manager for a title bar with minimize and maximize boxes but no sizing handles:
// the window stays resizable for it (or no maximize is offered), and the window snaps back.
void DecorateWithoutSizingFrame(SDL_Window* window);

} // namespace win32::x11
