// CMiniGameResult: the page shown after each game. Its panels (correct-answer rate, time remaining,
// points and, when asked for, the history) slide up and fade in one after the other, then count
// their numbers up from 0.
#pragma once

#include "engine/dialog/dialog.h"

namespace tq::MiniGame::Dialog::Result {

// Each start is the previous panel's animation length plus a pause.
inline constexpr f32 kCorrectPanelLength = 0.4f;
inline constexpr f32 kLeftPanelLength = 0.4f;
inline constexpr f32 kPointPanelLength = 1.4f;
inline constexpr f32 kCorrectPanelStart = 1.0f;
inline constexpr f32 kLeftPanelStart = kCorrectPanelStart + kCorrectPanelLength + 1.0f;
inline constexpr f32 kPointPanelStart = kLeftPanelStart + kLeftPanelLength + 1.0f;
inline constexpr f32 kHistoryPanelStart = kPointPanelStart + kPointPanelLength + 0.1f;
// Once the page clock exceeds it, the result state shows the assistant.
inline constexpr f32 kResultAssistantTime = kHistoryPanelStart + 0.1f + 1.0f;

class CMiniGameResult : public OrvEngine::CDialog {
public:
    // selfAverage and personalBest in tenths of a point; exerciseCount 0 shows a rate of 0.
    CMiniGameResult(u16 exercisesCleared, i32 exerciseCount, u16 secondsLeft, u16 score, u16 selfAverage,
                    u16 personalBest, bool newRecord, bool withHistory);

    // The panels, then the page clock; runs whether or not the window is active.
    void Update() override;

    f32 GetClock() const { return m_clock; }

private:
    f32 m_clock = 0.0f; // seconds since construction
};

} // namespace tq::MiniGame::Dialog::Result
