/*
 * Decides from a named mutex, once at construction, whether this copy is the first, and otherwise
 * brings the running copy's window forward.
 */
#include "game/app/single_instance.h"

#include "platform/win32/mutex.h"
#include "platform/win32/remote_window.h"
#include "platform/win32/win32.h"

CSingleInstance::CSingleInstance() : m_mutex(CreateMutexW(nullptr, TRUE, kMutexName)) {
    // An existing mutex still gives a valid handle; only the last error tells it apart, so it is
    // read before another call can change it.
    if (!m_mutex) {
        m_state = kMutexFailed;
        m_failure = win32::LastMutexFailure();
    } else if (GetLastError() == ERROR_ALREADY_EXISTS)
        m_state = kAlreadyRunning;
}

CSingleInstance::~CSingleInstance() {
    if (m_mutex)
        CloseHandle(m_mutex);
}

bool CSingleInstance::IsFirstInstance(const std::u16string& title, const std::u16string& className) {
    if (m_state == kFirst)
        return true;
    if (m_state == kAlreadyRunning) {
        // If no such window is found, nothing is raised and the answer is still false.
        if (HWND running = FindWindowW(className.c_str(), title.c_str())) {
            if (IsIconic(running))
                SendMessageW(running, WM_SYSCOMMAND, SC_RESTORE, 0);
            else
                SetForegroundWindow(running);
        }
    }
    return false;
}
