/*
 * Runs dxut::MapScancode over a table of SDL scancodes and compares all three parts of the answer.
 * The table dwells on pairs that are easily confused, such as keypad and main-row digits or left
 * and right modifiers. It ends with inputs that have no virtual key, which must give zeros and not
 * an error.
 */
#include "platform/dxut/key_map.h"

#include <SDL_scancode.h>

#include <gtest/gtest.h>

#include <ostream>

#include "platform/win32/keys.h"

namespace {

// One scancode with the answer expected for it: the key code sent in messages, the code used for
// polling, and the extended-key flag.
struct KeyCase {
    // A plain int, so that a number outside SDL's list, 9999, can be tried as well.
    int scancode;
    UINT message;
    UINT sided;
    bool extended;
};

// GoogleTest finds this by argument type and uses it to describe a failing case; without it the
// struct would be printed as raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << "scancode " << c.scancode;
}

class KeyMap : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyMap, MapsScancodeToVirtualKey) {
    const dxut::VirtualKey key = dxut::MapScancode(GetParam().scancode);
    EXPECT_EQ(key.message, GetParam().message);
    EXPECT_EQ(key.sided, GetParam().sided);
    EXPECT_EQ(key.extended, GetParam().extended);
}

// Keypad 1 expects 0x61 where the main-row 1 expects '1', which is 0x31. The two Enter keys share
// 0x0D and differ only in the extended flag. Both Shift keys send 0x10 but poll as 0xA0 and 0xA1,
// and neither is extended.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMap,
    testing::Values(
        // Letters and the main-row digits.
        KeyCase{SDL_SCANCODE_A, 'A', 'A', false}, KeyCase{SDL_SCANCODE_Z, 'Z', 'Z', false},
        KeyCase{SDL_SCANCODE_1, '1', '1', false}, KeyCase{SDL_SCANCODE_9, '9', '9', false},
        KeyCase{SDL_SCANCODE_0, '0', '0', false},
        // The keypad, apart from them.
        KeyCase{SDL_SCANCODE_KP_0, 0x60, 0x60, false}, KeyCase{SDL_SCANCODE_KP_1, 0x61, 0x61, false},
        KeyCase{SDL_SCANCODE_KP_5, 0x65, 0x65, false}, KeyCase{SDL_SCANCODE_KP_9, 0x69, 0x69, false},
        KeyCase{SDL_SCANCODE_KP_MULTIPLY, 0x6A, 0x6A, false},
        KeyCase{SDL_SCANCODE_KP_PLUS, 0x6B, 0x6B, false}, KeyCase{SDL_SCANCODE_KP_MINUS, 0x6D, 0x6D, false},
        KeyCase{SDL_SCANCODE_KP_PERIOD, 0x6E, 0x6E, false}, KeyCase{SDL_SCANCODE_KP_DIVIDE, 0x6F, 0x6F, true},
        KeyCase{SDL_SCANCODE_KP_EQUALS, 0x92, 0x92, false}, KeyCase{SDL_SCANCODE_KP_ENTER, 0x0D, 0x0D, true},
        // Punctuation, editing and the keys the calculator uses.
        KeyCase{SDL_SCANCODE_COMMA, 0xBC, 0xBC, false}, KeyCase{SDL_SCANCODE_PERIOD, 0xBE, 0xBE, false},
        KeyCase{SDL_SCANCODE_MINUS, 0xBD, 0xBD, false}, KeyCase{SDL_SCANCODE_RETURN, 0x0D, 0x0D, false},
        KeyCase{SDL_SCANCODE_BACKSPACE, 0x08, 0x08, false}, KeyCase{SDL_SCANCODE_ESCAPE, 0x1B, 0x1B, false},
        KeyCase{SDL_SCANCODE_PAUSE, 0x13, 0x13, false}, KeyCase{SDL_SCANCODE_LEFT, 0x25, 0x25, true},
        KeyCase{SDL_SCANCODE_DELETE, 0x2E, 0x2E, true},
        // Function keys.
        KeyCase{SDL_SCANCODE_F1, 0x70, 0x70, false}, KeyCase{SDL_SCANCODE_F12, 0x7B, 0x7B, false},
        KeyCase{SDL_SCANCODE_F13, 0x7C, 0x7C, false},
        // Modifiers: generic in messages, sided for polling.
        KeyCase{SDL_SCANCODE_LSHIFT, 0x10, 0xA0, false}, KeyCase{SDL_SCANCODE_RSHIFT, 0x10, 0xA1, false},
        KeyCase{SDL_SCANCODE_LCTRL, 0x11, 0xA2, false}, KeyCase{SDL_SCANCODE_RCTRL, 0x11, 0xA3, true},
        KeyCase{SDL_SCANCODE_LALT, 0x12, 0xA4, false}, KeyCase{SDL_SCANCODE_RALT, 0x12, 0xA5, true},
        // Keys without a virtual key.
        KeyCase{SDL_SCANCODE_UNKNOWN, 0, 0, false}, KeyCase{SDL_SCANCODE_AUDIONEXT, 0, 0, false},
        KeyCase{9999, 0, 0, false}));

} // namespace
