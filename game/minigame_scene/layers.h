// The game dialog's seven full-screen layers: their names, how one is made, and how a state finds
// one in the game dialog.
#pragma once

#include <string>

#include "engine/core/types.h"

namespace OrvEngine {
class CDialog;
}

namespace tq::MiniGame {

// "BG", "MiniGame", "Dialog", "Bar", "BarIcon", "Assistant", "Assistant_Button"; empty for any
// other index.
std::u16string GetMiniGameLayerName(i32 index);
// A plain full-screen dialog with no background of its own, mouse transparent so that only its
// children are hit. The caller owns it.
OrvEngine::CDialog* CreateLayerDialog(const std::u16string& name);
// Child number index of the host; null when the host has no such child.
OrvEngine::CDialog* GetMiniGameLayer(OrvEngine::CDialog* host, i32 index);

} // namespace tq::MiniGame
