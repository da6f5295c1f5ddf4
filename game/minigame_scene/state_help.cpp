/*
 * Puts the help page, an assistant and the bar message into their layers on entry and takes them
 * out on exit; the bars it shows are left as they are. In between it polls the assistant's context
 * and, once that is finished, asks for the data block's return state.
 */
#include "game/minigame_scene/state_help.h"

#include "game/minigame_scene/assistant.h"
#include "game/minigame_scene/background.h"
#include "game/minigame_scene/bar_msg.h"
#include "game/minigame_scene/bars.h"
#include "game/minigame_scene/help_page.h"
#include "game/minigame_scene/scene_labels.h"
#include "sound/sound.h"

namespace tq::MiniGame::Dialog {

void CStateHelp::Enter(OrvEngine::CDialog* host) {
    const i32 gameId = CurrentGameId(*m_owner);
    m_helpPage = AddToLayer(host, MINIGAME_LAYER_DIALOG, new HelpPage::CHelpPage(gameId));
    m_assistant = AddToLayer(host, MINIGAME_LAYER_ASSISTANT_BUTTON,
                             new Assistant::CMiniGameAssistant(Assistant::kAssistantButtonOnly, {}, true, 0));
    ShowMiniGameBars(*m_owner, host, true);
    ShowMiniGameBarIcon(*m_owner, host, true);
    m_barMessage =
        AddToLayer(host, MINIGAME_LAYER_BAR_ICON, new BarMsg::CMiniGameBarMsg(GetSceneGameName(gameId)));
    SetMiniGameBackgroundMode(*m_owner, BACKGROUND_PLAIN);
    SoundPlayMusic();
}

void CStateHelp::Exit(OrvEngine::CDialog* host) {
    CloseInLayer(host, MINIGAME_LAYER_DIALOG, m_helpPage);
    CloseInLayer(host, MINIGAME_LAYER_ASSISTANT_BUTTON, m_assistant);
    CloseInLayer(host, MINIGAME_LAYER_BAR_ICON, m_barMessage);
}

void CStateHelp::Update(OrvEngine::CDialog*, bool before) {
    // returnState is read only now, so it may still change while the page is open. The assistant
    // is null when its layer was missing on entry.
    if (before && m_assistant && m_assistant->GetContext()->finished)
        m_owner->requestedState = m_owner->returnState;
}

} // namespace tq::MiniGame::Dialog
