// SDL events to what the window would have been told: window messages, the side-specific key
// change for GetAsyncKeyState, and desktop minimize/restore. Keeps the mouse buttons, position and
// modifiers it has seen, since mouse messages carry all of them.
#pragma once

#include <optional>
#include <vector>

#include "platform/dxut/letterbox.h"
#include "platform/win32/win32.h"

union SDL_Event;

namespace dxut {

struct WindowMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;

    bool operator==(const WindowMessage&) const = default;
};

struct KeyChange {
    UINT virtualKey; // side-specific
    bool down;
};

struct Translation {
    std::vector<WindowMessage> messages;
    std::optional<KeyChange> key;
    std::optional<bool> iconic; // the desktop minimized (true) or restored (false) the window
    bool undoMaximize = false;  // the desktop maximized it: the window keeps its size, the game is told
    bool focusLost = false;
    bool uncovered = false; // the desktop shows the window again and needs its picture
};

class EventTranslator {
public:
    // Mouse positions are clamped to [0, width) x [0, height): the client area in layout pixels.
    EventTranslator(int clientWidth, int clientHeight);

    // The window's real size: mouse positions arrive in its pixels and leave in layout pixels, the
    // client area being letterboxed into it as the picture is.
    void SetDrawableSize(int width, int height);

    Translation Translate(const SDL_Event& event);

private:
    WPARAM ButtonFlags() const;
    LPARAM Position(int x, int y);
    void Key(const SDL_Event& event, Translation& out);
    void Text(const char* utf8, Translation& out) const;

    int width_;
    int height_;
    Placement placement_;
    uint32_t buttons_ = 0; // SDL_BUTTON masks
    LPARAM position_ = 0;
    bool shift_ = false;
    bool control_ = false;
};

} // namespace dxut
