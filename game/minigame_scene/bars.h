// The top and bottom bars of the game screen (layer "Bar"), coloured by the current game's
// category, and the game's icon in the top bar (layer "BarIcon").
#pragma once

namespace OrvEngine {
class CDialog;
}

namespace tq::MiniGame {

namespace Dialog {
struct SGameDialogData;
}

// Show adds both bars only when neither exists; hide removes them only when both exist.
void ShowMiniGameBars(Dialog::SGameDialogData& data, OrvEngine::CDialog* host, bool show);
void ShowMiniGameBarIcon(Dialog::SGameDialogData& data, OrvEngine::CDialog* host, bool show);

} // namespace tq::MiniGame
