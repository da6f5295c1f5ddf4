// Events over a mutex and a condition variable.
#include "platform/win32/event.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace win32 {

// A handle is the address of the KernelObject base, and FromHandle casts it straight back without
// a check. It must therefore come from ToHandle and not have been closed.
HANDLE ToHandle(KernelObject* object) {
    return reinterpret_cast<HANDLE>(object);
}
KernelObject* FromHandle(HANDLE handle) {
    return reinterpret_cast<KernelObject*>(handle);
}

namespace {

// A manual-reset event stays signalled until Reset and lets every waiter through; an auto-reset
// event lets one wait through for each time it becomes signalled. Setting it twice before a wait
// still counts once.
class Event final : public KernelObject {
public:
    Event(bool manualReset, bool signalled) : manualReset_(manualReset), signalled_(signalled) {}

    void Set() {
        {
            std::lock_guard lock(mutex_);
            signalled_ = true;
        }
        // Notifying after the lock is released spares the woken thread a wait for the mutex. For
        // auto-reset one wake-up is enough, since only one waiter can take the signal.
        if (manualReset_)
            changed_.notify_all();
        else
            changed_.notify_one();
    }

    void Reset() {
        std::lock_guard lock(mutex_);
        signalled_ = false;
    }

    DWORD Wait(DWORD milliseconds) override {
        std::unique_lock lock(mutex_);
        // Checked before sleeping and after each wake-up, so a signal set earlier isn't missed, a
        // spurious wake-up isn't taken for one, and a timeout of 0 just polls.
        const auto ready = [this] { return signalled_; };
        // INFINITE needs its own branch: taken as milliseconds, 0xFFFFFFFF would run out after
        // about 49.7 days.
        if (milliseconds == INFINITE)
            changed_.wait(lock, ready);
        else if (!changed_.wait_for(lock, std::chrono::milliseconds(milliseconds), ready))
            return WAIT_TIMEOUT;
        // Still under the lock that saw the signal, so two waiters can't both take it.
        if (!manualReset_)
            signalled_ = false;
        return WAIT_OBJECT_0;
    }

private:
    const bool manualReset_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool signalled_;
};

// Gives null for a kernel object of another kind, which makes SetEvent and ResetEvent return FALSE
// for it.
Event* AsEvent(HANDLE handle) {
    return dynamic_cast<Event*>(FromHandle(handle));
}

} // namespace
} // namespace win32

HANDLE CreateEventW(void* attributes, BOOL manualReset, BOOL initialState, LPCWSTR name) {
    if (attributes != nullptr || name != nullptr)
        return nullptr;
    return win32::ToHandle(new win32::Event(manualReset != FALSE, initialState != FALSE));
}

BOOL SetEvent(HANDLE event) {
    win32::Event* e = event ? win32::AsEvent(event) : nullptr;
    if (!e)
        return FALSE;
    e->Set();
    return TRUE;
}

BOOL ResetEvent(HANDLE event) {
    win32::Event* e = event ? win32::AsEvent(event) : nullptr;
    if (!e)
        return FALSE;
    e->Reset();
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds) {
    if (!object)
        return WAIT_FAILED;
    return win32::FromHandle(object)->Wait(milliseconds);
}

// There is no reference count: the virtual destructor runs at once, so no thread may still be
// waiting on the object or use the handle later.
BOOL CloseHandle(HANDLE object) {
    if (!object)
        return FALSE;
    delete win32::FromHandle(object);
    return TRUE;
}
