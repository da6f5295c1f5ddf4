/*
 * Wraps the bar's text dialog in a screen-sized container that lets the mouse through to what lies
 * beneath.
 */
#include "game/minigame_scene/bar_msg.h"

#include "game/minigame_scene/bar_msg_core.h"

namespace tq::MiniGame::Dialog::BarMsg {

CMiniGameBarMsg::CMiniGameBarMsg(const std::u16string& text) : m_core(new CMiniGameBarMsg_Core(text)) {
    Create(u"CMiniGameBarMsg", 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFFu,
           OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
    SetFlags(OrvEngine::DIALOG_FLAG_MOUSE_TRANSPARENT, true);
    // The core becomes a child here; m_core stays a plain pointer to it.
    AddChild(m_core);
}

} // namespace tq::MiniGame::Dialog::BarMsg
