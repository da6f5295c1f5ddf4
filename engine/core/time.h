// CTime: the engine's one frame clock. Measures the time between ticks and decides, through a
// fixed-step accumulator, whether a game step is due. All arithmetic is in 32-bit floats.
#pragma once

#include "engine/core/singleton.h"
#include "engine/core/types.h"
#include "platform/win32/types.h"

namespace OrvEngine {

class CTime : public CSingleton<CTime> {
public:
    // Where the clock reads the time; the default reads the host's counters.
    class ISource {
    public:
        virtual ~ISource() = default;
        virtual BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency) = 0;
        virtual BOOL QueryPerformanceCounter(LARGE_INTEGER* counter) = 0;
        virtual DWORD timeGetTime() = 0;
    };

    // The host's performance counter and millisecond timer.
    static ISource& HostSource();

    // Both tick twice, so the clock starts with a valid pair of readings and a tick count of 2.
    CTime();
    explicit CTime(ISource& source);
    ~CTime() override = default;

    void Tick();
    // The fixed-step test: consumes one step from the backlog when a step is due, and keeps at
    // most two further steps owed, so the time of a stall beyond that is dropped.
    bool Accumulate();

    // Read and written directly by the frame loop, the game root and the timers.
    bool m_useCounter = true;
    bool m_fixedStep = false;
    bool m_updateDue = false;
    u32 m_tickCount = 0;
    u32 m_lastMilliseconds = 0; // 0: no reading yet
    f32 m_stepRate = 60.0f;     // steps per second
    f32 m_frameDelta = 0.0f;    // seconds between the last two ticks
    f32 m_currentTime = 0.0f;   // sum of all frame deltas
    f32 m_backlog = 0.0f;       // measured time not yet consumed by steps
    i64 m_lastCounter = 0;      // 0: no reading yet

private:
    f32 Measure();

    ISource& m_source;
};

} // namespace OrvEngine
