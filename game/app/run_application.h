// The whole run of the program: single instance, embedded archives, framework, engine, main loop.
#pragma once

#include "platform/win32/types.h"

// The process's exit code: 0 when another copy runs, 1 when the single-instance mutex cannot be
// made, -1 when the window or the device cannot be made, else the framework's exit code. A missing
// lock or display is also told on standard error, in one line.
int RunApplication(HINSTANCE instance);

// The embedded archive records from the program's "BIN" resources 132, 129 and 130.
void LocateArchiveImages(HINSTANCE instance);

inline constexpr int kExitMutexFailed = 1;
inline constexpr int kExitNoWindow = -1;
