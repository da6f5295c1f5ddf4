// Preloaded into the game by the end-to-end tests (LD_PRELOAD): time() answers the seconds given in
// ZX_FIXED_TIME, so the seeds the game takes from the clock, and with them the pieces' layout and the
// assistant's choice of comments, are the same on every run.
#include <time.h>

#include <cstdlib>

extern "C" time_t time(time_t* out) {
    static const char* const fixed = std::getenv("ZX_FIXED_TIME");
    time_t now = 0;
    if (fixed) {
        now = static_cast<time_t>(std::strtoll(fixed, nullptr, 10));
    } else {
        timespec real{};
        clock_gettime(CLOCK_REALTIME, &real);
        now = real.tv_sec;
    }
    if (out)
        *out = now;
    return now;
}
