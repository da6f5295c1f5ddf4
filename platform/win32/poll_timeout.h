// The time poll() may wait until a moment: whole milliseconds, rounded up so that a wait never ends
// before it, 0 once the moment has passed.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace win32 {

inline int PollTimeoutMs(std::chrono::steady_clock::time_point when,
                         std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now()) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(when - now).count();
    return int(std::clamp<int64_t>(left, 0, INT32_MAX));
}

} // namespace win32
