// MessageBoxW: SDL's simple message box, or standard error where no one could see a box.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/win32/utf.h"
#include "platform/win32/window_internal.h"

namespace {

// SDL's running driver decides first; the environment variable is consulted only while SDL reports
// none, for example before video is initialized.
bool Headless() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver)
        driver = std::getenv("SDL_VIDEODRIVER");
    if (win32::IsHeadlessVideoDriver(driver))
        return true;
    return !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
}

Uint32 BoxFlags(UINT type) {
    // The mask keeps only the icon bits, so button choices in the low four bits cannot change the
    // result.
    switch (type & 0xF0) {
    case MB_ICONERROR:
        return SDL_MESSAGEBOX_ERROR;
    case MB_ICONWARNING:
        return SDL_MESSAGEBOX_WARNING;
    default:
        return SDL_MESSAGEBOX_INFORMATION;
    }
}

} // namespace

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
    const std::string body = win32::ToUtf8(text);
    const std::string title = win32::ToUtf8(caption);
    // The || skips SDL entirely when headless; otherwise a failed box falls through to the same
    // line on standard error.
    if (Headless() ||
        SDL_ShowSimpleMessageBox(BoxFlags(type), title.c_str(), body.c_str(), win32::SdlWindowOf(owner)) != 0)
        std::fprintf(stderr, "%s: %s\n", title.c_str(), body.c_str());
    return IDOK;
}
