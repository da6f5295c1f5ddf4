/*
 * Plays the button's entrance on its own clock and turns clicks into the assistant's progress.
 * Update maps the clock minus the delay to one of three phases: hidden below, sliding up, or in
 * place. In a nonzero mode the entrance plays twice, once at the start for the click that sets the
 * assistant running and again, after the stored delay, for the clicks that step through the
 * messages.
 */
#include "game/minigame_scene/assistant_button.h"

#include "engine/core/time.h"
#include "game/minigame_scene/assistant_message.h"
#include "game/minigame_scene/easing.h"

namespace tq::MiniGame::Dialog::Assistant {

// m_delay is computed from m_waitStart, which is declared earlier in the class and so already
// initialised.
CMyButtonNext::CMyButtonNext(CMiniGameAssistant::CContext* context, bool okLabel, f32 delay)
    : CButtonNext(okLabel ? kOkText : kNextText), m_context(context), m_waitStart(context->mode != 0),
      m_delay(m_waitStart ? 0.0f : delay), m_storedDelay(delay) {
    GetPosition(&m_homeX, &m_homeY);
    m_enabled = 0;
}

void CMyButtonNext::Update() {
    // With a delay of 1.4 and the clock at 1.65, t is 0.25, half of the slide.
    const f32 t = m_clock - m_delay;
    if (!m_appeared && t >= 0.0f) {
        m_appeared = true;
        m_enabled = 1;
    }
    // Fully opaque from the moment it starts to slide.
    if (t < 0.0f) {
        SetPosition(m_homeX, m_homeY + kRise);
        SetAlpha(0);
    } else if (t < kEntryLength) {
        SetPosition(m_homeX, m_homeY + EaseSin(kRise, 0.0f, 0.0f, kEntryLength, t));
        SetAlpha(255);
    } else {
        SetPosition(m_homeX, m_homeY);
        SetAlpha(255);
    }
    CGuiButton::Update();
    // The context is not running before the first click, so a waiting button has to advance its
    // clock regardless.
    if (m_waitStart || m_context->running)
        if (const OrvEngine::CTime* time = OrvEngine::CTime::GetInstance())
            m_clock += time->m_frameDelta;
}

bool CMyButtonNext::OnButtonClicked() {
    CButtonCommon::OnButtonClicked();
    // The click that starts the assistant does not touch the messages.
    if (!m_context->running) {
        m_context->running = true;
    } else if (CMiniGameAssistant_Message* message =
                   m_context->assistant ? m_context->assistant->GetMessage() : nullptr) {
        if (!message->ShowNextMessage())
            m_context->finished = true;
    } else {
        // A button-only assistant has no bubble, so a click while it runs finishes it.
        m_context->finished = true;
    }
    if (m_waitStart) {
        // Out of sight until the character and the bubble are in.
        m_waitStart = false;
        m_clock = 0.0f;
        m_appeared = false;
        m_enabled = 0;
        m_delay = m_storedDelay;
    }
    return true;
}

} // namespace tq::MiniGame::Dialog::Assistant
