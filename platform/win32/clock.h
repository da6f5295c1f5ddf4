// The monotonic clock behind the counters, timeGetTime and window timers, with the tests' freeze.
#pragma once

#include <cstdint>

namespace win32 {

int64_t NowNanoseconds();

} // namespace win32
