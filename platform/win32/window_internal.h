// What the framework and the message queue need to know about windows, beyond the Win32 calls.
#pragma once

#include <cstdint>

#include "platform/win32/win32.h"

struct SDL_Window;

namespace win32 {

WNDPROC WindowProcedure(HWND window); // null when there is no such window
SDL_Window* SdlWindowOf(HWND window);
HWND WindowFromSdlId(uint32_t sdlWindowId);
// The desktop minimized or restored the window: sends WM_SIZE when that changes IsIconic.
void UpdateIconic(HWND window, bool minimized);
// SDL's offscreen and dummy drivers: nothing is shown, nobody can click.
bool IsHeadlessVideoDriver(const char* driver);
// A destroyed window's timers and posted messages go with it.
void DropWindowMessages(HWND window);

} // namespace win32
