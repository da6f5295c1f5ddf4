// Window classes and top-level windows, each one an SDL window whose client area is the window.
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

#include "platform/win32/remote_window.h"
#include "platform/win32/utf.h"
#include "platform/win32/window_internal.h"
#include "platform/win32/window_x11.h"

namespace {

// Keeps two registries, window classes by name and live windows by handle, and carries out the
// Win32 window calls on SDL windows through them. CreateWindowExW needs a class from
// RegisterClassExW, takes one reference on SDL's video subsystem and enters the window before
// sending WM_CREATE; DestroyWindow gives the reference back. Handles are made-up numbers, not
// pointers, so a lookup goes through Find, which answers null for a stale one. SendMessageW runs
// the window's procedure at once, while NoteWindowEvent and UpdateIconic bring in what the desktop
// did to a window.
struct WindowClass {
    WNDCLASSEXW description;
    std::u16string name;
    ATOM atom;
};

struct Window {
    WNDPROC proc;
    // Held without WS_VISIBLE and WS_MINIMIZE; GetWindowLongW adds those two from the flags below.
    DWORD style;
    // Fixed at creation. GetClientRect and WM_SIZE report this size even when the real drawable
    // differs.
    int clientWidth;
    int clientHeight;
    SDL_Window* sdl;
    bool visible;
    bool minimized;
    // While this is set, Find and the event loops pass over the entry, though it is still in the
    // map.
    bool destroying;
    HIMC context;
    unsigned long xWindow; // 0 unless SDL draws through X
    // The size the X server reports, which is not always the one SDL believes it asked for.
    int drawableWidth;
    int drawableHeight;
};

constexpr int kDefaultClientWidth = 640;
constexpr int kDefaultClientHeight = 480;
// Small enough for both dimensions to fit the 16-bit halves of WM_SIZE's lParam.
constexpr int kMaximumClientSize = 16384;

// The registries outlive every static destructor: the framework's exit handler still closes windows.
std::map<std::u16string, WindowClass>& Classes() {
    static auto* classes = new std::map<std::u16string, WindowClass>;
    return *classes;
}

// Map nodes do not move, so a Window pointer survives the creation or removal of other windows and
// dies only with its own entry.
std::map<HWND, Window>& Windows() {
    static auto* windows = new std::map<HWND, Window>;
    return *windows;
}

Window* Find(HWND window) {
    auto found = Windows().find(window);
    return found == Windows().end() || found->second.destroying ? nullptr : &found->second;
}

char g_defaultContext; // every window starts with the one input-method context
// Windows get 0x10, 0x20, 0x30 and so on. A destroyed window's number is not handed out again, so
// an old handle cannot reach a newer window.
uintptr_t g_nextHandle = 0x10;
ATOM g_nextAtom = 0xC000;

// SDL counts subsystem starts: each true result must be matched by one SDL_QuitSubSystem. On false
// the caller has nothing to give back.
bool StartVideo() {
    // The mouse reaches the game only inside the client area: no capture while a button is held.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    // Without a display SDL falls back to a headless driver; only a program that asks for one gets it,
    // so a player without a display is told rather than left with an invisible window.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // The hint may be a comma-separated list, hence the substring search: "x11,dummy" permits the
    // driver "dummy". A null driver does not count as headless, so strstr is not handed one.
    if (win32::IsHeadlessVideoDriver(driver) && !(requested && std::strstr(requested, driver))) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    // SDL leaves raw system events off by default, and NoteWindowEvent reads the real X sizes from
    // them.
    if (driver && std::strcmp(driver, "x11") == 0)
        win32::x11::WatchXEvents();
    return true;
}

// The window manager resized a window whose size is fixed (a maximize undone late, a drag on the
// border of a window it still lets resize): back to the client size. Full screen and maximized
// sizes are the desktop's business.
void KeepClientSize(const Window& w, int width, int height) {
    const Uint32 flags = SDL_GetWindowFlags(w.sdl);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))
        return;
    // With a 640x480 client, a report of 700x480 asks for 640x480 again. Once that takes hold, the
    // next report matches and no further request is made.
    if (width != w.clientWidth || height != w.clientHeight)
        SDL_SetWindowSize(w.sdl, w.clientWidth, w.clientHeight);
}

