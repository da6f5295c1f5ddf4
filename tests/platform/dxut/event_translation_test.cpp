#include "platform/dxut/event_translation.h"

#include <SDL_events.h>

#include <cstring>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using dxut::WindowMessage;
using testing::ElementsAre;

SDL_Event Motion(int x, int y, uint32_t buttons = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = buttons;
    return e;
}

SDL_Event Button(uint8_t button, bool down, int x, int y, uint8_t clicks = 1) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = clicks;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Key(SDL_Scancode scancode, bool down, uint16_t mod = KMOD_NONE, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = scancode;
    e.key.keysym.mod = mod;
    return e;
}

SDL_Event Window(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    return e;
}

class Translation : public testing::Test {
protected:
    dxut::EventTranslator translator{640, 480};
};

TEST_F(Translation, MousePositionsStayInsideTheClientArea) {
    struct Case {
        int x, y;
        LPARAM expected;
    } cases[] = {{10, 20, MAKELPARAM(10, 20)},
                 {-5, -1, MAKELPARAM(0, 0)},
                 {700, 500, MAKELPARAM(639, 479)},
                 {639, 479, MAKELPARAM(639, 479)},
                 {640, 0, MAKELPARAM(639, 0)}};
    for (const Case& c : cases) {
        const auto t = translator.Translate(Motion(c.x, c.y));
        ASSERT_EQ(t.messages.size(), 1u);
        EXPECT_EQ(t.messages[0].message, WM_MOUSEMOVE);
        EXPECT_EQ(t.messages[0].lParam, c.expected) << c.x << "," << c.y;
    }
}

TEST_F(Translation, ButtonMessagesCarryTheButtonsHeldAfterTheChange) {
    EXPECT_THAT(translator.Translate(Button(SDL_BUTTON_LEFT, true, 5, 6)).messages,
                ElementsAre(WindowMessage{WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6)}));
    EXPECT_THAT(translator.Translate(Button(SDL_BUTTON_RIGHT, true, 5, 6)).messages,
                ElementsAre(WindowMessage{WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, MAKELPARAM(5, 6)}));
    EXPECT_THAT(translator.Translate(Button(SDL_BUTTON_LEFT, false, 7, 8)).messages,
                ElementsAre(WindowMessage{WM_LBUTTONUP, MK_RBUTTON, MAKELPARAM(7, 8)}));
    EXPECT_THAT(translator.Translate(Button(SDL_BUTTON_LEFT, true, 7, 8, 2)).messages,
                ElementsAre(WindowMessage{WM_LBUTTONDBLCLK, MK_LBUTTON | MK_RBUTTON, MAKELPARAM(7, 8)}));
    EXPECT_THAT(translator.Translate(Button(SDL_BUTTON_X1, true, 7, 8)).messages,
                ElementsAre(WindowMessage{WM_XBUTTONDOWN,
                                          MK_LBUTTON | MK_RBUTTON | MK_XBUTTON1 | (WPARAM(XBUTTON1) << 16),
                                          MAKELPARAM(7, 8)}));
    EXPECT_TRUE(translator.Translate(Button(9, true, 1, 1)).messages.empty());
}

TEST_F(Translation, WheelReportsDeltaAtTheLastPosition) {
    translator.Translate(Motion(30, 40));
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = -1;
    const auto t = translator.Translate(e);
    ASSERT_EQ(t.messages.size(), 1u);
    EXPECT_EQ(t.messages[0].message, WM_MOUSEWHEEL);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(t.messages[0].wParam), -120);
    EXPECT_EQ(t.messages[0].lParam, MAKELPARAM(30, 40));
}

