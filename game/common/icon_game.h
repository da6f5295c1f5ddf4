// CIconGame: the 86 x 86 box of the game information panel where a game's icon goes.
#pragma once

#include "engine/dialog/dialog.h"

namespace tq {

class CIconGame : public OrvEngine::CDialog {
public:
    CIconGame(f32 x, f32 y);
};

} // namespace tq
