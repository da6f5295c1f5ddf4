/*
 * Builds the score page from two records of the data block: the history from the first, the age
 * from the current one. The assistant stays hidden until the page's clock has passed
 * kScoreAssistantTime. Once its context is finished, Update posts an empty result to the scene
 * interface and requests no further state.
 */
#include "game/minigame_scene/state_score.h"

#include <vector>

#include "game/minigame_scene/assistant.h"
#include "game/minigame_scene/bar_watermark.h"
#include "game/minigame_scene/comments.h"
#include "game/minigame_scene/scene_text.h"
#include "game/minigame_scene/score_panel.h"

namespace tq::MiniGame::Dialog {

void CStateScore::Enter(OrvEngine::CDialog* host) {
    // The history is the first play's, whichever game was played last.
    const SGameResultRecord& first = m_owner->results[0];
    const std::vector<Score::SScoreHistoryEntry> history = {
        {first.gameId, first.exercisesCleared, first.secondsLeft, static_cast<i16>(first.score), false}};
    // The same age twice: the page shows no change of age.
    const f32 age = CurrentRecord(*m_owner).age;
    m_scorePanel = AddToLayer(host, MINIGAME_LAYER_DIALOG, new Score::CMiniGameScore(age, age, history));

    m_assistant = AddToLayer(
        host, MINIGAME_LAYER_ASSISTANT_BUTTON,
        new Assistant::CMiniGameAssistant(0, BuildScoreMessages(), false, kAssistantWaitsForClick));
    if (m_assistant)
        m_assistant->SetVisible(false);

    m_watermark = AddToLayer(host, MINIGAME_LAYER_BAR_ICON,
                             new BarWatermark::CMiniGameBarWatermark(GetSceneText(kWatermarkTextId)));
}

void CStateScore::Exit(OrvEngine::CDialog* host) {
    CloseInLayer(host, MINIGAME_LAYER_DIALOG, m_scorePanel);
    CloseInLayer(host, MINIGAME_LAYER_ASSISTANT_BUTTON, m_assistant);
    CloseInLayer(host, MINIGAME_LAYER_BAR_ICON, m_watermark);
}

void CStateScore::Update(OrvEngine::CDialog*, bool before) {
    if (!before || !m_assistant)
        return;
    if (m_scorePanel && m_scorePanel->GetClock() > Score::kScoreAssistantTime)
        m_assistant->SetVisible(true);
    // Nothing marks the result as posted, so the receiver has to cope with repeats; without a
    // scene interface the state simply stays.
    if (m_assistant->GetContext()->finished && m_owner->sceneInterface)
        m_owner->sceneInterface->OnResult(SResult{});
}

} // namespace tq::MiniGame::Dialog
