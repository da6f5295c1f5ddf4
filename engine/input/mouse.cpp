/*
 * Takes positions at once but queues button states, which Update applies one per call after saving
 * the old state, so that presses show up as differences between the two.
 */
#include "engine/input/mouse.h"

#include "engine/core/time.h"

namespace OrvEngine {

void CMouse::RecordEvent(bool left, bool right, i32 x, i32 y) {
    m_current.x = x;
    m_current.y = y;
    // Measured from the previous step, so reports add up: from 100, reports of 104 and 110 give 4,
    // then 10.
    m_current.dx = x - m_previous.x;
    m_current.dy = y - m_previous.y;
    const SButtons buttons{static_cast<u8>(left), static_cast<u8>(right)};
    if (m_queue.empty() || !(m_queue.back() == buttons))
        m_queue.push_back(buttons);
}

void CMouse::Update() {
    m_previous = m_current;
    if (m_queue.empty())
        return;
    m_current.left = m_queue.front().left;
    m_current.right = m_queue.front().right;
    m_queue.pop_front();
}

bool CMouse::IsDoubleClick() {
    const CTime* clock = CTime::GetInstance();
    if (!clock || !(m_current.left != 0 && m_previous.left == 0)) {
        m_cachedAnswer = false;
        return false;
    }
    // Several dialogs may ask in one tick. Without the cache, a second call would compare now with
    // the press time just stored, get 0 and report a double click.
    if (m_cachedTick == clock->m_tickCount)
        return m_cachedAnswer;
    m_cachedTick = clock->m_tickCount;
    const f32 now = clock->m_currentTime;
    if (now - m_lastPressTime < m_doubleClickInterval) {
        m_cachedAnswer = true;
        m_lastPressTime = 0.0f; // a third quick press starts a new pair
    } else {
        m_cachedAnswer = false;
        m_lastPressTime = now;
    }
    return m_cachedAnswer;
}

} // namespace OrvEngine
