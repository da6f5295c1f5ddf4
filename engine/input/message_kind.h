// The kinds of dialog message, each reaching one handler of CDialog.
#pragma once

#include "engine/core/types.h"

namespace OrvEngine {

enum EMessageKind : u32 {
    MESSAGE_LBUTTON_HOLD = 0,
    MESSAGE_LBUTTON_DOWN = 1,
    MESSAGE_LBUTTON_UP = 2,
    MESSAGE_RBUTTON_HOLD = 3,
    MESSAGE_RBUTTON_DOWN = 4,
    MESSAGE_RBUTTON_UP = 5,
    MESSAGE_DRAG = 6,
    MESSAGE_DRAG_END = 7,
    MESSAGE_DRAG_OVER = 8,
    MESSAGE_DRAG_RELEASE = 9,
    MESSAGE_MOUSE_OVER = 10,
    MESSAGE_MOUSE_ENTER = 11,
    MESSAGE_LCLICK = 14,
    MESSAGE_RCLICK = 15,
    MESSAGE_DOUBLE_CLICK = 16,
    MESSAGE_KEY_DOWN = 17,
    MESSAGE_CHAR = 20,
};

// Slots 0-18 hold one message of each mouse kind per step.
inline constexpr u32 kMessageSlotCount = 19;

} // namespace OrvEngine
