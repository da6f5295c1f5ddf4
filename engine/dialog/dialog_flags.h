// The state and creation flags every dialog carries.
#pragma once

#include "engine/core/types.h"

namespace OrvEngine {

enum EDialogFlag : u32 {
    DIALOG_FLAG_VISIBLE = 0x1,            // drawn, updated, hit-tested and accepting messages
    DIALOG_FLAG_INPUT_WHEN_HIDDEN = 0x2,  // accepts messages and lets its children be hit while hidden
    DIALOG_FLAG_MODAL = 0x4,              // in the message manager's modal list
    DIALOG_FLAG_MOUSE_INSIDE = 0x8,       // under the cursor at the last hit test
    DIALOG_FLAG_FOCUSED = 0x20,           // holds the keyboard focus
    DIALOG_FLAG_POPUP = 0x40,             // in the message manager's popup list
    DIALOG_FLAG_MOUSE_TRANSPARENT = 0x80, // never under the cursor itself; its children still are
};

enum EDialogCreateFlag : u32 {
    DIALOG_CREATE_NO_OWN_BACKGROUND = 0x1, // no background made, and the one held is never deleted
};

} // namespace OrvEngine
