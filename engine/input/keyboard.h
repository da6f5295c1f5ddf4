// CKeyboard: the keyboard as seen by one fixed step, by virtual-key code. Key changes reported between
// steps are gathered into batches, a new batch whenever a key changes again, and one batch is applied
// per step, so a key that goes down and up before a step is seen down for one step.
#pragma once

#include <array>
#include <deque>
#include <map>

#include "engine/core/types.h"

namespace OrvEngine {

class CKeyboard {
public:
    using KeyStates = std::array<u8, 256>; // non-zero: down

    virtual ~CKeyboard() = default;

    void OnKey(u8 key, bool down);
    // Once per step, before the game step: polls the Shift, Ctrl and Alt keys, then applies the
    // oldest batch, whose entries override the polled values.
    void Update();
    void SetKey(u8 key, u8 state) { m_current[key] = state; }
    // Went down in this step.
    bool IsPressed(u8 vk) const { return m_current[vk] != 0 && m_previous[vk] == 0; }

    const KeyStates& GetCurrent() const { return m_current; }
    const KeyStates& GetPrevious() const { return m_previous; }

private:
    std::deque<std::map<u8, u8>> m_batches; // key code -> 1 down, 0 up; ordered by key code
    KeyStates m_current{};
    KeyStates m_previous{};
};

} // namespace OrvEngine
