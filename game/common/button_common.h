// CButtonCommon: the base of every game button: a click tells the parent and plays the click sound,
// the mouse entering plays the hover sound.
#pragma once

#include "engine/dialog/gui_button.h"

namespace tq {

class CButtonCommon : public OrvEngine::CGuiButton {
public:
    // The parent hears of the click, then the click sound plays; false, so the click goes on to the
    // parent too. Buttons that do more begin the same way.
    bool OnButtonClicked() override;
    // Only over an enabled button showing its mouse-over state.
    bool OnButtonEnter() override;
};

} // namespace tq
