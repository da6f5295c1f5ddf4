// CButtonNext: the green button as the assistant's Next (or OK) button.
#pragma once

#include "game/minigame_scene/button_bu_green201x64.h"

namespace tq {

class CButtonNext : public CButton_bu_green201x64 {
public:
    using CButton_bu_green201x64::CButton_bu_green201x64;
};

} // namespace tq
