// The program's module handle and path, the last error, and the icon, cursor and brush handles.
#include <unistd.h>

#include <climits>
#include <string>

#include "platform/win32/win32.h"

namespace {

// One per thread, so a failure on one thread cannot replace the error another is about to read.
thread_local DWORD t_lastError = ERROR_SUCCESS;

// Tokens: the program has one module and one cursor; windows draw no brush.
struct HandleTokens {
    // Only the addresses matter: separate members give distinct, non-null handles that must not be
    // used as real objects.
    char module, arrow, blackBrush;
} g_tokens;

} // namespace

DWORD GetLastError() {
    return t_lastError;
}
void SetLastError(DWORD error) {
    t_lastError = error;
}

HMODULE GetModuleHandleW(LPCWSTR moduleName) {
    if (moduleName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return reinterpret_cast<HMODULE>(&g_tokens.module);
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size) {
    if (!buffer || size == 0 || (module && module != GetModuleHandleW(nullptr))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    char path[PATH_MAX];
    // readlink writes no terminator, so the length is passed on to the conversion instead of
    // relying on a closing zero.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0) {
        buffer[0] = 0;
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // The first call only counts UTF-16 units, which can be fewer than the path's UTF-8 bytes; the
    // second fills the string.
    std::u16string wide(size_t(MultiByteToWideChar(CP_UTF8, 0, path, int(length), nullptr, 0)), u'\0');
    MultiByteToWideChar(CP_UTF8, 0, path, int(length), wide.data(), int(wide.size()));
    // Equal is already too small, as the terminator needs a place. A 10-unit path with size 10
    // yields 9 units and a zero, and returns 10; success returns at most size - 1, so the two can
    // be told apart.
    if (wide.size() >= size) {
        wide.copy(buffer, size - 1);
        buffer[size - 1] = 0;
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return size;
    }
    wide.copy(buffer, wide.size());
    buffer[wide.size()] = 0;
    SetLastError(ERROR_SUCCESS);
    return DWORD(wide.size());
}

HICON LoadIconW(HINSTANCE instance, LPCWSTR name) {
    const HRSRC icon = FindResourceW(instance, name, u"ICON");
    return reinterpret_cast<HICON>(icon);
}

HICON ExtractIconW(HINSTANCE, LPCWSTR, UINT) {
    return nullptr;
}

// The name is compared as a pointer, not as text, so only IDC_ARROW itself matches.
HCURSOR LoadCursorW(HINSTANCE instance, LPCWSTR name) {
    if (instance || name != IDC_ARROW) {
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<HCURSOR>(&g_tokens.arrow);
}

HGDIOBJ GetStockObject(int object) {
    return object == BLACK_BRUSH ? reinterpret_cast<HGDIOBJ>(&g_tokens.blackBrush) : nullptr;
}

BOOL ImmDisableTextFrameService(DWORD) {
    return TRUE;
}

// Callers get no IME window and must expect null.
HWND ImmGetDefaultIMEWnd(HWND) {
    return nullptr;
}