// An icon is a BMP image (see LoadIconW); anything else leaves the desktop's default icon.
void ApplyIcon(SDL_Window* window, HICON icon) {
    // An HICON is taken to be a resource handle in disguise, so no other kind of icon handle may
    // get here.
    const HRSRC resource = reinterpret_cast<HRSRC>(icon);
    const void* data = LockResource(LoadResource(nullptr, resource));
    const DWORD size = SizeofResource(nullptr, resource);
    // The upper limit is there because SDL takes the length as an int.
    if (!data || size == 0 || size > DWORD(INT32_MAX))
        return;
    // The final 1 makes SDL close the stream, even when loading fails, which leaves only the
    // surface to free.
    SDL_Surface* image = SDL_LoadBMP_RW(SDL_RWFromConstMem(data, int(size)), 1);
    if (!image)
        return;
    SDL_SetWindowIcon(window, image);
    // SDL made its own copy of the image for the window, so this one can go.
    SDL_FreeSurface(image);
}

// Width in the low word, height in the high word: 640x480 gives 0x01E00280. A minimized window
// reports 0.
LPARAM ClientSizeParam(const Window& w) {
    return w.minimized ? 0 : MAKELPARAM(w.clientWidth, w.clientHeight);
}

} // namespace

namespace win32 {

bool IsHeadlessVideoDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

WNDPROC WindowProcedure(HWND window) {
    const Window* w = Find(window);
    return w ? w->proc : nullptr;
}

SDL_Window* SdlWindowOf(HWND window) {
    const Window* w = Find(window);
    return w ? w->sdl : nullptr;
}

// A linear search by SDL's id; null for events of windows that are not ours or are being
// destroyed.
HWND WindowFromSdlId(uint32_t sdlWindowId) {
    for (auto& [handle, w] : Windows())
        if (!w.destroying && SDL_GetWindowID(w.sdl) == sdlWindowId)
            return handle;
    return nullptr;
}

void NoteWindowEvent(const SDL_Event& event) {
    for (auto& [handle, w] : Windows()) {
        if (w.destroying)
            continue;
        // Under X, the server's own configure event sets the drawable size, separately from the
        // SDL size event handled below.
        if (w.xWindow) {
            if (const auto size = x11::ConfiguredSize(event, w.xWindow)) {
                w.drawableWidth = size->width;
                w.drawableHeight = size->height;
            }
        }
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
            event.window.windowID == SDL_GetWindowID(w.sdl))
            KeepClientSize(w, event.window.data1, event.window.data2);
    }
}

// On false, width and height are left unwritten.
bool DrawableSize(HWND window, int* width, int* height) {
    const Window* w = Find(window);
    if (!w)
        return false;
    if (w->xWindow) {
        *width = w->drawableWidth;
        *height = w->drawableHeight;
    } else {
        SDL_GetWindowSizeInPixels(w->sdl, width, height);
    }
    return true;
}

// True as well when SDL does not draw through X; false for an unknown handle.
bool DesktopDoesFullScreen(HWND window) {
    const Window* w = Find(window);
    return w && x11::WindowManagerDoesFullScreen(w->sdl);
}

void UpdateIconic(HWND window, bool minimized) {
    Window* w = Find(window);
    // ShowWindow and a desktop event can both report the same change; the second one stops here,
    // so WM_SIZE is sent once.
    if (!w || w->minimized == minimized)
        return;
    // Set before sending, so that IsIconic already gives the new answer inside the WM_SIZE handler
    // and ClientSizeParam sees the new state.
    w->minimized = minimized;
    SendMessageW(window, WM_SIZE, minimized ? SIZE_MINIMIZED : SIZE_RESTORED, ClientSizeParam(*w));
}

} // namespace win32

