/*
 * Enter builds the count-down and the hidden play dialog and gives each a link back into this
 * object. The count-down's result calls OnCountDownEnd, which uncovers the game; the game's result
 * calls OnMiniGameEnd, which only raises a flag. Update sees the flag after the children have run,
 * writes the record from the shared play variables and requests the result state.
 */
#include "game/minigame_scene/state_play.h"

#include "game/core/rand.h"
#include "game/minigame_scene/background.h"
#include "game/minigame_scene/bar_msg.h"
#include "game/minigame_scene/bar_msg_core.h"
#include "game/minigame_scene/bars.h"
#include "game/minigame_scene/pause.h"
#include "game/minigame_scene/record_result.h"
#include "game/minigame_scene/scene_labels.h"
#include "minigame/age_formulas.h"
#include "minigame/mini_game.h"
#include "minigame/mini_game_tables.h"
#include "sound/sound.h"

namespace tq::MiniGame::Dialog {

namespace {

constexpr int kFramesPerSecond = 60;

} // namespace

i32 SecondsLeft(i32 timeLimitFrames, i32 framesUsed) {
    if (framesUsed < 1)
        return 0;
    // Whole seconds, rounded down: a limit of 3600 frames with 125 used leaves 3475 / 60 = 57. An
    // overrun comes out negative or zero and is returned as 0.
    const i32 seconds = (timeLimitFrames - framesUsed) / kFramesPerSecond;
    return seconds < 1 ? 0 : seconds;
}

CStatePlay::CStatePlay()
    : m_countDownContext(this), m_countDownLink(&m_countDownContext, &CContextCountDown::OnResult),
      m_miniGameContext(this), m_miniGameLink(&m_miniGameContext, &CContextMiniGame::OnResult) {
    m_miniGameLink.param.gameId = kEmptyGameId;
}

void CStatePlay::Enter(OrvEngine::CDialog* host) {
    const i32 gameId = CurrentGameId(*m_owner);

    BarMessageKey = -1;
    if (CRand* rand = CRand::GetInstance())
        rand->SeedValue();

    // A game without a table entry gets a count-down with time limit and exercise count 0.
    const SMiniGameInfo* info = FindMiniGameInfo(gameId);
    m_countDownLink.param.timeLimit = info ? info->timeLimitSeconds : 0;
    m_countDownLink.param.exerciseCount = info ? info->exerciseCount : 0;
    // The count-down removes and closes itself once it has faded out.
    AddToLayer(host, MINIGAME_LAYER_DIALOG, CountDown::Create(&m_countDownLink));

    // Built now, but hidden and so not stepped while the count-down runs.
    m_miniGameLink.param.gameId = gameId;
    // The dialog receives the link's address, so the game id has to be in the link before this
    // line.
    m_playDialog = AddToLayer(host, MINIGAME_LAYER_MINI_GAME,
                              new MiniGameTest::Dialog::CDialogMiniGame(&m_miniGameLink));
    if (m_playDialog)
        m_playDialog->SetVisible(false);

    m_miniGameDone = false;
    m_pauseOverlay = AddToLayer(host, MINIGAME_LAYER_DIALOG, new Pause::CMiniGamePause);

    ShowMiniGameBars(*m_owner, host, true);
    ShowMiniGameBarIcon(*m_owner, host, true);
    m_barMessage =
        AddToLayer(host, MINIGAME_LAYER_BAR_ICON, new BarMsg::CMiniGameBarMsg(GetSceneGameName(gameId)));

    SoundStopAll();
    SetMiniGameBackgroundMode(*m_owner, BACKGROUND_PLAIN);
}

void CStatePlay::Exit(OrvEngine::CDialog* host) {
    CloseInLayer(host, MINIGAME_LAYER_MINI_GAME, m_playDialog);
    CloseInLayer(host, MINIGAME_LAYER_DIALOG, m_pauseOverlay);
    CloseInLayer(host, MINIGAME_LAYER_BAR_ICON, m_barMessage);
}

void CStatePlay::Update(OrvEngine::CDialog*, bool before) {
    // After the children, so in the step in which the play dialog reported the end.
    if (before || !m_miniGameDone)
        return;
    // Lowered so that one end gives one record. The play dialog keeps posting, so the state must
    // be left before the children's next update, or a second record would be written.
    m_miniGameDone = false;
    const i32 gameId = CurrentGameId(*m_owner);
    const i32 secondsLeft = SecondsLeft(TimeLimitFrames, FramesUsed);
    RecordResult(*m_owner, static_cast<u16>(MiniGameScore), ComputeZenthoAge(gameId),
                 static_cast<i16>(ExercisesCleared), static_cast<i16>(secondsLeft));
    m_owner->requestedState = STATE_RESULT;
}

void CStatePlay::OnCountDownEnd() {
    // Without the play dialog no end is ever posted, and Update never leaves this state.
    if (m_playDialog)
        m_playDialog->SetVisible(true);
    if (m_barMessage) {
        m_barMessage->SetVisible(true);
        if (BarMsg::CMiniGameBarMsg_Core* core = m_barMessage->GetCore())
            core->SetMode(BarMsg::CMiniGameBarMsg_Core::MODE_FOLLOW_KEY, std::u16string());
    }
}

void CStatePlay::OnMiniGameEnd() {
    m_miniGameDone = true;
}

} // namespace tq::MiniGame::Dialog
