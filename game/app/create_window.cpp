/*
 * Creates the framework's window and records it in the framework's state as the focus, full-screen
 * and windowed window alike. It refuses to run inside a device callback, initialises the framework
 * if that was not yet tried, and returns early when a focus window exists. Otherwise it registers
 * the class, takes position and size from the overrides, and publishes the finished window last.
 */
#include "game/app/create_window.h"

#include <algorithm>

#include "platform/win32/remote_window.h"

namespace {

constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;
constexpr DWORD kModulePathSize = 260;

} // namespace

HRESULT DXUTCreateWindow(const WCHAR* title, HICON icon, const WCHAR* className, HINSTANCE instance) {
    DXUTState& state = GetDXUTState();
    if (state.GetInsideDeviceCallback())
        return E_FAIL;
    state.SetWindowCreateCalled(true);
    if (!state.GetDXUTInited()) {
        // An initialisation that was called but did not leave the framework ready is not tried a
        // second time.
        if (state.GetDXUTInitCalled())
            return E_FAIL;
        const HRESULT hr = DXUTInit();
        if (FAILED(hr))
            return hr;
    }
    if (state.GetHWNDFocus())
        return S_OK;

    if (!instance)
        instance = GetModuleHandleW(nullptr);
    state.SetHInstance(instance);

    WCHAR modulePath[kModulePathSize] = {};
    GetModuleFileNameW(nullptr, modulePath, kModulePathSize);
    if (!icon)
        icon = ExtractIconW(instance, modulePath, 0);

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = DXUTStaticWndProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    windowClass.lpszClassName = className;
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        return HRESULT_FROM_WIN32(GetLastError());

    int x = CW_USEDEFAULT;
    int y = CW_USEDEFAULT;
    // -1 stands for no override. The two axes are independent, and one override is enough to keep
    // the default-positions flag below false.
    if (state.GetOverrideStartX() != -1)
        x = state.GetOverrideStartX();
    if (state.GetOverrideStartY() != -1)
        y = state.GetOverrideStartY();
    state.SetWindowCreatedWithDefaultPositions(false);
    if (x == CW_USEDEFAULT && y == CW_USEDEFAULT)
        state.SetWindowCreatedWithDefaultPositions(true);

    RECT rect;
    SetRect(&rect, 0, 0, state.GetOverrideWidth() ? state.GetOverrideWidth() : kDefaultWidth,
            state.GetOverrideHeight() ? state.GetOverrideHeight() : kDefaultHeight);
    const DWORD style = state.GetWindowedStyleAtModeChange();
    // The size asked for is that of the client area. The call grows the rectangle by caption and
    // borders, which can push left and top below zero, so the window's size is taken as
    // differences.
    AdjustWindowRect(&rect, style, FALSE);

    const WCHAR* name = title ? title : u"";
    size_t length = 0;
    // Stops one short of the buffer's size to leave room for the closing zero. Only the stored
    // copy is cut; the window gets the full title.
    while (name[length] && length < DXUT_WINDOW_TITLE_SIZE - 1)
        ++length;
    WCHAR* buffer = state.GetWindowTitle();
    std::copy(name, name + length, buffer);
    buffer[length] = 0;

    const HWND window = CreateWindowExW(0, className, name, style, x, y, rect.right - rect.left,
                                        rect.bottom - rect.top, nullptr, nullptr, instance, nullptr);
    if (!window)
        return HRESULT_FROM_WIN32(GetLastError());
    // Read back from the real window, since creation may add bits to the style asked for.
    state.SetWindowedStyleAtModeChange(DWORD(GetWindowLongW(window, GWL_STYLE)));
    state.SetWindowCreated(true);
    state.SetHWNDFocus(window);
    state.SetHWNDDeviceFullScreen(window);
    state.SetHWNDDeviceWindowed(window);
    win32::PublishWindow(window, className, name);
    return S_OK;
}
