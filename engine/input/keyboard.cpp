#include "engine/input/keyboard.h"

#include "platform/win32/win32.h"

namespace OrvEngine {

namespace {

// Left and right Shift, Ctrl and Alt.
constexpr u8 kFirstModifier = 0xA0;
constexpr u8 kLastModifier = 0xA5;

} // namespace

void CKeyboard::OnKey(u8 key, bool down) {
    const u8 state = down ? 1 : 0;
    if (!m_batches.empty()) {
        std::map<u8, u8>& last = m_batches.back();
        const auto found = last.find(key);
        if (found == last.end()) {
            last.emplace(key, state);
            return;
        }
        if (found->second == state)
            return;
    }
    m_batches.push_back({{key, state}});
}

void CKeyboard::Update() {
    m_previous = m_current;
    // Any non-zero answer counts: down now, or pressed since the last poll.
    for (int code = kFirstModifier; code <= kLastModifier; ++code)
        m_current[code] = GetAsyncKeyState(code) != 0 ? 1 : 0;
    if (m_batches.empty())
        return;
    for (const auto& [key, state] : m_batches.front())
        SetKey(key, state);
    m_batches.pop_front();
}

} // namespace OrvEngine
