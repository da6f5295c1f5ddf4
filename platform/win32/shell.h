// The shell's "open" verb and the file manager, handed to the desktop through xdg-open. Programs are
// started from an argument vector, never through a command interpreter.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win32/types.h"

struct SHELLEXECUTEINFOW {
    DWORD cbSize; // sizeof(SHELLEXECUTEINFOW)
    ULONG fMask;
    HWND hwnd;
    LPCWSTR lpVerb;
    LPCWSTR lpFile;
    LPCWSTR lpParameters;
    LPCWSTR lpDirectory;
    int nShow;
    HINSTANCE hInstApp;
};

// Only the verb "open" on an absolute http or https address, with no parameters, is carried out: the
// desktop's browser shows it. Anything else fails with ERROR_INVALID_PARAMETER, as does a failed start.
BOOL ShellExecuteExW(SHELLEXECUTEINFOW* info);

namespace win32 {

// "http://" or "https://" (either case), a host of letters, digits, dots and dashes with an optional
// port, then printable ASCII only: no spaces, control characters or user names.
bool IsWebAddress(const std::u16string& address);

// The file manager opens the folder holding this absolute path. False for anything else.
bool ShowInFileManager(const std::u16string& path);

// The executable file `name` (a plain file name) in the first absolute folder of searchPath
// (PATH's format) that holds one; empty when none does. Empty and relative elements are skipped:
// the current folder is never searched.
std::string FindProgram(const std::string& name, std::string_view searchPath);

// Starts a program (arguments[0], found with FindProgram in PATH, or the system's default search
// path without one) without waiting for it, with no descriptor but the standard streams; false when
// it could not be started.
using Spawner = std::function<bool(const std::vector<std::string>& arguments)>;
// Tests: every start goes to this function instead; an empty one restores the real starter.
void SetSpawnerForTests(Spawner spawner);

} // namespace win32
