/*
 * Adds sounds to the engine button's click and enter handlers, both of which return false whether
 * or not a sound played.
 */
#include "game/common/button_common.h"

#include "game/common/sound_effects.h"
#include "sound/sound.h"

namespace tq {

bool CButtonCommon::OnButtonClicked() {
    CGuiButton::OnButtonClicked();
    SoundPlaySE(kSoundButtonClick);
    return false;
}

bool CButtonCommon::OnButtonEnter() {
    if (m_enabled && GetState() == OrvEngine::BUTTON_STATE_MOUSE_OVER)
        SoundPlaySE(kSoundButtonHover);
    return false;
}

} // namespace tq
