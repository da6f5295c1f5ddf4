/*
 * Steps a logo sprite's alpha through a four-state fade; the owner starts each fade and polls
 * m_fadeState to learn when it has ended.
 */
#include "game/screens/maker_logo/fade_man.h"

namespace tq::MakerLogo::Dialog {

CFadeMan::CFadeMan(int kind) {
    if (kind == 0)
        CreateFromTexture(0.0f, 0.0f, u"data/tq/texture/1_3/object_log_qe.png", 0xFFFFFFFF, 0.0f, 0.0f, 1.0f,
                          1.0f);
    else if (kind == 2)
        CreateFromTexture(140.0f, 228.0f, u"data/tq/texture/1_3/object_log_qo.png", 0xFFFFFFFF, 0.0f, 0.0f,
                          1.0f, 1.0f);
    SetAlpha(255);
}

void CFadeMan::StartFade(int state, f32 alpha) {
    m_fadeState = state;
    m_alpha = alpha;
    SetAlpha(u32(alpha));
}

void CFadeMan::FadeStep() {
    if (m_fadeState == kFadingIn) {
        m_alpha += m_step;
        // The test is strict: from 0, sixty steps of 4.25 reach exactly 255 and the sixty-first
        // turns the state to kShown.
        if (m_alpha > 255.0f) {
            m_alpha = 255.0f;
            m_fadeState = kShown;
        }
    } else if (m_fadeState == kFadingOut) {
        m_alpha -= m_step;
        if (m_alpha < 0.0f) {
            // The clamp must come before the cast below, since converting a negative float to u32
            // is undefined.
            m_alpha = 0.0f;
            m_fadeState = kFadedOut;
        }
    } else {
        return;
    }
    SetAlpha(u32(m_alpha));
}

} // namespace tq::MakerLogo::Dialog
