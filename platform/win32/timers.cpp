// Performance counter, millisecond time and Sleep over CLOCK_MONOTONIC.
#include <time.h>

#include <atomic>

#include "platform/win32/clock.h"
#include "platform/win32/win32.h"

namespace {

std::atomic<bool> g_frozen{false};
std::atomic<int64_t> g_frozenAt{0};
std::atomic<bool> g_counterFails{false};

int64_t MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace

namespace win32 {

int64_t NowNanoseconds() {
    return g_frozen ? g_frozenAt.load() : MonotonicNanoseconds();
}

void FreezeClock(int64_t nanoseconds) {
    // The time is stored before the flag, so a thread that sees the clock frozen also sees the
    // time it was frozen at.
    g_frozenAt = nanoseconds;
    g_frozen = true;
}

void AdvanceClock(int64_t nanoseconds) {
    // Shows only while the clock is frozen; a later FreezeClock overwrites it.
    g_frozenAt += nanoseconds;
}

void UnfreezeClock() {
    g_frozen = false;
}

void SetPerformanceCounterFails(bool fails) {
    g_counterFails = fails;
}

} // namespace win32

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency) {
    if (!frequency || g_counterFails)
        return FALSE;
    // One tick is a nanosecond, matching the counter below.
    frequency->QuadPart = 1'000'000'000;
    return TRUE;
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* counter) {
    if (!counter || g_counterFails)
        return FALSE;
    counter->QuadPart = win32::NowNanoseconds();
    return TRUE;
}

DWORD timeGetTime() {
    // Wraps to 0 after 2^32 ms, about 49.7 days, so compare times by unsigned subtraction.
    return DWORD(uint64_t(win32::NowNanoseconds() / 1'000'000));
}

void Sleep(DWORD milliseconds) {
    timespec delay{time_t(milliseconds / 1000), long(milliseconds % 1000) * 1'000'000};
    // When a signal interrupts it, nanosleep writes the time left into delay and the loop sleeps
    // that remainder. A frozen clock does not shorten this wait.
    while (nanosleep(&delay, &delay) != 0) {
    }
}