TEST_F(Translation, KeysBecomeKeyMessagesAndPollingChanges) {
    auto t = translator.Translate(Key(SDL_SCANCODE_KP_1, true));
    EXPECT_THAT(t.messages, ElementsAre(WindowMessage{WM_KEYDOWN, VK_NUMPAD1, 1}));
    ASSERT_TRUE(t.key.has_value());
    EXPECT_EQ(t.key->virtualKey, VK_NUMPAD1);
    EXPECT_TRUE(t.key->down);

    t = translator.Translate(Key(SDL_SCANCODE_KP_1, true, KMOD_NONE, true));
    EXPECT_THAT(t.messages, ElementsAre(WindowMessage{WM_KEYDOWN, VK_NUMPAD1, 1 | KF_REPEAT_BIT}));
    t = translator.Translate(Key(SDL_SCANCODE_KP_1, false));
    EXPECT_THAT(t.messages, ElementsAre(WindowMessage{WM_KEYUP, VK_NUMPAD1, 1 | KF_REPEAT_BIT | KF_UP_BIT}));

    t = translator.Translate(Key(SDL_SCANCODE_RSHIFT, true));
    EXPECT_THAT(t.messages, ElementsAre(WindowMessage{WM_KEYDOWN, VK_SHIFT, 1}));
    EXPECT_EQ(t.key->virtualKey, VK_RSHIFT);
    EXPECT_TRUE(translator.Translate(Key(SDL_SCANCODE_UNKNOWN, true)).messages.empty());
}

TEST_F(Translation, AltMakesSystemKeysAndAltEnterCarriesTheAltBit) {
    auto t = translator.Translate(Key(SDL_SCANCODE_LALT, true));
    EXPECT_THAT(t.messages, ElementsAre(WindowMessage{WM_SYSKEYDOWN, VK_MENU, 1 | KF_ALTDOWN_BIT}));
    t = translator.Translate(Key(SDL_SCANCODE_RETURN, true, KMOD_LALT));
    EXPECT_THAT(t.messages, ElementsAre(WindowMessage{WM_SYSKEYDOWN, VK_RETURN, 1 | KF_ALTDOWN_BIT}));
    // AltGr (Ctrl and Alt) types characters: plain key messages.
    t = translator.Translate(Key(SDL_SCANCODE_Q, true, KMOD_RALT | KMOD_LCTRL));
    EXPECT_EQ(t.messages.at(0).message, WM_KEYDOWN);
}

TEST_F(Translation, TextBecomesCharactersInUtf16Units) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strcpy(e.text.text, "a\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_THAT(translator.Translate(e).messages,
                ElementsAre(WindowMessage{WM_CHAR, u'a', 1}, WindowMessage{WM_CHAR, 0xE9, 1},
                            WindowMessage{WM_CHAR, 0xD83D, 1}, WindowMessage{WM_CHAR, 0xDE00, 1}));
    EXPECT_THAT(translator.Translate(Key(SDL_SCANCODE_BACKSPACE, true)).messages,
                ElementsAre(WindowMessage{WM_KEYDOWN, VK_BACK, 1}, WindowMessage{WM_CHAR, 0x08, 1}));
}

TEST_F(Translation, WindowEvents) {
    EXPECT_THAT(
        translator.Translate(Window(SDL_WINDOWEVENT_FOCUS_LOST)).messages,
        ElementsAre(WindowMessage{WM_ACTIVATE, WA_INACTIVE, 0}, WindowMessage{WM_ACTIVATEAPP, FALSE, 0}));
    EXPECT_THAT(
        translator.Translate(Window(SDL_WINDOWEVENT_FOCUS_GAINED)).messages,
        ElementsAre(WindowMessage{WM_ACTIVATEAPP, TRUE, 0}, WindowMessage{WM_ACTIVATE, WA_ACTIVE, 0}));
    EXPECT_THAT(translator.Translate(Window(SDL_WINDOWEVENT_CLOSE)).messages,
                ElementsAre(WindowMessage{WM_SYSCOMMAND, SC_CLOSE, 0}));
    EXPECT_EQ(translator.Translate(Window(SDL_WINDOWEVENT_MINIMIZED)).iconic, true);
    EXPECT_EQ(translator.Translate(Window(SDL_WINDOWEVENT_RESTORED)).iconic, false);
    const auto maximized = translator.Translate(Window(SDL_WINDOWEVENT_MAXIMIZED));
    EXPECT_TRUE(maximized.undoMaximize);
    EXPECT_THAT(maximized.messages, ElementsAre(WindowMessage{WM_SYSCOMMAND, SC_MAXIMIZE, 0}));
}

TEST_F(Translation, FocusLossForgetsHeldButtons) {
    translator.Translate(Button(SDL_BUTTON_LEFT, true, 1, 1));
    translator.Translate(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_EQ(translator.Translate(Button(SDL_BUTTON_RIGHT, true, 2, 2)).messages.at(0).wParam, MK_RBUTTON);
}

} // namespace
