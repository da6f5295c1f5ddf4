// DXUTCreateWindow: the framework's own window class and window.
#include <algorithm>

#include "platform/dxut/state.h"

namespace {

constexpr const char16_t* kClassName = u"Direct3DWindowClass";
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;

} // namespace

// Safe to repeat once a window exists: the focusWindow test returns before anything is registered
// or created. Initialises the framework first if nobody has, and refuses to run inside a device
// callback.
HRESULT DXUTCreateWindow(const WCHAR* title, HINSTANCE instance, HICON icon, HMENU menu, int x, int y) {
    dxut::State& s = dxut::TheState();
    if (s.insideDeviceCallback)
        return E_FAIL;
    s.windowCreateCalled = true;
    if (!s.inited) {
        // An initialisation that was called but did not complete is not tried again.
        if (s.initCalled)
            return E_FAIL;
        const HRESULT hr = DXUTInit();
        if (FAILED(hr))
            return hr;
    }
    if (s.focusWindow)
        return S_OK;

    if (!instance)
        instance = GetModuleHandleW(nullptr);
    s.instance = instance;

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = DXUTStaticWndProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = kClassName;
    // The class can outlive an earlier window, so finding it already registered is no failure.
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return HRESULT_FROM_WIN32(GetLastError());

    // Command-line positions override the arguments, with -1 meaning not given.
    if (s.options.startX != -1)
        x = s.options.startX;
    if (s.options.startY != -1)
        y = s.options.startY;
    // Tested after the overrides, so a single -startx already makes this false.
    s.windowCreatedWithDefaultPositions = x == CW_USEDEFAULT && y == CW_USEDEFAULT;

    RECT rect;
    SetRect(&rect, 0, 0, s.options.width ? s.options.width : kDefaultWidth,
            s.options.height ? s.options.height : kDefaultHeight);
    // Grows the client size to the outer size. Left and top may become negative, so the width and
    // height are taken as differences below.
    AdjustWindowRect(&rect, s.windowedStyle, menu ? TRUE : FALSE);

    const WCHAR* name = title ? title : u"";
    size_t length = 0;
    // Stops at 255 characters to leave room for the terminator; the window itself still receives
    // the full title.
    while (name[length] && length < DXUT_WINDOW_TITLE_SIZE - 1)
        ++length;
    std::copy(name, name + length, s.windowTitle);
    s.windowTitle[length] = 0;

    const HWND window = CreateWindowExW(0, kClassName, name, s.windowedStyle, x, y, rect.right - rect.left,
                                        rect.bottom - rect.top, nullptr, menu, instance, nullptr);
    if (!window)
        return HRESULT_FROM_WIN32(GetLastError());
    // Reads the style back, since the window may not carry exactly the bits that were requested.
    s.windowedStyle = DWORD(GetWindowLongW(window, GWL_STYLE));
    s.windowCreated = true;
    // One window serves as focus window and as device window in both modes.
    s.focusWindow = s.deviceWindowFullScreen = s.deviceWindowWindowed = window;
    return S_OK;
}
