/*
 * Keeps a due time that moves on by one interval per tick, not from the current time, so a late
 * test does not shift the schedule.
 */
#include "game/common/interval_timer.h"

#include "engine/core/time.h"

namespace {

f32 Now() {
    const OrvEngine::CTime* clock = OrvEngine::CTime::GetInstance();
    return clock ? clock->m_currentTime : 0.0f;
}

} // namespace

bool SIntervalTimer::Tick() {
    if (!active)
        return false;
    const f32 now = Now();
    if (last > now) {
        next += interval;
        last = now;
        return true;
    }
    last = now;
    if (now < next)
        return false;
    // With interval 1, next 5 and now 7.5, three calls in a row tick, leaving next at 8.
    next += interval;
    return true;
}

void SIntervalTimer::Restart() {
    active = true;
    start = Now();
    next = start + interval;
}
