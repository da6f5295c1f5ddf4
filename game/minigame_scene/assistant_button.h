// CMyButtonNext: the assistant's button. It slides up into place once its delay has passed and only
// then takes clicks; a click starts the assistant, completes or advances its message, or finishes it.
#pragma once

#include "game/minigame_scene/assistant.h"
#include "game/minigame_scene/button_next.h"

namespace tq::MiniGame::Dialog::Assistant {

class CMyButtonNext : public CButtonNext {
public:
    static constexpr int kOkText = 48;
    static constexpr int kNextText = 52;
    static constexpr f32 kRise = 32.0f;
    static constexpr f32 kEntryLength = 0.5f;

    // A waiting assistant shows its button at once; after the first click it comes back after delay.
    CMyButtonNext(CMiniGameAssistant::CContext* context, bool okLabel, f32 delay);

    void Update() override;
    bool OnButtonClicked() override;

private:
    CMiniGameAssistant::CContext* m_context; // not owned
    bool m_waitStart;
    bool m_appeared = false;
    f32 m_clock = 0.0f;
    f32 m_delay;
    f32 m_storedDelay;
    f32 m_homeX = 0.0f;
    f32 m_homeY = 0.0f;
};

} // namespace tq::MiniGame::Dialog::Assistant
