// The Win32 services the game calls, over SDL2 and POSIX: windows and their messages, timers,
// counters, key polling, embedded resources, string conversion and message boxes.
// A window's rectangle is its client area; the desktop's window manager draws the frame outside it.
#pragma once

#include <cstddef>

#include "platform/win32/keys.h"
#include "platform/win32/messages.h"
#include "platform/win32/types.h"
#include "platform/win32/unknown.h"

// ---- Error codes (GetLastError) ----
inline constexpr DWORD ERROR_SUCCESS = 0;
inline constexpr DWORD ERROR_INVALID_PARAMETER = 87;
inline constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;
inline constexpr DWORD ERROR_NO_UNICODE_TRANSLATION = 1113;
inline constexpr DWORD ERROR_ALREADY_EXISTS = 183;
inline constexpr DWORD ERROR_INVALID_WINDOW_HANDLE = 1400;
inline constexpr DWORD ERROR_CANNOT_FIND_WND_CLASS = 1407;
inline constexpr DWORD ERROR_CLASS_ALREADY_EXISTS = 1410;
inline constexpr DWORD ERROR_RESOURCE_TYPE_NOT_FOUND = 1813;
inline constexpr DWORD ERROR_RESOURCE_NAME_NOT_FOUND = 1814;
inline constexpr DWORD ERROR_DISPLAY_UNAVAILABLE = 0x3E00; // this layer's own: the video system did not start

// An error code as an HRESULT: low 16 bits or'ed with 0x80070000; 0 and below unchanged.
constexpr HRESULT HRESULT_FROM_WIN32(DWORD error) {
    return HRESULT(error) <= 0 ? HRESULT(error) : HRESULT((error & 0xFFFFu) | 0x80070000u);
}

DWORD GetLastError();
void SetLastError(DWORD error);

// ---- Resource names ----
// An integer id travels in a name pointer.
inline LPCWSTR MAKEINTRESOURCEW(unsigned id) {
    return reinterpret_cast<LPCWSTR>(uintptr_t(WORD(id)));
}
inline bool IS_INTRESOURCE(LPCWSTR name) {
    return (uintptr_t(name) >> 16) == 0;
}

// ---- Module ----
HMODULE GetModuleHandleW(LPCWSTR moduleName); // null = the program; other names are not loaded here
// The executable's full path, UTF-16. Returns the characters written without the terminator; a short
// buffer gets the cut, terminated path, the result is size and the error ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size);

// ---- Resources ----
// Blobs registered with win32::RegisterResource, found by type string and integer id.
HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
DWORD SizeofResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL loaded);

// ---- Icons, cursors, brushes ----
inline constexpr unsigned IDI_APPLICATION_ID = 32512;
inline constexpr unsigned IDC_ARROW_ID = 32512;
inline const LPCWSTR IDC_ARROW = MAKEINTRESOURCEW(IDC_ARROW_ID);
inline const LPCWSTR IDI_APPLICATION = MAKEINTRESOURCEW(IDI_APPLICATION_ID);
inline constexpr int BLACK_BRUSH = 4;
// An icon resource is a BMP image registered as type u"ICON"; a window class's icon becomes the
// window's icon. Without the resource the result is null.
HICON LoadIconW(HINSTANCE instance, LPCWSTR name);
// Executables carry no icons on this system: always null.
HICON ExtractIconW(HINSTANCE instance, LPCWSTR exePath, UINT index);
// The system arrow (the only cursor windows show).
HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name);
HGDIOBJ GetStockObject(int object);

// ---- Window classes and windows ----
// Windows, their messages and timers belong to the one window thread.
using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

inline constexpr UINT CS_DBLCLKS = 0x0008;

inline constexpr DWORD WS_OVERLAPPED = 0x00000000;
inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_MINIMIZE = 0x20000000;
inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_THICKFRAME = 0x00040000;
inline constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
inline constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
inline constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;

inline constexpr int CW_USEDEFAULT = int(0x80000000u);
inline constexpr int GWL_STYLE = -16;

inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOW = 5;
inline constexpr int SW_MINIMIZE = 6;
inline constexpr int SW_RESTORE = 9;

struct WNDCLASSEXW {
    UINT cbSize; // sizeof(WNDCLASSEXW)
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCWSTR lpszMenuName;
    LPCWSTR lpszClassName;
    HICON hIconSm;
};

struct CREATESTRUCTW {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCWSTR lpszName;
    LPCWSTR lpszClass;
    DWORD dwExStyle;
};

// Zero and ERROR_CLASS_ALREADY_EXISTS when the name is taken.
ATOM RegisterClassExW(const WNDCLASSEXW* windowClass);
// One top-level window per call, hidden unless WS_VISIBLE. Sends WM_CREATE (lParam = CREATESTRUCTW*);
// a procedure answering -1 fails the creation. CW_USEDEFAULT lets the desktop place or size it.
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR title, DWORD style, int x, int y, int width,
                     int height, HWND parent, HMENU menu, HINSTANCE instance, LPVOID param);
