// The key table behind GetAsyncKeyState: down now, and a latch for "went down since the last query".
#pragma once

#include <array>

#include "platform/win32/types.h"

namespace win32 {

class KeyStateLatch {
public:
    void OnKey(UINT virtualKey, bool down);
    // Bit 15 when down, bit 0 when it went down since the last query; clears the latch.
    // VK_SHIFT, VK_CONTROL and VK_MENU combine their two sides (and clear both latches).
    SHORT Query(int virtualKey);
    void ReleaseAll();

private:
    SHORT QueryOne(unsigned key);

    std::array<bool, 256> down_{};
    std::array<bool, 256> pressed_{};
};

} // namespace win32
