/*
 * Feeds hand-made SDL events to an EventTranslator and checks the Windows messages, key changes
 * and window flags that come back. The translator carries state from one event to the next: the
 * drawable size, the last mouse position and the buttons held. The order of the calls within a
 * test therefore matters, and later expectations build on earlier events. The fixture gives each
 * test a fresh translator for a 640 x 480 layout.
 */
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

// A click count of 2 marks the second press of a double click.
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

// The last valid position is 639, 479, one less than the size, so 640 is already pulled back.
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

// The picture is scaled by the smaller of width / 640 and height / 480 and centred. For 1280 x 720
// that is 1.5, giving 960 x 720 with bars of (1280 - 960) / 2 = 160. The mouse at 162, 2 then maps
// to 2 / 1.5 = 1.33 both ways, cut to 1, 1. Positions on a bar go to the nearest edge of the
// picture.
TEST_F(Translation, MousePositionsFollowTheLetterboxOfTheRealWindowSize) {
    struct Case {
        int width, height; // the window's drawable
        int x, y;          // the mouse in it
        int layoutX, layoutY;
    } cases[] = {
        {640, 480, 10, 20, 10, 20},      // windowed: as they come
        {1024, 768, 512, 384, 320, 240}, // scaled 1.6 without bars
        {1024, 768, 8, 8, 5, 5},           {1024, 768, 1023, 767, 639, 479},
        {1280, 720, 640, 360, 320, 240},  // 960 x 720 between bars of 160
        {1280, 720, 162, 2, 1, 1},        // just inside the picture's top left
        {1280, 720, 100, 300, 0, 200},    // on the left bar: the picture's left edge
        {1280, 720, 1200, 360, 639, 240}, // on the right bar
        {1280, 720, 1119, 719, 639, 479},  {1280, 1024, 640, 10, 320, 0}, // 1280 x 960 between bars of 32
        {1280, 1024, 640, 32, 320, 0},     {1280, 1024, 640, 991, 320, 479},
        {1280, 1024, 640, 1000, 320, 479},
    };
    for (const Case& c : cases) {
        translator.SetDrawableSize(c.width, c.height);
        const auto down = translator.Translate(Button(SDL_BUTTON_LEFT, true, c.x, c.y));
        // The same point sent as a movement, because clicks and movements must agree on where the
        // mouse is.
        const auto move = translator.Translate(Motion(c.x, c.y));
        ASSERT_EQ(down.messages.size(), 1u);
        ASSERT_EQ(move.messages.size(), 1u);
        EXPECT_EQ(down.messages[0].lParam, MAKELPARAM(c.layoutX, c.layoutY))
            << c.width << " x " << c.height << " at " << c.x << "," << c.y;
        EXPECT_EQ(move.messages[0].lParam, down.messages[0].lParam);
        // Lets the button go, so that the next case does not begin with it held.
        translator.Translate(Button(SDL_BUTTON_LEFT, false, c.x, c.y));
    }
}

TEST_F(Translation, ButtonMessagesCarryTheButtonsHeldAfterTheChange) {
    EXPECT_THAT(translator.Translate(Button(SDL_BUTTON_LEFT, true, 5, 6)).messages,
                ElementsAre(WindowMessage{WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 6)}));
    EXPECT_THAT(translator.Translate(Button(SDL_BUTTON_RIGHT, true, 5, 6)).messages,
                ElementsAre(WindowMessage{WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON, MAKELPARAM(5, 6)}));
    // The released button is gone from the mask already, while the right one from the step before
    // remains.
    EXPECT_THAT(translator.Translate(Button(SDL_BUTTON_LEFT, false, 7, 8)).messages,
                ElementsAre(WindowMessage{WM_LBUTTONUP, MK_RBUTTON, MAKELPARAM(7, 8)}));
    // The second press replaces the button-down message; it does not come in addition to one.
    EXPECT_THAT(translator.Translate(Button(SDL_BUTTON_LEFT, true, 7, 8, 2)).messages,
                ElementsAre(WindowMessage{WM_LBUTTONDBLCLK, MK_LBUTTON | MK_RBUTTON, MAKELPARAM(7, 8)}));
    // Both extra buttons share one message, so the high word of wParam says which it was.
    EXPECT_THAT(translator.Translate(Button(SDL_BUTTON_X1, true, 7, 8)).messages,
                ElementsAre(WindowMessage{WM_XBUTTONDOWN,
                                          MK_LBUTTON | MK_RBUTTON | MK_XBUTTON1 | (WPARAM(XBUTTON1) << 16),
                                          MAKELPARAM(7, 8)}));
    // A button without a Windows counterpart yields no message.
    EXPECT_TRUE(translator.Translate(Button(9, true, 1, 1)).messages.empty());
}

