// What the framework and the message queue need to know about windows, beyond the Win32 calls.
#pragma once

#include <cstdint>

#include "platform/win32/win32.h"

struct SDL_Window;
union SDL_Event;

namespace win32 {

WNDPROC WindowProcedure(HWND window); // null when there is no such window
SDL_Window* SdlWindowOf(HWND window);
HWND WindowFromSdlId(uint32_t sdlWindowId);
// Every SDL event passes here first: the sizes the windows really have follow it, and a window
// the desktop resized goes back to its fixed client size.
void NoteWindowEvent(const SDL_Event& event);
// The size of the window's drawable in pixels: what the desktop gave it, not what was asked for.
bool DrawableSize(HWND window, int* width, int* height);
// Someone on the desktop carries out full-screen requests (on a bare X server nobody does).
bool DesktopDoesFullScreen(HWND window);
// The desktop minimized or restored the window: sends WM_SIZE when that changes IsIconic.
void UpdateIconic(HWND window, bool minimized);
// SDL's offscreen and dummy drivers: nothing is shown, nobody can click.
bool IsHeadlessVideoDriver(const char* driver);
// A destroyed window's timers and posted messages go with it.
void DropWindowMessages(HWND window);

} // namespace win32
