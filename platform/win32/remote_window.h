// Windows of the program's other copies. A window published under its class and title listens on a
// per-user Unix-domain socket named after them (0600, in the runtime folder); FindWindowW in another
// copy connects there and gets a handle through which IsIconic, SetForegroundWindow and the restore
// command reach the window. The publishing copy answers on a thread of its own and carries out the
// requests on its window thread while it reads its messages (platform/win32/remote_server.h).
#pragma once

#include "platform/win32/types.h"

// A published window of another copy (or of this one), or null. Everything done through the handle
// gives up kRemoteExchangeMs after FindWindowW began, whatever the other copy does (stopped, busy,
// or flooded with clients): connecting, asking and telling included.
HWND FindWindowW(LPCWSTR className, LPCWSTR windowName);

namespace win32 {

inline constexpr int kRemoteExchangeMs = 1000;

// Makes the window findable by other copies until the window goes or the process ends. False when
// the socket cannot be made or a live copy publishes it; a socket left behind by a copy that has
// gone is replaced.
bool PublishWindow(HWND window, LPCWSTR className, LPCWSTR windowName);
// Carries out what other copies asked for; the message queue calls it whenever messages are read.
void ServeRemoteRequests();

// For the window calls: a handle FindWindowW made for another copy's window.
bool IsRemoteWindow(HWND window);
BOOL RemoteIsIconic(HWND window);
BOOL RemoteSetForegroundWindow(HWND window);
// Only WM_SYSCOMMAND with SC_RESTORE travels; anything else answers 0.
LRESULT RemoteSendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace win32
