/*
 * Looks up a physical key in two constant tables and returns its virtual-key codes with the
 * extended-key bit. Stretches of keys whose scancodes and virtual keys both count upwards are
 * stored as runs and computed by offset; the remaining keys have an entry of their own.
 * MapScancode tries the runs first, then the entries, and keeps no state. EventTranslator::Key
 * uses the result for both the message and the side-specific key change.
 */
#include "platform/dxut/key_map.h"

#include <SDL_scancode.h>

#include "platform/win32/keys.h"

namespace dxut {

namespace {

// Spells out the codes in full because they can differ: the two Shift keys share VK_SHIFT but have
// separate sided codes, while the two Enter keys differ only in the extended bit.
struct Entry {
    SDL_Scancode scancode;
    VirtualKey key;
};

// Both ends are inclusive. A run suits only keys that are not extended and have no left and right
// variants, since MapScancode gives them one code for both uses.
struct Run {
    SDL_Scancode first;
    SDL_Scancode last;
    UINT vk; // the code of first; the others follow in order
};

// SDL places 0 after 9, on the main row and the keypad alike, whereas the virtual keys place it
// before 1; both zeros are therefore entries in kKeys. F13 to F24 need a run of their own because
// their scancodes do not follow F12.
constexpr Run kRuns[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_Z, 'A'},
    {SDL_SCANCODE_1, SDL_SCANCODE_9, '1'},
    {SDL_SCANCODE_F1, SDL_SCANCODE_F12, VK_F1},
    {SDL_SCANCODE_F13, SDL_SCANCODE_F24, VK_F12 + 1},
    {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, VK_NUMPAD1},
};

// The keys outside the runs.
constexpr Entry kKeys[] = {
    {SDL_SCANCODE_0, {'0', '0', false}},
    {SDL_SCANCODE_RETURN, {VK_RETURN, VK_RETURN, false}},
    {SDL_SCANCODE_ESCAPE, {VK_ESCAPE, VK_ESCAPE, false}},
    {SDL_SCANCODE_BACKSPACE, {VK_BACK, VK_BACK, false}},
    {SDL_SCANCODE_TAB, {VK_TAB, VK_TAB, false}},
    {SDL_SCANCODE_SPACE, {VK_SPACE, VK_SPACE, false}},
    {SDL_SCANCODE_MINUS, {VK_OEM_MINUS, VK_OEM_MINUS, false}},
    {SDL_SCANCODE_EQUALS, {VK_OEM_PLUS, VK_OEM_PLUS, false}},
    {SDL_SCANCODE_LEFTBRACKET, {VK_OEM_4, VK_OEM_4, false}},
    {SDL_SCANCODE_RIGHTBRACKET, {VK_OEM_6, VK_OEM_6, false}},
    {SDL_SCANCODE_BACKSLASH, {VK_OEM_5, VK_OEM_5, false}},
    {SDL_SCANCODE_NONUSHASH, {VK_OEM_5, VK_OEM_5, false}},
    {SDL_SCANCODE_SEMICOLON, {VK_OEM_1, VK_OEM_1, false}},
    {SDL_SCANCODE_APOSTROPHE, {VK_OEM_7, VK_OEM_7, false}},
    {SDL_SCANCODE_GRAVE, {VK_OEM_3, VK_OEM_3, false}},
    {SDL_SCANCODE_COMMA, {VK_OEM_COMMA, VK_OEM_COMMA, false}},
    {SDL_SCANCODE_PERIOD, {VK_OEM_PERIOD, VK_OEM_PERIOD, false}},
    {SDL_SCANCODE_SLASH, {VK_OEM_2, VK_OEM_2, false}},
    {SDL_SCANCODE_NONUSBACKSLASH, {VK_OEM_102, VK_OEM_102, false}},
    {SDL_SCANCODE_CAPSLOCK, {VK_CAPITAL, VK_CAPITAL, false}},
    {SDL_SCANCODE_PRINTSCREEN, {VK_SNAPSHOT, VK_SNAPSHOT, true}},
    {SDL_SCANCODE_SCROLLLOCK, {VK_SCROLL, VK_SCROLL, false}},
    {SDL_SCANCODE_PAUSE, {VK_PAUSE, VK_PAUSE, false}},
    {SDL_SCANCODE_INSERT, {VK_INSERT, VK_INSERT, true}},
    {SDL_SCANCODE_HOME, {VK_HOME, VK_HOME, true}},
    {SDL_SCANCODE_PAGEUP, {VK_PRIOR, VK_PRIOR, true}},
    {SDL_SCANCODE_DELETE, {VK_DELETE, VK_DELETE, true}},
    {SDL_SCANCODE_END, {VK_END, VK_END, true}},
    {SDL_SCANCODE_PAGEDOWN, {VK_NEXT, VK_NEXT, true}},
    {SDL_SCANCODE_RIGHT, {VK_RIGHT, VK_RIGHT, true}},
    {SDL_SCANCODE_LEFT, {VK_LEFT, VK_LEFT, true}},
    {SDL_SCANCODE_DOWN, {VK_DOWN, VK_DOWN, true}},
    {SDL_SCANCODE_UP, {VK_UP, VK_UP, true}},
    {SDL_SCANCODE_NUMLOCKCLEAR, {VK_NUMLOCK, VK_NUMLOCK, true}},
    {SDL_SCANCODE_KP_DIVIDE, {VK_DIVIDE, VK_DIVIDE, true}},
    {SDL_SCANCODE_KP_MULTIPLY, {VK_MULTIPLY, VK_MULTIPLY, false}},
    {SDL_SCANCODE_KP_MINUS, {VK_SUBTRACT, VK_SUBTRACT, false}},
    {SDL_SCANCODE_KP_PLUS, {VK_ADD, VK_ADD, false}},
    {SDL_SCANCODE_KP_ENTER, {VK_RETURN, VK_RETURN, true}},
    {SDL_SCANCODE_KP_0, {VK_NUMPAD0, VK_NUMPAD0, false}},
    {SDL_SCANCODE_KP_PERIOD, {VK_DECIMAL, VK_DECIMAL, false}},
    {SDL_SCANCODE_KP_COMMA, {VK_SEPARATOR, VK_SEPARATOR, false}},
    {SDL_SCANCODE_KP_EQUALS, {VK_OEM_NEC_EQUAL, VK_OEM_NEC_EQUAL, false}},
    {SDL_SCANCODE_APPLICATION, {VK_APPS, VK_APPS, true}},
    {SDL_SCANCODE_LCTRL, {VK_CONTROL, VK_LCONTROL, false}},
    {SDL_SCANCODE_RCTRL, {VK_CONTROL, VK_RCONTROL, true}},
    {SDL_SCANCODE_LSHIFT, {VK_SHIFT, VK_LSHIFT, false}},
    {SDL_SCANCODE_RSHIFT, {VK_SHIFT, VK_RSHIFT, false}},
    {SDL_SCANCODE_LALT, {VK_MENU, VK_LMENU, false}},
    {SDL_SCANCODE_RALT, {VK_MENU, VK_RMENU, true}},
    {SDL_SCANCODE_LGUI, {VK_LWIN, VK_LWIN, true}},
    {SDL_SCANCODE_RGUI, {VK_RWIN, VK_RWIN, true}},
};

} // namespace

VirtualKey MapScancode(int scancode) {
    for (const Run& run : kRuns) {
        if (scancode >= run.first && scancode <= run.last) {
            // For the C key the offset from A is 2, and 'A' + 2 gives 'C'.
            const UINT vk = run.vk + UINT(scancode - run.first);
            return {vk, vk, false};
        }
    }
    for (const Entry& entry : kKeys)
        if (entry.scancode == scancode)
            return entry.key;
    // Key tests for the zero message code and then produces neither a message nor a key change.
    return {0, 0, false};
}

} // namespace dxut
