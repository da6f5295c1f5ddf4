// CMiniGameScore: the page shown after the last game. The history slides in from the right one
// column after the other, then the age grows from nothing to full size, with the change from a
// previous age below it when there is one.
#pragma once

#include <vector>

#include "engine/dialog/dialog.h"
#include "game/minigame_scene/score_history_entry.h"

namespace tq::MiniGame::Dialog::Score {

// Three column start times and three number pictures: a longer history shows its first three.
inline constexpr size_t kScoreHistoryMax = 3;
inline constexpr f32 kScoreColumnStart = 1.0f;
inline constexpr f32 kScoreColumnInterval = 0.5f;
inline constexpr f32 kScoreAgeStart = 4.0f;
// Once the page clock exceeds it, the score state shows the assistant.
inline constexpr f32 kScoreAssistantTime = 8.0f;

class CMiniGameScore : public OrvEngine::CDialog {
public:
    // A previous age of 0, or one equal to the age, shows no change.
    CMiniGameScore(f32 age, f32 previousAge, const std::vector<SScoreHistoryEntry>& history);

    // The panels, then the page clock; runs whether or not the window is active.
    void Update() override;

    f32 GetClock() const { return m_clock; }

private:
    f32 m_clock = 0.0f; // seconds since construction
};

} // namespace tq::MiniGame::Dialog::Score