TEST_F(Translation, WheelReportsDeltaAtTheLastPosition) {
    // The wheel event built below is given no position, so the message has to use this one.
    translator.Translate(Motion(30, 40));
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = -1;
    const auto t = translator.Translate(e);
    ASSERT_EQ(t.messages.size(), 1u);
    EXPECT_EQ(t.messages[0].message, WM_MOUSEWHEEL);
    // One notch is 120 units, and its sign follows SDL's.
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(t.messages[0].wParam), -120);
    EXPECT_EQ(t.messages[0].lParam, MAKELPARAM(30, 40));
}

TEST_F(Translation, KeysBecomeKeyMessagesAndPollingChanges) {
    auto t = translator.Translate(Key(SDL_SCANCODE_KP_1, true));
    // The 1 in lParam is the repeat count; the flag bits are added to it.
    EXPECT_THAT(t.messages, ElementsAre(WindowMessage{WM_KEYDOWN, VK_NUMPAD1, 1}));
    ASSERT_TRUE(t.key.has_value());
    EXPECT_EQ(t.key->virtualKey, VK_NUMPAD1);
    EXPECT_TRUE(t.key->down);

    t = translator.Translate(Key(SDL_SCANCODE_KP_1, true, KMOD_NONE, true));
    // The repeat bit says that the key was down before this message, which is why the release
    // below carries it too.
    EXPECT_THAT(t.messages, ElementsAre(WindowMessage{WM_KEYDOWN, VK_NUMPAD1, 1 | KF_REPEAT_BIT}));
    t = translator.Translate(Key(SDL_SCANCODE_KP_1, false));
    EXPECT_THAT(t.messages, ElementsAre(WindowMessage{WM_KEYUP, VK_NUMPAD1, 1 | KF_REPEAT_BIT | KF_UP_BIT}));

    t = translator.Translate(Key(SDL_SCANCODE_RSHIFT, true));
    EXPECT_THAT(t.messages, ElementsAre(WindowMessage{WM_KEYDOWN, VK_SHIFT, 1}));
    // The message names shift without its side, whereas the key change used for polling keeps left
    // and right apart.
    EXPECT_EQ(t.key->virtualKey, VK_RSHIFT);
    EXPECT_TRUE(translator.Translate(Key(SDL_SCANCODE_UNKNOWN, true)).messages.empty());
}

TEST_F(Translation, AltMakesSystemKeysAndAltEnterCarriesTheAltBit) {
    auto t = translator.Translate(Key(SDL_SCANCODE_LALT, true));
    // Alt's own press already carries the Alt bit, although the event's modifier field is empty.
    EXPECT_THAT(t.messages, ElementsAre(WindowMessage{WM_SYSKEYDOWN, VK_MENU, 1 | KF_ALTDOWN_BIT}));
    t = translator.Translate(Key(SDL_SCANCODE_RETURN, true, KMOD_LALT));
    EXPECT_THAT(t.messages, ElementsAre(WindowMessage{WM_SYSKEYDOWN, VK_RETURN, 1 | KF_ALTDOWN_BIT}));
    // AltGr (Ctrl and Alt) types characters: plain key messages.
    t = translator.Translate(Key(SDL_SCANCODE_Q, true, KMOD_RALT | KMOD_LCTRL));
    // at() throws if no message came, so an empty result fails the test instead of reading past
    // the end.
    EXPECT_EQ(t.messages.at(0).message, WM_KEYDOWN);
}

