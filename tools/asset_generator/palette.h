#pragma once

#include "tools/asset_generator/color.h"

// The colours the game draws its own text and panels in, and the art's tones around them.
namespace zx::assets::palette {

inline constexpr Rgba kBeige = Hex(0xDCD6C8);   // loading, rules and play backgrounds
inline constexpr Rgba kCream = Hex(0xF6F2EA);   // light panels under dark text
inline constexpr Rgba kPlum = Hex(0x5A3B5B);    // chat, age and score text
inline constexpr Rgba kBarText = Hex(0xECE9E7); // instruction bar text
inline constexpr Rgba kGrey = Hex(0x595959);    // result labels
inline constexpr Rgba kValueGreen = Hex(0x4C967B);
inline constexpr Rgba kCaptionGreen = Hex(0xE1F2DF);
inline constexpr Rgba kBrown = Hex(0x4A311B); // back-button caption
inline constexpr Rgba kInk = Hex(0x3A454D);

// Category tones: 0 orange, 1 green, 2 blue (the clock label colours).
inline constexpr Rgba kOrange = Hex(0xB87F26);
inline constexpr Rgba kGreen = Hex(0x5E8938);
inline constexpr Rgba kBlue = Hex(0x396B79);

// Bars: dark enough for the light bar text.
inline constexpr Rgba kBlueBarTop = Hex(0x2F6A80);
inline constexpr Rgba kBlueBarBottom = Hex(0x1C4455);
inline constexpr Rgba kOrangeBarTop = Hex(0xA8691C);
inline constexpr Rgba kOrangeBarBottom = Hex(0x7A4710);
inline constexpr Rgba kGreenBarTop = Hex(0x4F7D2E);
inline constexpr Rgba kGreenBarBottom = Hex(0x34571C);

inline constexpr Rgba kButtonGreen = Hex(0x2C7146);
inline constexpr Rgba kCoral = Hex(0xE0604C);
inline constexpr Rgba kGold = Hex(0xE9B640);
inline constexpr Rgba kTeal = Hex(0x2E8C9A);
inline constexpr Rgba kWhite = Hex(0xFFFFFF);

// Piece colours of the order-memory game, numbers 1 to 5.
inline constexpr Rgba kPieces[5] = {Hex(0xE0604C), Hex(0xEE9B2F), Hex(0x4FA35A), Hex(0x3D83C6),
                                    Hex(0x8E5BB5)};

} // namespace zx::assets::palette
