// The on-screen keyboards' shared placement: where they stand on the screen and the ten digit keys
// that the digit keypad and the calculator have in common.
#pragma once

#include "engine/core/types.h"

struct SKeyPlace {
    u8 vk;
    const char16_t* texture; // a strip of the five button states
    f32 x, y;                // relative to the top of the key area
};

inline constexpr f32 kKeyboardX = 525.0f;
inline constexpr f32 kKeyboardY = 248.0f;
inline constexpr f32 kKeyboardWidth = 105.0f;
inline constexpr f32 kDigitKeySize = 30.0f;

// Keypad 7 8 9 / 4 5 6 / 1 2 3 / 0, on a pitch of 32.
inline constexpr SKeyPlace kDigitKeys[] = {
    {0x67, u"data/tq/old/MiniGame/keyboard/keyboard_7.png", 5.0f, 5.0f},
    {0x68, u"data/tq/old/MiniGame/keyboard/keyboard_8.png", 37.0f, 5.0f},
    {0x69, u"data/tq/old/MiniGame/keyboard/keyboard_9.png", 69.0f, 5.0f},
    {0x64, u"data/tq/old/MiniGame/keyboard/keyboard_4.png", 5.0f, 37.0f},
    {0x65, u"data/tq/old/MiniGame/keyboard/keyboard_5.png", 37.0f, 37.0f},
    {0x66, u"data/tq/old/MiniGame/keyboard/keyboard_6.png", 69.0f, 37.0f},
    {0x61, u"data/tq/old/MiniGame/keyboard/keyboard_1.png", 5.0f, 69.0f},
    {0x62, u"data/tq/old/MiniGame/keyboard/keyboard_2.png", 37.0f, 69.0f},
    {0x63, u"data/tq/old/MiniGame/keyboard/keyboard_3.png", 69.0f, 69.0f},
    {0x60, u"data/tq/old/MiniGame/keyboard/keyboard_0.png", 5.0f, 101.0f},
};
