#include "engine/core/time.h"

#include "platform/win32/win32.h"

namespace OrvEngine {

namespace {

class CHostTimeSource final : public CTime::ISource {
public:
    BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency) override {
        return ::QueryPerformanceFrequency(frequency);
    }
    BOOL QueryPerformanceCounter(LARGE_INTEGER* counter) override {
        return ::QueryPerformanceCounter(counter);
    }
    DWORD timeGetTime() override { return ::timeGetTime(); }
};

} // namespace

CTime::ISource& CTime::HostSource() {
    static CHostTimeSource source;
    return source;
}

CTime::CTime() : CTime(HostSource()) {}

CTime::CTime(ISource& source) : m_source(source) {
    Tick();
    Tick();
}

f32 CTime::Measure() {
    LARGE_INTEGER frequency{};
    LARGE_INTEGER counter{};
    if (m_useCounter && m_source.QueryPerformanceFrequency(&frequency) &&
        m_source.QueryPerformanceCounter(&counter) && frequency.QuadPart > 0) {
        const i64 difference = m_lastCounter != 0 ? counter.QuadPart - m_lastCounter : 0;
        m_lastCounter = counter.QuadPart;
        // Whole seconds and the remainder apart, so large counts keep their precision.
        const f32 whole = static_cast<f32>(difference / frequency.QuadPart);
        const f32 fraction =
            static_cast<f32>(difference % frequency.QuadPart) / static_cast<f32>(frequency.QuadPart);
        return whole + fraction;
    }
    const DWORD reading = m_source.timeGetTime();
    // Unsigned, so a wrap of the millisecond counter still gives the small difference.
    const u32 difference = m_lastMilliseconds != 0 ? reading - m_lastMilliseconds : 0;
    m_lastMilliseconds = reading;
    return static_cast<f32>(difference / 1000.0);
}

void CTime::Tick() {
    f32 delta = Measure();
    // A counter that steps back must not run the clock backwards or eat into the backlog.
    if (delta < 0.0f)
        delta = 0.0f;
    ++m_tickCount;
    m_frameDelta = delta;
    m_currentTime = m_currentTime + m_frameDelta;
    const bool due = Accumulate();
    m_updateDue = m_fixedStep ? due : true;
}

bool CTime::Accumulate() {
    const f32 step = 1.0f / m_stepRate;
    m_backlog = m_backlog + m_frameDelta;
    if (m_backlog < step)
        return false;
    m_backlog = m_backlog - step;
    const f32 limit = 2.0f * step;
    if (m_backlog > limit)
        m_backlog = limit;
    return true;
}

} // namespace OrvEngine
