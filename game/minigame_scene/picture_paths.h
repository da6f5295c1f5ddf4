// Texture keys of the mini-game scene's pictures by game id, category, assistant character and
// face. A game id outside 0-35 has no picture and gives an empty path.
#pragma once

#include <array>
#include <string>

#include "engine/core/types.h"
#include "minigame/mini_game_tables.h"

namespace tq::MiniGame {

// One picture per row of the game table.
inline constexpr i32 kPictureGameCount = kMiniGameCount;

// "pic_" + stem + ".png" and "game_help_" + stem + ".png", by game id.
extern const std::array<const char16_t*, kPictureGameCount> MiniGamePictureNames;
extern const std::array<const char16_t*, kPictureGameCount> MiniGameHelpPictureNames;

std::u16string GetMiniGameIconPath(i32 gameId);      // 52 x 52
std::u16string GetMiniGameSmallIconPath(i32 gameId); // 36 x 36
// Kind 0-2 is a category; any other kind gives the folder alone, which names no picture.
std::u16string GetZenthoIconPath(i32 kind);      // 142 x 103
std::u16string GetZenthoSmallIconPath(i32 kind); // 51 x 38
std::u16string GetHelpImagePath(i32 gameId);
// Colour 0-2 is a category; any other colour gives an empty path.
std::u16string GetBarTopImagePath(i32 colour);    // 640 x 80
std::u16string GetBarBottomImagePath(i32 colour); // 640 x 39
// Face 0 normal, 1 laugh, 2 grieve; character 0 female, 1 male, 2 panda, 4 the fourth one. An
// unknown face or character leaves its part of the path out.
std::u16string GetAssistantChatImagePath(i32 character, i32 face);

} // namespace tq::MiniGame
