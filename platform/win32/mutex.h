// Named mutexes between the program's copies: an exclusive lock on a per-user lock file named after
// the mutex, held from creation until the handle is closed (or the process ends). The first copy
// owns it; a later copy gets a handle that owns nothing, with ERROR_ALREADY_EXISTS.
#pragma once

#include <string>

#include "platform/win32/event.h"
#include "platform/win32/types.h"

inline constexpr DWORD ERROR_ACCESS_DENIED = 5;

// Attributes are not supported (must be null); initialOwner is implied for the first copy. Null, with
// the error set, when the lock file cannot be opened or the name is empty or holds a '/'. The lock
// file lives in the runtime folder (platform/win32/runtime_folder.h).
HANDLE CreateMutexW(void* attributes, BOOL initialOwner, LPCWSTR name);

namespace win32 {

// Why the last CreateMutexW of this thread returned null, in words for a person ("" after success).
const std::string& LastMutexFailure();

} // namespace win32
