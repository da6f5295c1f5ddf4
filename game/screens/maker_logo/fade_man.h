// CFadeMan: one maker logo that fades in and out by a fixed alpha step per update.
#pragma once

#include "engine/sprite/sprite.h"

namespace tq::MakerLogo::Dialog {

class CFadeMan : public OrvEngine::CSprite {
public:
    static constexpr int kShown = 0;
    static constexpr int kFadingOut = 1;
    static constexpr int kFadingIn = 2;
    static constexpr int kFadedOut = 3;

    // Kind 0 is the full-screen logo, kind 2 the small centred one; other kinds show nothing.
    explicit CFadeMan(int kind);

    void FadeStep();
    // Starts a fade from the given alpha.
    void StartFade(int state, f32 alpha);

    int m_fadeState = kShown;
    f32 m_alpha = 255.0f;
    f32 m_step = 4.25f;
};

} // namespace tq::MakerLogo::Dialog
