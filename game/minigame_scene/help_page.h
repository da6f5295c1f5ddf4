// CHelpPage: how one mini-game is played: its help picture below the top bar with up to four
// paragraphs laid over it, placed per game.
#pragma once

#include <array>

#include "engine/core/types.h"
#include "engine/dialog/dialog.h"

namespace tq::MiniGame::Dialog::HelpPage {

struct SHelpItem {
    f32 x = 0.0f;
    f32 y = 0.0f;
    i32 textId = 0; // 0: no item
};

inline constexpr size_t kHelpItemCount = 4;
using HelpLayout = std::array<SHelpItem, kHelpItemCount>;

// The items with a text come first. A game id outside 0-35 has no items.
HelpLayout GetHelpLayout(i32 gameId);

class CHelpPage : public OrvEngine::CDialog {
public:
    static constexpr f32 kPictureY = 80.0f;
    static constexpr f32 kTextWidth = 512.0f;
    static constexpr f32 kTextHeight = 64.0f;
    static constexpr u32 kTextPixelSize = 12;
    static constexpr u32 kTextColour = 0xFF000000u;

    // Texts and picture take the current language now and do not follow later changes.
    explicit CHelpPage(i32 gameId);
};

} // namespace tq::MiniGame::Dialog::HelpPage
