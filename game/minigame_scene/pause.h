// CMiniGamePause: while the window is inactive, a plain screen with "PAUSE" over the play area that
// also takes the mouse; while it is active it draws nothing and lets the mouse through.
#pragma once

#include "engine/dialog/dialog.h"

namespace tq::MiniGame::Dialog::Pause {

class CMiniGamePause : public OrvEngine::CDialog {
public:
    CMiniGamePause();

    // Never hides itself: whether it shows depends on the window alone.
    bool SubmitRender() override;
    void Update() override;
};

} // namespace tq::MiniGame::Dialog::Pause
