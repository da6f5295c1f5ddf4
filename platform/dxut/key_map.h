// SDL scancodes (physical keys) to virtual-key codes. The keypad has its own codes, apart from the
// main-row digits and operators, whatever the Num Lock state.
#pragma once

#include "platform/win32/types.h"

namespace dxut {

struct VirtualKey {
    UINT message;  // the key as WM_KEYDOWN and the keyboard callback report it (VK_SHIFT for either Shift)
    UINT sided;    // the side-specific code GetAsyncKeyState tracks (VK_LSHIFT, VK_RSHIFT...)
    bool extended; // the key message's extended-key bit
};

// {0, 0, false} for a scancode without a virtual key.
VirtualKey MapScancode(int scancode);

} // namespace dxut
