// SIntervalTimer: ticks once per interval of the engine clock's current time, catching up one tick
// per test after a pause.
#pragma once

#include "engine/core/types.h"

struct SIntervalTimer {
    // True when a tick is due; a clock that went back ticks at once.
    bool Tick();
    // Active, with the first tick one interval from now.
    void Restart();

    f32 start = 0.0f;    // clock time of the last restart
    f32 next = 0.0f;     // clock time the next tick is due
    f32 interval = 0.0f; // seconds between ticks
    f32 last = 0.0f;     // clock time of the last tick test
    bool active = false;
};