// Sends WM_DESTROY, stops the window's timers and drops its posted messages.
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
BOOL ShowWindow(HWND window, int command);
BOOL IsIconic(HWND window);
BOOL SetForegroundWindow(HWND window);
// The client size the window was created with: full screen scales it, the game's view stays the same.
BOOL GetClientRect(HWND window, RECT* rect);
LONG GetWindowLongW(HWND window, int index);
// The frame is the desktop's: the rectangle stays as it is.
BOOL AdjustWindowRect(RECT* rect, DWORD style, BOOL menu);
BOOL SetRect(RECT* rect, int left, int top, int right, int bottom);

// ---- Messages ----
struct tagMSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};
using MSG = tagMSG;

inline constexpr UINT PM_NOREMOVE = 0x0000;
inline constexpr UINT PM_REMOVE = 0x0001;

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// Posted messages first, then WM_QUIT once asked for, then WM_TIMER of a due timer. Never waits.
BOOL PeekMessageW(MSG* message, HWND window, UINT filterMin, UINT filterMax, UINT remove);
LRESULT DispatchMessageW(const MSG* message);
// WM_CLOSE destroys the window; SC_CLOSE sends WM_CLOSE; SC_MINIMIZE and SC_RESTORE show the window so.
LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// ---- Timers ----
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);
// WM_TIMER (wParam = id) once the period has passed since the timer was set or last reported;
// missed periods are not caught up. Setting an existing id restarts it.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapseMs, TIMERPROC proc);
BOOL KillTimer(HWND window, UINT_PTR id);

// ---- Counters and time ----
BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency); // 1e9: the counter is in nanoseconds
BOOL QueryPerformanceCounter(LARGE_INTEGER* counter);
DWORD timeGetTime(); // milliseconds, wrapping at 2^32
void Sleep(DWORD milliseconds);

// ---- Keys ----
// Bit 15: down now; bit 0: went down since the last query of this key (the query clears it).
// VK_SHIFT, VK_CONTROL and VK_MENU answer for either side.
SHORT GetAsyncKeyState(int virtualKey);

// ---- Strings ----
inline constexpr UINT CP_ACP = 0; // the "ANSI" code page is UTF-8 here
inline constexpr UINT CP_UTF8 = 65001;
// UTF-16 to UTF-8. length -1 = up to and including the terminator. size 0 measures.
// Unpaired surrogates become U+FFFD. A short buffer gives 0 and ERROR_INSUFFICIENT_BUFFER.
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR text, int length, char* out, int size,
                        LPCSTR defaultChar, BOOL* usedDefault);
// UTF-8 to UTF-16, with the same conventions; malformed sequences become U+FFFD.
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR text, int length, LPWSTR out, int size);

// ---- Message boxes ----
inline constexpr UINT MB_OK = 0x00000000;
inline constexpr UINT MB_ICONERROR = 0x00000010;
inline constexpr UINT MB_ICONWARNING = 0x00000030;
inline constexpr UINT MB_ICONINFORMATION = 0x00000040;
inline constexpr int IDOK = 1;
// A modal box with an OK button. Without a display (or on a headless video driver) the caption
// and text go to standard error. Frames are not drawn behind the box while it is open.
int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);

// ---- Input method ----
// There is no composition window here: text input reaches the window as WM_CHAR either way.
BOOL ImmDisableTextFrameService(DWORD threadId);
HIMC ImmAssociateContext(HWND window, HIMC context); // returns the context the window had
HWND ImmGetDefaultIMEWnd(HWND window);               // null: no input-method window exists

namespace win32 {

// Makes a blob findable by FindResourceW(module, MAKEINTRESOURCEW(id), type). The bytes are not
// copied and must live for the whole run. A second registration of the same type and id replaces it.
void RegisterResource(const char16_t* type, unsigned id, const void* data, size_t size);
void UnregisterResource(const char16_t* type, unsigned id);

// Tests: freeze the clock behind the counters, timeGetTime and the window timers at a value
// (nanoseconds), move it on, or give the real clock back.
void FreezeClock(int64_t nanoseconds);
void AdvanceClock(int64_t nanoseconds);
void UnfreezeClock();
// Tests: make QueryPerformanceFrequency and QueryPerformanceCounter fail.
void SetPerformanceCounterFails(bool fails);

// The framework reports every key change here (side-specific codes), for GetAsyncKeyState.
void ReportKeyState(UINT virtualKey, bool down);
// Focus loss: keys are up, the latches stay.
void ReleaseAllKeys();

} // namespace win32
