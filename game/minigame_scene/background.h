// The game dialog's background sprite in layer "BG": the scene picture, or a plain light beige
// screen while a game is played.
#pragma once

#include "engine/core/types.h"

namespace OrvEngine {
class CDialog;
}

namespace tq::MiniGame {

namespace Dialog {
struct SGameDialogData;
}

inline constexpr const char16_t* kMiniGameBackgroundKey = u"data/tq/texture/bg/bg_000.png";
inline constexpr u32 kPlainBackgroundColour = 0xFFDCD6C8u;

// Makes the background once; nothing when it exists.
void CreateMiniGameBackground(Dialog::SGameDialogData& data, OrvEngine::CDialog* host);
// Mode 0 the picture, 1 the plain colour; nothing without a background or when the mode is current.
void SetMiniGameBackgroundMode(Dialog::SGameDialogData& data, i32 mode);

} // namespace tq::MiniGame
