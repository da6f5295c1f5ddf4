// Kernel events and the generic handle calls: CreateEventW, SetEvent, ResetEvent, WaitForSingleObject,
// CloseHandle. Events are unnamed and process-local; other kernel objects can join by deriving from
// win32::KernelObject.
#pragma once

#include "platform/win32/types.h"

inline constexpr DWORD INFINITE = 0xFFFFFFFF;
inline constexpr DWORD WAIT_OBJECT_0 = 0;
inline constexpr DWORD WAIT_TIMEOUT = 258;
inline constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;

// Attributes and name are not supported: both must be null.
HANDLE CreateEventW(void* attributes, BOOL manualReset, BOOL initialState, LPCWSTR name);
BOOL SetEvent(HANDLE event);
BOOL ResetEvent(HANDLE event);
// An auto-reset event is reset by the wait that sees it signalled.
DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds);
BOOL CloseHandle(HANDLE object);

namespace win32 {

// What a HANDLE points to. CloseHandle deletes it; waits go through Wait.
class KernelObject {
public:
    virtual ~KernelObject() = default;
    virtual DWORD Wait(DWORD milliseconds) = 0;
};

HANDLE ToHandle(KernelObject* object);
KernelObject* FromHandle(HANDLE handle);

} // namespace win32
