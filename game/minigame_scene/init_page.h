// CInitPage: the banner that opens each game of the scene. It slides in from the left with the round
// and the game's name over its category icon, rests, and slides out to the right; its state is its
// only output.
#pragma once

#include "engine/core/types.h"
#include "engine/dialog/dialog.h"

namespace tq::MiniGame::Dialog::InitPage {

enum EInitPageState : i32 {
    INIT_PAGE_APPEAR = 1,
    INIT_PAGE_SLIDE_IN = 2,
    INIT_PAGE_REST = 3,
    INIT_PAGE_SLIDE_OUT = 4,
    INIT_PAGE_DONE = 5, // off screen on the right
};

class CInitPage : public OrvEngine::CDialog {
public:
    static constexpr f32 kSlideStep = 15.0f; // pixels per fixed step
    static constexpr i32 kRestSteps = 120;   // tested before counting, so the rest lasts one step more

    // sequenceIndex 0-2 names the round; bestScore is in tenths of the value shown.
    CInitPage(i32 gameId, i32 sequenceIndex, i32 bestScore, bool showBestScore);

    void Update() override;

    i32 GetState() const { return m_state; }
    i32 GetRestSteps() const { return m_restSteps; }

private:
    i32 m_state = INIT_PAGE_APPEAR;
    i32 m_restSteps = 0;
};

} // namespace tq::MiniGame::Dialog::InitPage
