// Windows of the program's other copies. A window published under its class and title listens on a
// per-user Unix-domain socket named after them; FindWindowW in another copy connects there and gets
// a handle through which IsIconic, SetForegroundWindow and the restore command reach the window.
// Requests are carried out on the publishing copy's window thread while it reads its messages.
#pragma once

#include "platform/win32/types.h"

// A published window of another copy (or of this one), or null.
HWND FindWindowW(LPCWSTR className, LPCWSTR windowName);

namespace win32 {

// Makes the window findable by other copies until the process ends. False when the socket cannot
// be made; a socket left behind by a copy that has gone is replaced.
bool PublishWindow(HWND window, LPCWSTR className, LPCWSTR windowName);
// Carries out waiting requests; the message queue calls it whenever messages are read.
void ServeRemoteRequests();

// For the window calls: a handle FindWindowW made for another copy's window.
bool IsRemoteWindow(HWND window);
BOOL RemoteIsIconic(HWND window);
BOOL RemoteSetForegroundWindow(HWND window);
// Only WM_SYSCOMMAND with SC_RESTORE travels; anything else answers 0.
LRESULT RemoteSendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace win32
