// The rules page that the title screen's language buttons open: the game's bars, icon and name, its
// help page and an OK button. It removes itself from its parent and closes once OK is clicked.
#pragma once

#include "engine/core/types.h"

namespace OrvEngine {
class CDialog;
}

namespace tq::MiniGame::Dialog {

// A new rules page for a game id 0-35; the caller adds it as a child.
OrvEngine::CDialog* CreateTutorial(i32 gameId);

} // namespace tq::MiniGame::Dialog
