// DXUTStaticWndProc: the message procedure first, then the keyboard and mouse callbacks, the hot keys,
// activation and minimize tracking, and the close that ends the main loop.
#include "platform/dxut/presenter.h"
#include "platform/dxut/state.h"

namespace {

// The mouse messages have consecutive numbers, so two comparisons cover moves, buttons, double
// clicks and the vertical wheel. The horizontal wheel's number lies just past the end and goes to
// the default procedure.
bool IsMouseMessage(UINT message) {
    return (message >= WM_MOUSEMOVE && message <= WM_XBUTTONDBLCLK);
}

void ReportMouse(const dxut::Callbacks& c, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!c.mouse || (message == WM_MOUSEMOVE && !c.mouseMoves))
        return;
    // The wheel's signed movement is in the high half of wParam, 120 for one notch forward. In X
    // button messages that half holds the button number, so it is read for the wheel alone.
    const int wheel = message == WM_MOUSEWHEEL ? GET_WHEEL_DELTA_WPARAM(wParam) : 0;
    c.mouse((wParam & MK_LBUTTON) != 0, (wParam & MK_RBUTTON) != 0, (wParam & MK_MBUTTON) != 0,
            (wParam & MK_XBUTTON1) != 0, (wParam & MK_XBUTTON2) != 0, wheel, GET_X_LPARAM(lParam),
            GET_Y_LPARAM(lParam), c.mouseContext);
}

// Called for key-down messages only, after the keyboard callback has had the key.
void HandleHotKey(HWND window, WPARAM key, LPARAM lParam) {
    const dxut::State& s = dxut::TheState();
    const bool alt = (lParam & KF_ALTDOWN_BIT) != 0;
    const bool repeat = (lParam & KF_REPEAT_BIT) != 0;
    // A held key keeps sending key-downs; without this, holding Alt+Enter would switch the screen
    // mode over and over.
    if (repeat)
        return;
    // Alt tells the keys apart: Enter needs it, Escape and Pause must come without it. Escape
    // sends WM_CLOSE rather than destroying the window here, so it goes the same way as any other
    // close. Pause flips the time pause and asks for no rendering pause.
    if (key == VK_RETURN && alt && s.handleAltEnter)
        DXUTToggleFullScreen();
    else if (key == VK_ESCAPE && !alt && s.handleEscape)
        SendMessageW(window, WM_CLOSE, 0, 0);
    else if (key == VK_PAUSE && !alt && s.handlePause)
        DXUTPause(!DXUTIsTimePaused(), false);
}

} // namespace

LRESULT DXUTStaticWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    dxut::State& s = dxut::TheState();
    // A copy, so a callback that changes the registered callbacks doesn't affect the rest of this
    // message.
    const dxut::Callbacks c = s.callbacks;
    if (c.msgProc) {
        // Starts false, so a callback that leaves it alone lets the message go on, and its return
        // value is then dropped.
        bool noFurtherProcessing = false;
        const LRESULT result =
            c.msgProc(window, message, wParam, lParam, &noFurtherProcessing, c.msgProcContext);
        if (noFurtherProcessing)
            return result;
    }

    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYUP: {
        const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
        if (c.keyboard)
            c.keyboard(UINT(wParam), down, (lParam & KF_ALTDOWN_BIT) != 0, c.keyboardContext);
        if (down)
            HandleHotKey(window, wParam, lParam);
        // System keys end here too, so the default procedure never gets the chance to act on them,
        // as it would for Alt+F4.
        return 0;
    }
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED) {
            s.minimized = true;
            s.minimizedWhileFullscreen = !DXUTIsWindowed();
        } else {
            s.minimized = false;
            s.minimizedWhileFullscreen = false;
        }
        return 0;
    case WM_ACTIVATEAPP:
        s.active = wParam != 0;
        // Once another application has the input, the key-up messages go there; without this a key
        // held during the switch would read as down after it.
        if (!s.active)
            win32::ReleaseAllKeys();
        return 0;
    case WM_CLOSE:
        // Sends WM_DESTROY before it returns, and the release work is done there.
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        // Only the focus window ends the program; destroying another window that uses this
        // procedure changes nothing. The comparison has to come before the handles are cleared.
        if (window == s.focusWindow) {
            // The presentation goes before the window it draws into.
            delete s.presenter;
            s.presenter = nullptr;
            s.focusWindow = s.deviceWindowFullScreen = s.deviceWindowWindowed = nullptr;
            s.windowCreated = false;
            PostQuitMessage(0);
        }
        return 0;
    default:
        if (IsMouseMessage(message)) {
            ReportMouse(c, message, wParam, lParam);
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }
}