TEST_F(Translation, TextBecomesCharactersInUtf16Units) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // UTF-8 for a, U+00E9 and U+1F600. The last lies beyond 16 bits and becomes a surrogate pair:
    // 0x1F600 - 0x10000 = 0xF600, whose upper ten bits give 0xD83D and lower ten 0xDE00.
    std::strcpy(e.text.text, "a\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_THAT(translator.Translate(e).messages,
                ElementsAre(WindowMessage{WM_CHAR, u'a', 1}, WindowMessage{WM_CHAR, 0xE9, 1},
                            WindowMessage{WM_CHAR, 0xD83D, 1}, WindowMessage{WM_CHAR, 0xDE00, 1}));
    // SDL sends no text event for backspace, so the character message has to come from the key
    // press itself.
    EXPECT_THAT(translator.Translate(Key(SDL_SCANCODE_BACKSPACE, true)).messages,
                ElementsAre(WindowMessage{WM_KEYDOWN, VK_BACK, 1}, WindowMessage{WM_CHAR, 0x08, 1}));
}

TEST_F(Translation, WindowEvents) {
    // The two messages come in opposite orders: on loss the window goes inactive before the
    // application, on gain the application becomes active first.
    EXPECT_THAT(
        translator.Translate(Window(SDL_WINDOWEVENT_FOCUS_LOST)).messages,
        ElementsAre(WindowMessage{WM_ACTIVATE, WA_INACTIVE, 0}, WindowMessage{WM_ACTIVATEAPP, FALSE, 0}));
    EXPECT_THAT(
        translator.Translate(Window(SDL_WINDOWEVENT_FOCUS_GAINED)).messages,
        ElementsAre(WindowMessage{WM_ACTIVATEAPP, TRUE, 0}, WindowMessage{WM_ACTIVATE, WA_ACTIVE, 0}));
    EXPECT_THAT(translator.Translate(Window(SDL_WINDOWEVENT_CLOSE)).messages,
                ElementsAre(WindowMessage{WM_SYSCOMMAND, SC_CLOSE, 0}));
    // iconic is optional, so an event that does not change it can be told apart from a restore,
    // which sets it to false.
    EXPECT_EQ(translator.Translate(Window(SDL_WINDOWEVENT_MINIMIZED)).iconic, true);
    const auto restored = translator.Translate(Window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(restored.iconic, false);
    EXPECT_TRUE(restored.uncovered);
    EXPECT_TRUE(translator.Translate(Window(SDL_WINDOWEVENT_EXPOSED)).uncovered);
    EXPECT_FALSE(translator.Translate(Window(SDL_WINDOWEVENT_MOVED)).uncovered);
    const auto maximized = translator.Translate(Window(SDL_WINDOWEVENT_MAXIMIZED));
    // The maximise is reported as a command for the program to answer, together with a request to
    // reverse what the window has already done.
    EXPECT_TRUE(maximized.undoMaximize);
    EXPECT_THAT(maximized.messages, ElementsAre(WindowMessage{WM_SYSCOMMAND, SC_MAXIMIZE, 0}));
}

// A button released while another window has the focus may send no event here. If the left button
// were still remembered, the later right press would report both as held.
TEST_F(Translation, FocusLossForgetsHeldButtons) {
    translator.Translate(Button(SDL_BUTTON_LEFT, true, 1, 1));
    translator.Translate(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_EQ(translator.Translate(Button(SDL_BUTTON_RIGHT, true, 2, 2)).messages.at(0).wParam, MK_RBUTTON);
}

} // namespace
