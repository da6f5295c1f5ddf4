// CMouse: the mouse as seen by one fixed step. Button changes reported between steps are queued and
// applied one per step, so a quick press and release still show as two steps.
#pragma once

#include <deque>

#include "engine/core/types.h"

namespace OrvEngine {

struct SMouseState {
    i32 x; // client pixels
    i32 y;
    i32 dx; // from the previous step's position to the last reported one
    i32 dy;
    u32 left; // 0 or 1
    u32 right;
};

class CMouse {
public:
    virtual ~CMouse() = default;

    // Every report of the framework: the position is taken at once, the buttons are queued.
    void RecordEvent(bool left, bool right, i32 x, i32 y);
    // Once per step, before the game step: applies at most one queued button change.
    void Update();
    // True in the step of a left press that follows the previous counted press by less than the
    // interval on the frame clock. Computed once per clock tick however often it is asked.
    bool IsDoubleClick();

    const SMouseState& GetCurrent() const { return m_current; }
    const SMouseState& GetPrevious() const { return m_previous; }

    f32 m_doubleClickInterval = 0.2f;

private:
    struct SButtons {
        u8 left;
        u8 right;
        bool operator==(const SButtons&) const = default;
    };

    std::deque<SButtons> m_queue;
    SMouseState m_current{};
    SMouseState m_previous{};
    f32 m_lastPressTime = 0.0f;
    i64 m_cachedTick = -1;
    bool m_cachedAnswer = false;
};

} // namespace OrvEngine