ATOM RegisterClassExW(const WNDCLASSEXW* windowClass) {
    // The cbSize test rejects a structure the caller did not fill in. The name must be a real
    // string, as an integer id in the pointer could not be read as text.
    if (!windowClass || windowClass->cbSize != sizeof(WNDCLASSEXW) || !windowClass->lpfnWndProc ||
        !windowClass->lpszClassName || IS_INTRESOURCE(windowClass->lpszClassName)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::u16string name = windowClass->lpszClassName;
    if (Classes().count(name)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    // The entry is made while name still holds the text; the move two lines on empties it.
    WindowClass& entry = Classes()[name];
    entry.description = *windowClass;
    entry.name = std::move(name);
    // Points the copied description at the registry's own string, so the caller's name buffer may
    // go away. The string stays put because map nodes do not move.
    entry.description.lpszClassName = entry.name.c_str();
    entry.description.lpszMenuName = nullptr;
    entry.atom = g_nextAtom++;
    return entry.atom;
}

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR title, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param) {
    // The null and integer-id tests come first because the lookup builds a string from the
    // pointer.
    if (!className || IS_INTRESOURCE(className) || !Classes().count(className)) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    // From here on, each failure has to release the video reference before returning.
    if (!StartVideo()) {
        SetLastError(ERROR_DISPLAY_UNAVAILABLE);
        return nullptr;
    }
    const WindowClass& windowClass = Classes()[className];
    // Only width is tested: with CW_USEDEFAULT there, the given height is ignored and the window
    // is 640x480.
    if (width == CW_USEDEFAULT)
        width = kDefaultClientWidth, height = kDefaultClientHeight;
    // A width of 0 or less becomes 1, and 20000 becomes 16384.
    width = std::clamp(width, 1, kMaximumClientSize);
    height = std::clamp(height, 1, kMaximumClientSize);
    const int sdlX = x == CW_USEDEFAULT ? int(SDL_WINDOWPOS_UNDEFINED) : x;
    // It is x that decides: when it is CW_USEDEFAULT, the caller's y is dropped too.
    const int sdlY = x == CW_USEDEFAULT ? int(SDL_WINDOWPOS_UNDEFINED) : y;
    // Window managers offer a maximize only to windows they may resize; the size stays fixed all the
    // same (KeepClientSize), and the maximize reaches the program as its command.
    const bool maximizable = (style & WS_MAXIMIZEBOX) != 0;
    SDL_Window* sdl = SDL_CreateWindow(win32::ToUtf8(title).c_str(), sdlX, sdlY, width, height,
                                       SDL_WINDOW_HIDDEN | (maximizable ? SDL_WINDOW_RESIZABLE : 0));
    if (!sdl) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SetLastError(ERROR_DISPLAY_UNAVAILABLE);
        return nullptr;
    }
    if (maximizable) {
        // Keeps a resizable window from being dragged smaller than its client size; growth is
        // undone by KeepClientSize.
        SDL_SetWindowMinimumSize(sdl, width, height);
        if (!(style & WS_THICKFRAME))
            win32::x11::DecorateWithoutSizingFrame(sdl);
    }
    if (windowClass.description.hIcon)
        ApplyIcon(sdl, windowClass.description.hIcon);
    const HWND handle = reinterpret_cast<HWND>(g_nextHandle);
    g_nextHandle += 0x10;
    // Entered before WM_CREATE, because SendMessageW finds the procedure through this registry.
    // The drawable starts at the requested size until the X server reports another.
    Windows()[handle] = Window{windowClass.description.lpfnWndProc,
                               style & ~(WS_VISIBLE | WS_MINIMIZE),
                               width,
                               height,
                               sdl,
                               false,
                               false,
                               false,
                               reinterpret_cast<HIMC>(&g_defaultContext),
                               win32::x11::XWindowOf(sdl),
                               width,
                               height};

    // The procedure sees width and height after defaults and clamping, but x and y as passed, so x
    // may still be CW_USEDEFAULT. The structure lives on this stack frame and is gone once
    // creation returns.
    CREATESTRUCTW create{param, instance, menu,        parent, height,    width,
                         y,     x,        LONG(style), title,  className, exStyle};
    // A refused creation sends no WM_DESTROY. The procedure may already have set timers or posted
    // messages, so those are dropped along with the entry.
    if (SendMessageW(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        win32::DropWindowMessages(handle);
        Windows().erase(handle);
        SDL_DestroyWindow(sdl);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (style & WS_VISIBLE)
        ShowWindow(handle, SW_SHOW);
    SetLastError(ERROR_SUCCESS);
    return handle;
}

BOOL DestroyWindow(HWND window) {
    Window* w = Find(window);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // Sent while the handle still works, so the handler can query the window.
    SendMessageW(window, WM_DESTROY, 0, 0);
    w = &Windows()[window];
    w->destroying = true; // a nested DestroyWindow from WM_DESTROY finds nothing
    // Comes after WM_DESTROY so that messages posted by its handler are dropped too.
    win32::DropWindowMessages(window);
    SDL_DestroyWindow(w->sdl);
    Windows().erase(window);
    // Gives back the reference StartVideo took for this window.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return TRUE;
}

BOOL IsWindow(HWND window) {
    return Find(window) ? TRUE : FALSE;
}

BOOL ShowWindow(HWND window, int command) {
    Window* w = Find(window);
    if (!w)
        return FALSE;
    // Read before the switch changes it: the result is the earlier visibility, not success.
    const BOOL wasVisible = w->visible ? TRUE : FALSE;
    switch (command) {
    case SW_HIDE:
        SDL_HideWindow(w->sdl);
        w->visible = false;
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
        SDL_ShowWindow(w->sdl);
        SDL_MinimizeWindow(w->sdl);
        w->visible = true;
        // Comes last because the WM_SIZE handler may destroy the window, after which w must not be
        // touched.
        win32::UpdateIconic(window, true);
        break;
    case SW_RESTORE:
        SDL_ShowWindow(w->sdl);
        SDL_RestoreWindow(w->sdl);
        w->visible = true;
        win32::UpdateIconic(window, false);
        break;
    default:
        SDL_ShowWindow(w->sdl);
        w->visible = true;
        break;
    }
    return wasVisible;
}

BOOL IsIconic(HWND window) {
    if (win32::IsRemoteWindow(window))
        return win32::RemoteIsIconic(window);
    const Window* w = Find(window);
    return w && w->minimized ? TRUE : FALSE;
}

BOOL SetForegroundWindow(HWND window) {
    if (win32::IsRemoteWindow(window))
        return win32::RemoteSetForegroundWindow(window);
    Window* w = Find(window);
    if (!w)
        return FALSE;
    SDL_RaiseWindow(w->sdl);
    return TRUE;
}

BOOL GetClientRect(HWND window, RECT* rect) {
    const Window* w = Find(window);
    if (!w || !rect) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    *rect = RECT{0, 0, w->clientWidth, w->clientHeight};
    return TRUE;
}

LONG GetWindowLongW(HWND window, int index) {
    const Window* w = Find(window);
    if (!w || index != GWL_STYLE) {
        SetLastError(w ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    // A visible WS_POPUP window gives 0x80000000 | 0x10000000 = 0x90000000, a negative LONG, so
    // test bits rather than the sign.
    return LONG(w->style | (w->visible ? WS_VISIBLE : 0) | (w->minimized ? WS_MINIMIZE : 0));
}

BOOL AdjustWindowRect(RECT* rect, DWORD, BOOL) {
    return rect ? TRUE : FALSE;
}

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom) {
    if (!rect)
        return FALSE;
    *rect = RECT{left, top, right, bottom};
    return TRUE;
}

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (win32::IsRemoteWindow(window))
        return win32::RemoteSendMessage(window, message, wParam, lParam);
    const WNDPROC proc = win32::WindowProcedure(window);
    // Runs the procedure on the caller's stack. An unknown window gives 0, which looks the same as
    // a procedure that answered 0.
    return proc ? proc(window, message, wParam, lParam) : 0;
}

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits of a system command are reserved for the system: 0xF063 is compared as
        // 0xF060.
        switch (wParam & 0xFFF0) {
        case SC_CLOSE:
            // Goes through the window's procedure instead of destroying directly, so a program
            // that handles WM_CLOSE itself can keep the window open.
            SendMessageW(window, WM_CLOSE, 0, 0);
            break;
        case SC_MINIMIZE:
            ShowWindow(window, SW_MINIMIZE);
            break;
        case SC_RESTORE:
            ShowWindow(window, SW_RESTORE);
            break;
        }
        return 0;
    // For WM_CREATE this 0 lets the creation go on, since only -1 refuses it.
    default:
        return 0;
    }
}

// Only swaps the stored value. Null can mean an unknown window or that no context was associated.
HIMC ImmAssociateContext(HWND window, HIMC context) {
    Window* w = Find(window);
    if (!w)
        return nullptr;
    const HIMC previous = w->context;
    w->context = context;
    return previous;
}
