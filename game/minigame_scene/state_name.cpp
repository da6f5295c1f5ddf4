/*
 * Shows the next game's banner and polls it each step; once the banner is done, mode 0 goes on to
 * play.
 */
#include "game/minigame_scene/state_name.h"

#include "game/minigame_scene/init_page.h"

namespace tq::MiniGame::Dialog {

void CStateName::Enter(OrvEngine::CDialog* host) {
    m_banner = AddToLayer(host, MINIGAME_LAYER_DIALOG,
                          new InitPage::CInitPage(CurrentGameId(*m_owner), m_owner->currentGame, 0, false));
}

void CStateName::Exit(OrvEngine::CDialog* host) {
    CloseInLayer(host, MINIGAME_LAYER_DIALOG, m_banner);
}

void CStateName::Update(OrvEngine::CDialog*, bool before) {
    if (!before || !m_banner)
        return;
    // In another mode the finished banner requests nothing, so the state stays until it is
    // switched from outside.
    if (m_banner->GetState() == InitPage::INIT_PAGE_DONE && m_owner->param.mode == 0)
        m_owner->requestedState = STATE_PLAY;
}

} // namespace tq::MiniGame::Dialog
