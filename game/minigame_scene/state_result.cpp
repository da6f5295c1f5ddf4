/*
 * Shows the result of the play the data block points at, then uncovers the assistant and waits
 * until its comment is finished. In mode 0 Update then picks the way on: another play of the same
 * game, the next filled slot, or the score. It moves the data block's counters itself and leaves
 * two flags that tell Exit what to hide.
 */
#include "game/minigame_scene/state_result.h"

#include "game/minigame_scene/assistant.h"
#include "game/minigame_scene/background.h"
#include "game/minigame_scene/bar_msg.h"
#include "game/minigame_scene/bars.h"
#include "game/minigame_scene/comments.h"
#include "game/minigame_scene/result_panel.h"
#include "game/minigame_scene/scene_labels.h"
#include "minigame/mini_game_tables.h"

namespace tq::MiniGame::Dialog {

void CStateResult::Enter(OrvEngine::CDialog* host) {
    // Read on entry, while the counters still point at the play just made; Update moves them on
    // later.
    const SGameResultRecord& record = CurrentRecord(*m_owner);
    const SMiniGameInfo* info = FindMiniGameInfo(record.gameId);
    m_resultPanel = AddToLayer(host, MINIGAME_LAYER_DIALOG,
                               new Result::CMiniGameResult(static_cast<u16>(record.exercisesCleared),
                                                           info ? info->exerciseCount : 0,
                                                           static_cast<u16>(record.secondsLeft), record.score,
                                                           0, 0, m_owner->newRecord, false));

    m_assistant = AddToLayer(
        host, MINIGAME_LAYER_ASSISTANT_BUTTON,
        new Assistant::CMiniGameAssistant(0, BuildResultMessages(*m_owner), false, kAssistantWaitsForClick));
    if (m_assistant)
        m_assistant->SetVisible(false);

    m_barMessage = AddToLayer(host, MINIGAME_LAYER_BAR_ICON,
                              new BarMsg::CMiniGameBarMsg(GetSceneGameName(CurrentGameId(*m_owner))));
    m_hideBarIconOnExit = false;
    m_hideBarsOnExit = false;
    SetMiniGameBackgroundMode(*m_owner, BACKGROUND_PICTURE);
}

void CStateResult::Exit(OrvEngine::CDialog* host) {
    CloseInLayer(host, MINIGAME_LAYER_DIALOG, m_resultPanel);
    CloseInLayer(host, MINIGAME_LAYER_ASSISTANT_BUTTON, m_assistant);
    CloseInLayer(host, MINIGAME_LAYER_BAR_ICON, m_barMessage);
    // Update sets these flags along with its request, so Exit knows which way the state is left.
    // Enter clears both, so any other way out hides nothing.
    if (m_hideBarIconOnExit)
        ShowMiniGameBarIcon(*m_owner, host, false);
    if (m_hideBarsOnExit)
        ShowMiniGameBars(*m_owner, host, false);
}

void CStateResult::Update(OrvEngine::CDialog*, bool before) {
    if (!before || !m_assistant)
        return;
    if (m_resultPanel && m_resultPanel->GetClock() > Result::kResultAssistantTime)
        m_assistant->SetVisible(true);
    if (!m_assistant->GetContext()->finished || m_owner->param.mode != 0)
        return;

    SGameDialogData& data = *m_owner;
    // With repeatCount 2, repeat 0 passes as 1 < 2, and repeat 1 fails as 2 < 2 and moves on to
    // the next game. The assistant stays finished, so a second pass before the switch would move
    // the counters twice.
    if (data.currentRepeat + 1 < data.param.repeatCount) {
        // A further play of the same game opens with its banner again.
        m_hideBarIconOnExit = true;
        m_hideBarsOnExit = true;
        data.currentRepeat += 1;
        data.requestedState = STATE_NAME;
    } else if (data.currentGame + 1 < SGameDialogData::kGameSlots &&
               data.param.gameIds[data.currentGame + 1] != kEmptyGameId) {
        m_hideBarIconOnExit = true;
        m_hideBarsOnExit = true;
        // With gameIds 29, 5, 37 the second game follows the first; after it, the 37 in the last
        // slot leads to the score.
        data.currentGame += 1;
        data.currentRepeat = 0;
        data.requestedState = STATE_NAME;
    } else {
        // The score keeps the bars.
        m_hideBarIconOnExit = true;
        data.requestedState = STATE_SCORE;
    }
}

} // namespace tq::MiniGame::Dialog
