/*
 * Fills the score page with fixed ages and history, and gives the assistant a long list made of
 * notices, two runs of texts and the two comment tables. Enter builds both widgets with the
 * assistant hidden, and Update uncovers it once the page's clock has passed kScoreAssistantTime.
 * Update requests no state, so the end of the messages changes nothing here.
 */
#include "game/minigame_scene/state_test.h"

#include <array>

#include "game/minigame_scene/assistant.h"
#include "game/minigame_scene/bars.h"
#include "game/minigame_scene/comments.h"
#include "game/minigame_scene/scene_text.h"
#include "game/minigame_scene/score_panel.h"

namespace tq::MiniGame::Dialog {

namespace {

constexpr i32 kNoticeKindCount = 31;
// The size of the face array sets the length of a run: 8 faces from 165 cover the texts 165 to
// 172.
constexpr i32 kFirstGreetingText = 165;
constexpr std::array<i32, 8> kGreetingFaces = {1, 1, 2, 2, 2, 0, 0, 0};
// Here 30 faces reach from 238 to 267, so adding a face also adds a text.
constexpr i32 kFirstAdviceText = 238;
constexpr std::array<i32, 30> kAdviceFaces = {1, 1, 1, 0, 1, 0, 0, 0, 2, 0, 1, 1, 1, 0, 1,
                                              0, 0, 0, 1, 2, 1, 1, 1, 0, 1, 0, 0, 0, 0, 2};

// Pairs text firstText + i with faces[i]; the faces must therefore stand in the order of the text
// ids, which have to be consecutive.
template <size_t N>
void AppendTextRun(std::vector<Assistant::SAssistantMessage>& messages, i32 firstText,
                   const std::array<i32, N>& faces) {
    for (size_t i = 0; i < N; ++i)
        messages.push_back({GetSceneText(firstText + static_cast<i32>(i)), faces[i]});
}

} // namespace

std::vector<Score::SScoreHistoryEntry> BuildTestHistory() {
    return {{29, 10, 10, 1234, true}, {29, 20, 11, 1234, false}, {29, 30, 12, 1234, true}};
}

std::vector<Assistant::SAssistantMessage> BuildTestMessages() {
    std::vector<i32> kinds;
    // Kinds 0 to 30, each once.
    for (i32 kind = 0; kind < kNoticeKindCount; ++kind)
        kinds.push_back(kind);
    std::vector<Assistant::SAssistantMessage> messages = Assistant::BuildNoticeMessages(kinds);
    AppendTextRun(messages, kFirstGreetingText, kGreetingFaces);
    for (const SCommentEntry& entry : ScoreCommentTable)
        messages.push_back({GetSceneText(entry.textId), entry.expression});
    for (const SCommentEntry& entry : ResultCommentTable)
        messages.push_back({GetSceneText(entry.textId), entry.expression});
    AppendTextRun(messages, kFirstAdviceText, kAdviceFaces);
    return messages;
}

void CStateTest::Enter(OrvEngine::CDialog* host) {
    ShowMiniGameBars(*m_owner, host, true);
    m_scorePanel = AddToLayer(host, MINIGAME_LAYER_DIALOG,
                              new Score::CMiniGameScore(kSampleAge, kSamplePreviousAge, BuildTestHistory()));
    m_assistant =
        AddToLayer(host, MINIGAME_LAYER_ASSISTANT_BUTTON,
                   new Assistant::CMiniGameAssistant(0, BuildTestMessages(), false, kAssistantWaitsForClick));
    if (m_assistant)
        m_assistant->SetVisible(false);
}

void CStateTest::Exit(OrvEngine::CDialog* host) {
    CloseInLayer(host, MINIGAME_LAYER_DIALOG, m_scorePanel);
    CloseInLayer(host, MINIGAME_LAYER_ASSISTANT_BUTTON, m_assistant);
    // Undoes the bars shown by Enter; the other two calls take out only the widgets.
    ShowMiniGameBars(*m_owner, host, false);
}

void CStateTest::Update(OrvEngine::CDialog*, bool before) {
    if (before && m_assistant && m_scorePanel && m_scorePanel->GetClock() > Score::kScoreAssistantTime)
        m_assistant->SetVisible(true);
}

} // namespace tq::MiniGame::Dialog
