// The window thread's message queue: posted messages, the quit request and window timers.
#include <algorithm>
#include <deque>
#include <mutex>
#include <vector>

#include "platform/win32/clock.h"
#include "platform/win32/remote_window.h"
#include "platform/win32/window_internal.h"

namespace {

struct Timer {
    HWND window;
    UINT_PTR id;
    // Nanoseconds, at least 10,000,000, because SetTimer applies the minimum.
    int64_t periodNs;
    int64_t dueNs;
    // Null sends the timer to the window procedure instead of a callback.
    TIMERPROC proc;
};

struct Queue {
    std::mutex mutex;
    std::deque<MSG> posted;
    // Kept apart from the posted messages so that those already waiting can be read before
    // WM_QUIT.
    bool quit = false;
    int quitCode = 0;
    std::vector<Timer> timers;
};

Queue& TheQueue() {
    static auto* queue = new Queue; // outlives static destructors, like the window registry
    return *queue;
}

constexpr UINT kMinimumTimerMs = 10;

// A null window accepts messages of every window, and two zero bounds accept every number. Both
// bounds are inclusive: 0x0200 to 0x020D passes WM_MOUSEMOVE but not WM_TIMER (0x0113).
bool Matches(const MSG& m, HWND window, UINT filterMin, UINT filterMax) {
    if (window && m.hwnd != window)
        return false;
    return (filterMin == 0 && filterMax == 0) || (m.message >= filterMin && m.message <= filterMax);
}

MSG Make(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return MSG{window, message, wParam, lParam, timeGetTime(), POINT{0, 0}};
}

} // namespace

namespace win32 {

// Messages and timers go under one lock, so no reader can meet a timer of the window after its
// messages are gone.
void DropWindowMessages(HWND window) {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    std::erase_if(q.posted, [&](const MSG& m) { return m.hwnd == window; });
    std::erase_if(q.timers, [&](const Timer& t) { return t.window == window; });
}

} // namespace win32

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A null window is allowed: the message is queued without a target, and DispatchMessageW later
    // answers 0 for it unless it is a timer message with a callback.
    if (window && !win32::WindowProcedure(window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.posted.push_back(Make(window, message, wParam, lParam));
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.quit = true;
    q.quitCode = exitCode;
}

BOOL PeekMessageW(MSG* message, HWND window, UINT filterMin, UINT filterMax, UINT remove) {
    if (!message)
        return FALSE;
    // Other copies' requests reach the window while it reads its messages.
    win32::ServeRemoteRequests();
    // Locked only after the remote requests are served: they can run the window procedure, and a
    // PostMessageW from there would deadlock on this non-recursive mutex.
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    const bool removing = (remove & PM_REMOVE) != 0;
    auto posted = std::find_if(q.posted.begin(), q.posted.end(),
                               [&](const MSG& m) { return Matches(m, window, filterMin, filterMax); });
    if (posted != q.posted.end()) {
        *message = *posted;
        if (removing)
            q.posted.erase(posted);
        return TRUE;
    }
    // Reached only when no posted message matches. The null window passed to Matches means a
    // window filter cannot hold WM_QUIT back, though a number range can.
    if (q.quit && Matches(Make(nullptr, WM_QUIT, 0, 0), nullptr, filterMin, filterMax)) {
        *message = Make(nullptr, WM_QUIT, WPARAM(q.quitCode), 0);
        if (removing)
            q.quit = false;
        return TRUE;
    }
    const int64_t now = win32::NowNanoseconds();
    // Timer messages are made here on demand, not queued, so a slow reader finds one message per
    // timer rather than a backlog. The first due match in list order is taken.
    for (Timer& timer : q.timers) {
        if (now < timer.dueNs || !Matches(Make(timer.window, WM_TIMER, 0, 0), window, filterMin, filterMax))
            continue;
        *message = Make(timer.window, WM_TIMER, timer.id, reinterpret_cast<LPARAM>(timer.proc));
        // Without PM_REMOVE the timer stays due and is reported again. With it, a 50 ms timer due
        // at 100 ms but read at 230 ms is next due at 280 ms, not 150.
        if (removing)
            timer.dueNs = now + timer.periodNs; // missed periods are not caught up
        return TRUE;
    }
    return FALSE;
}

LRESULT DispatchMessageW(const MSG* message) {
    if (!message)
        return 0;
    // A nonzero lParam is called as a TIMERPROC, bypassing the window procedure, so a posted
    // WM_TIMER must carry either zero or a real callback there.
    if (message->message == WM_TIMER && message->lParam) {
        reinterpret_cast<TIMERPROC>(message->lParam)(message->hwnd, WM_TIMER, message->wParam, message->time);
        return 0;
    }
    return message->hwnd ? SendMessageW(message->hwnd, message->message, message->wParam, message->lParam)
                         : 0;
}

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
    if (!win32::WindowProcedure(window)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    // Widened before multiplying, since a 32-bit product would overflow from 4295 ms on. An
    // elapseMs of 0 becomes 10 ms, or 10,000,000 ns.
    const int64_t period = int64_t(std::max(elapseMs, kMinimumTimerMs)) * 1'000'000;
    const Timer timer{window, id, period, win32::NowNanoseconds() + period, proc};
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    // Window and id together identify a timer; setting the same pair again replaces its callback
    // and restarts its period.
    auto existing = std::find_if(q.timers.begin(), q.timers.end(),
                                 [&](const Timer& t) { return t.window == window && t.id == id; });
    if (existing != q.timers.end())
        *existing = timer;
    else
        q.timers.push_back(timer);
    // Zero would read as failure, so timer 0 reports 1. It is still stored under 0, the id
    // KillTimer must be given.
    return id ? id : 1;
}

BOOL KillTimer(HWND window, UINT_PTR id) {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    const size_t removed =
        std::erase_if(q.timers, [&](const Timer& t) { return t.window == window && t.id == id; });
    return removed ? TRUE : FALSE;
}
