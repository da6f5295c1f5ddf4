// CSingleInstance: lets one copy of the program run. A later copy brings the running copy's window
// forward and ends.
#pragma once

#include <string>

#include "engine/core/types.h"
#include "platform/win32/types.h"

class CSingleInstance {
public:
    static constexpr u32 kFirst = 0;
    static constexpr u32 kMutexFailed = 1;
    static constexpr u32 kAlreadyRunning = 2;

    // Creates the program's named mutex.
    CSingleInstance();
    // The mutex is given up with the record.
    ~CSingleInstance();
    CSingleInstance(const CSingleInstance&) = delete;
    CSingleInstance& operator=(const CSingleInstance&) = delete;

    // True for the first copy. Another copy's window of that class and title is restored when
    // minimized, else brought to the front.
    bool IsFirstInstance(const std::u16string& title, const std::u16string& className);

    u32 GetState() const { return m_state; }
    // Why the mutex could not be made (state kMutexFailed), in words.
    const std::string& GetFailure() const { return m_failure; }

private:
    HANDLE m_mutex = nullptr;
    u32 m_state = kFirst;
    std::string m_failure;
};

inline constexpr const char16_t* kMutexName = u"Mutex_Ferlo";
