/*
 * Turns one SDL event at a time into the window messages and flags that Windows would have
 * produced, returned as a Translation for the caller to act on. Translate picks the case by event
 * type and hands keys to Key and typed text to Text; an event it does not handle comes back empty.
 * Mouse buttons, Shift, Control and the last position persist between calls, since a wheel message
 * takes its position from the mouse event before it. Events must therefore be fed in arrival
 * order, with SetDrawableSize called first when the window's size may have changed.
 */
#include "platform/dxut/event_translation.h"

#include <SDL_events.h>

#include <algorithm>

#include "platform/dxut/key_map.h"
#include "platform/win32/utf.h"

namespace dxut {

// Sizes are raised to at least 1 so that the clamp to size - 1 in ToPicture has a valid range.
// Until SetDrawableSize runs, window pixels map one to one.
EventTranslator::EventTranslator(int clientWidth, int clientHeight)
    : width_(std::max(clientWidth, 1)),
      height_(std::max(clientHeight, 1)), placement_{0, 0, width_, height_} {}

void EventTranslator::SetDrawableSize(int width, int height) {
    // Letterbox returns an empty placement for a size of zero or less; the previous placement then
    // stays in use.
    const Placement placement = Letterbox(width, height, width_, height_);
    if (placement.width > 0)
        placement_ = placement;
}

// The MK_ flags fit in the low word of wParam, which leaves the high word free for the wheel delta
// or the X button number.
WPARAM EventTranslator::ButtonFlags() const {
    WPARAM flags = 0;
    if (buttons_ & SDL_BUTTON_LMASK)
        flags |= MK_LBUTTON;
    if (buttons_ & SDL_BUTTON_RMASK)
        flags |= MK_RBUTTON;
    if (buttons_ & SDL_BUTTON_MMASK)
        flags |= MK_MBUTTON;
    if (buttons_ & SDL_BUTTON_X1MASK)
        flags |= MK_XBUTTON1;
    if (buttons_ & SDL_BUTTON_X2MASK)
        flags |= MK_XBUTTON2;
    if (shift_)
        flags |= MK_SHIFT;
    if (control_)
        flags |= MK_CONTROL;
    return flags;
}

LPARAM EventTranslator::Position(int x, int y) {
    const PicturePoint point = ToPicture(placement_, width_, height_, x, y);
    position_ = MAKELPARAM(point.x, point.y);
    return position_;
}

void EventTranslator::Key(const SDL_Event& event, Translation& out) {
    const SDL_KeyboardEvent& k = event.key;
    const VirtualKey vk = MapScancode(k.keysym.scancode);
    if (vk.message == 0)
        return;
    const bool down = k.state == SDL_PRESSED;
    if (vk.message == VK_SHIFT)
        shift_ = down;
    if (vk.message == VK_CONTROL)
        control_ = down;
    // The right Control key, for example, is VK_RCONTROL here but VK_CONTROL in the message below.
    out.key = KeyChange{vk.sided, down};

    // An Alt press counts as Alt held even if the modifier state lacks it; an Alt release goes by
    // the modifiers alone.
    const bool alt = (k.keysym.mod & KMOD_ALT) != 0 || (vk.message == VK_MENU && down);
    const bool ctrl = (k.keysym.mod & KMOD_CTRL) != 0;
    // As on the desktop this layer stands in for: Alt (without Ctrl) and F10 make system keys.
    const bool system = (alt && !ctrl) || vk.message == VK_F1 + 9;
    LPARAM lParam = 1;
    if (vk.extended)
        lParam |= KF_EXTENDED_BIT;
    if (alt)
        lParam |= KF_ALTDOWN_BIT;
    // The bit says the key was already down before this message, which is true of a repeat and of
    // every release.
    if (k.repeat || !down)
        lParam |= KF_REPEAT_BIT;
    if (!down)
        lParam |= KF_UP_BIT;
    const UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    out.messages.push_back({message, vk.message, lParam});

    // Text input carries printable characters; these control characters come with their keys.
    if (down && !alt && !ctrl) {
        // Enter gives WM_KEYDOWN with VK_RETURN and then WM_CHAR with 13; holding it down repeats
        // both.
        WPARAM control = 0;
        if (vk.message == VK_RETURN)
            control = u'\r';
        else if (vk.message == VK_BACK)
            control = 0x08;
        else if (vk.message == VK_TAB)
            control = u'\t';
        else if (vk.message == VK_ESCAPE)
            control = 0x1B;
        if (control)
            out.messages.push_back({WM_CHAR, control, lParam});
    }
}

void EventTranslator::Text(const char* utf8, Translation& out) const {
    // A character beyond U+FFFF takes two UTF-16 units and so arrives as two WM_CHAR messages.
    for (char16_t unit : win32::ToUtf16(utf8))
        out.messages.push_back({WM_CHAR, WPARAM(unit), 1});
}

Translation EventTranslator::Translate(const SDL_Event& event) {
    Translation out;
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        Key(event, out);
        break;
    case SDL_TEXTINPUT:
        Text(event.text.text, out);
        break;
    case SDL_MOUSEMOTION:
        // SDL's full button mask replaces the tracked one, which also corrects it after a press or
        // release that was missed. ButtonFlags must read it afterwards.
        buttons_ = event.motion.state;
        out.messages.push_back({WM_MOUSEMOVE, ButtonFlags(), Position(event.motion.x, event.motion.y)});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const SDL_MouseButtonEvent& b = event.button;
        const bool down = b.state == SDL_PRESSED;
        // Successive clicks 1, 2, 3, 4 give down, double, down, double, as a double click uses up
        // both of its presses.
        const bool dbl = down && b.clicks >= 2 && b.clicks % 2 == 0;
        if (b.button < 1 || b.button > 5)
            break;
        // Changed before ButtonFlags is called below, so a press carries its own button's flag and
        // a release does not.
        if (down)
            buttons_ |= SDL_BUTTON(b.button);
        else
            buttons_ &= ~SDL_BUTTON(b.button);
        const LPARAM position = Position(b.x, b.y);
        UINT message = 0;
        WPARAM extra = 0;
        switch (b.button) {
        case SDL_BUTTON_LEFT:
            message = dbl ? WM_LBUTTONDBLCLK : down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
            break;
        case SDL_BUTTON_RIGHT:
            message = dbl ? WM_RBUTTONDBLCLK : down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
            break;
        case SDL_BUTTON_MIDDLE:
            message = dbl ? WM_MBUTTONDBLCLK : down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
            break;
        default:
            message = dbl ? WM_XBUTTONDBLCLK : down ? WM_XBUTTONDOWN : WM_XBUTTONUP;
            extra = WPARAM(b.button == SDL_BUTTON_X1 ? XBUTTON1 : XBUTTON2) << 16;
            break;
        }
        out.messages.push_back({message, ButtonFlags() | extra, position});
        break;
    }
    case SDL_MOUSEWHEEL: {
        // At the limit, 200 * 120 = 24000 still fits the signed 16-bit delta, whose maximum is
        // 32767.
        const int delta = std::clamp(event.wheel.y, -200, 200) * WHEEL_DELTA;
        // A purely horizontal scroll has y = 0 and sends nothing. The 16-bit casts stop a negative
        // delta from spreading its sign beyond the high word: -120 becomes 0xFF88 there.
        if (delta != 0)
            out.messages.push_back(
                {WM_MOUSEWHEEL, ButtonFlags() | (WPARAM(WORD(SHORT(delta))) << 16), position_});
        break;
    }
    case SDL_QUIT:
        out.messages.push_back({WM_SYSCOMMAND, SC_CLOSE, 0});
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            out.messages.push_back({WM_SYSCOMMAND, SC_CLOSE, 0});
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            out.messages.push_back({WM_ACTIVATEAPP, TRUE, 0});
            out.messages.push_back({WM_ACTIVATE, WA_ACTIVE, 0});
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out.messages.push_back({WM_ACTIVATE, WA_INACTIVE, 0});
            out.messages.push_back({WM_ACTIVATEAPP, FALSE, 0});
            out.focusLost = true;
            // Releases may go to another window from now on, so held state is dropped rather than
            // left stuck in later mouse messages.
            buttons_ = 0;
            shift_ = control_ = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            out.iconic = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
            out.iconic = false;
            out.uncovered = true;
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
            out.uncovered = true;
            break;
        case SDL_WINDOWEVENT_MAXIMIZED:
            // DeliverEvents restores the window first and sends SC_MAXIMIZE afterwards.
            out.undoMaximize = true;
            out.messages.push_back({WM_SYSCOMMAND, SC_MAXIMIZE, 0});
            break;
        }
        break;
    }
    return out;
}

} // namespace dxut
