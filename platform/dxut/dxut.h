// The application framework over SDL2: one window, the software Direct3D 9 device, the eleven
// callbacks, command-line options, the main loop paced at 60 Hz and desktop full screen (the 640 x 480
// back buffer scaled and letterboxed; the game keeps seeing a 640 x 480 client area and layout pixels).
#pragma once

#include "platform/d3d9/d3d9.h"
#include "platform/win32/win32.h"

struct DXUTD3D9DeviceSettings {
    UINT AdapterOrdinal;
    D3DDEVTYPE DeviceType;
    D3DFORMAT AdapterFormat;
    DWORD BehaviorFlags;
    D3DPRESENT_PARAMETERS pp;
};

struct DXUTDeviceSettings {
    DXUTD3D9DeviceSettings d3d9;
};

// ---- Callbacks; each gets the user context given with it ----
using LPDXUTCALLBACKISD3D9DEVICEACCEPTABLE = bool (*)(D3DCAPS9* caps, D3DFORMAT adapterFormat,
                                                      D3DFORMAT backBufferFormat, bool windowed,
                                                      void* userContext);
using LPDXUTCALLBACKD3D9DEVICECREATED = HRESULT (*)(IDirect3DDevice9* device,
                                                    const D3DSURFACE_DESC* backBuffer, void* userContext);
using LPDXUTCALLBACKD3D9DEVICERESET = HRESULT (*)(IDirect3DDevice9* device, const D3DSURFACE_DESC* backBuffer,
                                                  void* userContext);
using LPDXUTCALLBACKD3D9FRAMERENDER = void (*)(IDirect3DDevice9* device, double time, float elapsedTime,
                                               void* userContext);
using LPDXUTCALLBACKD3D9DEVICELOST = void (*)(void* userContext);
using LPDXUTCALLBACKD3D9DEVICEDESTROYED = void (*)(void* userContext);
using LPDXUTCALLBACKMODIFYDEVICESETTINGS = bool (*)(DXUTDeviceSettings* settings, void* userContext);
// key: virtual-key code; VK_SHIFT, VK_CONTROL and VK_MENU for either side, as in WM_KEYDOWN.
using LPDXUTCALLBACKKEYBOARD = void (*)(UINT key, bool keyDown, bool altDown, void* userContext);
// x, y: client pixels of the 640 x 480 layout, always inside the client area.
using LPDXUTCALLBACKMOUSE = void (*)(bool left, bool right, bool middle, bool side1, bool side2,
                                     int wheelDelta, int x, int y, void* userContext);
using LPDXUTCALLBACKMSGPROC = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                          bool* noFurtherProcessing, void* userContext);
using LPDXUTCALLBACKFRAMEMOVE = void (*)(double time, float elapsedTime, void* userContext);

void DXUTSetCallbackD3D9DeviceAcceptable(LPDXUTCALLBACKISD3D9DEVICEACCEPTABLE callback,
                                         void* userContext = nullptr);
void DXUTSetCallbackD3D9DeviceCreated(LPDXUTCALLBACKD3D9DEVICECREATED callback, void* userContext = nullptr);
void DXUTSetCallbackD3D9DeviceReset(LPDXUTCALLBACKD3D9DEVICERESET callback, void* userContext = nullptr);
void DXUTSetCallbackD3D9FrameRender(LPDXUTCALLBACKD3D9FRAMERENDER callback, void* userContext = nullptr);
void DXUTSetCallbackD3D9DeviceLost(LPDXUTCALLBACKD3D9DEVICELOST callback, void* userContext = nullptr);
void DXUTSetCallbackD3D9DeviceDestroyed(LPDXUTCALLBACKD3D9DEVICEDESTROYED callback,
                                        void* userContext = nullptr);
void DXUTSetCallbackDeviceChanging(LPDXUTCALLBACKMODIFYDEVICESETTINGS callback, void* userContext = nullptr);
void DXUTSetCallbackKeyboard(LPDXUTCALLBACKKEYBOARD callback, void* userContext = nullptr);
// Without includeMouseMove only button and wheel changes are reported.
void DXUTSetCallbackMouse(LPDXUTCALLBACKMOUSE callback, bool includeMouseMove = false,
                          void* userContext = nullptr);
void DXUTSetCallbackMsgProc(LPDXUTCALLBACKMSGPROC callback, void* userContext = nullptr);
void DXUTSetCallbackFrameMove(LPDXUTCALLBACKFRAMEMOVE callback, void* userContext = nullptr);

// ---- Set-up ----
// Reads the process's command line, then extraCommandLine; in both the first word is the program's
// name and options start with '-' or '/': -windowed, -fullscreen, -width:N, -height:N, -startx:N,
// -starty:N, -forcevsync:0|1, -constantframetime:S, -quitafterframe:N, -noerrormsgboxes, and the
// adapter and device choices -adapter:N, -forceapi:N, -forcehal, -forceref (one adapter and one device
// type exist here, so those choose nothing). Later options win; unknown or out-of-range ones are ignored.
// DXUTState's accessors always take the framework's lock and everything else belongs to the window
// thread, so threadSafe changes nothing.
HRESULT DXUTInit(bool parseCommandLine = true, bool showMsgBoxOnError = true,
                 const WCHAR* extraCommandLine = nullptr, bool threadSafe = false);
void DXUTSetHotkeyHandling(bool altEnterToggleFullScreen = true, bool escapeToQuit = true,
                           bool pauseToToggleTimePause = true);
// The system arrow is always shown and never confined; the settings are kept for the queries.
void DXUTSetCursorSettings(bool showCursorWhenFullScreen = false, bool clipCursorWhenFullScreen = false);

// Registers the class "Direct3DWindowClass" with DXUTStaticWndProc and creates the window: client
// 640 x 480 (or -width/-height) at (x, y) (or -startx/-starty), with the windowed style. A second call
// returns S_OK and creates nothing.
HRESULT DXUTCreateWindow(const WCHAR* title = u"Direct3D Window", HINSTANCE instance = nullptr,
                         HICON icon = nullptr, HMENU menu = nullptr, int x = CW_USEDEFAULT,
                         int y = CW_USEDEFAULT);
// The framework's window procedure: a window registered with it is the framework's window.
LRESULT DXUTStaticWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Creates the software device (width/height 0 = 640 x 480; -width/-height and -windowed/-fullscreen
// take precedence), calling device acceptable, modify settings, created and reset in that order,
// then shows the window.
HRESULT DXUTCreateDevice(bool windowed = true, int suggestedWidth = 0, int suggestedHeight = 0);

// ---- Running ----
// Until the window is destroyed: window messages, then one whole frame whenever none is waiting.
// Returns S_OK, or E_FAIL when there is no window or device.
HRESULT DXUTMainLoop();
// One whole frame now: frame move, frame render, present (paced to the next 1/60 s).
void DXUTRender3DEnvironment();
// Device lost, switch between windowed and desktop full screen, Reset, device reset.
HRESULT DXUTToggleFullScreen();
void DXUTPause(bool pauseTime, bool pauseRendering);
// Inside the main loop (a frame, a message handler): the window closes and the loop returns when the
// current message or frame is done; the device lives on until DXUTShutdown is called again or the
// process exits. Outside the loop: device lost and destroyed, the device released, the window closed.
void DXUTShutdown(int exitCode = 0);
int DXUTGetExitCode();

// ---- Queries ----
HWND DXUTGetHWND();
IDirect3DDevice9* DXUTGetD3D9Device();
IDirect3D9* DXUTDelayLoadD3D9(); // creates the Direct3D object on first use; null when that fails
IDirect3D9* DXUTGetD3D9Object();
bool DXUTIsActive(); // the window has keyboard focus
bool DXUTIsWindowed();
bool DXUTIsRenderingPaused();
bool DXUTIsTimePaused();
double DXUTGetTime();
float DXUTGetElapsedTime();

// ---- The framework's state, for programs that add their own window creation or queries ----
class DXUTState {
public:
    HINSTANCE GetHInstance() const;
    void SetHInstance(HINSTANCE instance);
    bool GetDXUTInited() const;
    bool GetDXUTInitCalled() const;
    bool GetInsideDeviceCallback() const;
    bool GetWindowCreateCalled() const;
    void SetWindowCreateCalled(bool called);
    bool GetWindowCreated() const;
    void SetWindowCreated(bool created);
    bool GetWindowCreatedWithDefaultPositions() const;
    void SetWindowCreatedWithDefaultPositions(bool defaults);
    int GetOverrideStartX() const; // -1 when not given
    int GetOverrideStartY() const;
    int GetOverrideWidth() const; // 0 when not given
    int GetOverrideHeight() const;
    DWORD GetWindowedStyleAtModeChange() const;
    void SetWindowedStyleAtModeChange(DWORD style);
    WCHAR* GetWindowTitle(); // 256 characters, terminated
    HWND GetHWNDFocus() const;
    void SetHWNDFocus(HWND window);
    HWND GetHWNDDeviceFullScreen() const;
    void SetHWNDDeviceFullScreen(HWND window);
    HWND GetHWNDDeviceWindowed() const;
    void SetHWNDDeviceWindowed(HWND window);
    bool GetMinimized() const;
    bool GetMinimizedWhileFullscreen() const;
    bool GetActive() const;
    bool GetHandleAltEnter() const;
    bool GetHandleEscape() const;
    bool GetHandlePause() const;
    bool GetShowCursorWhenFullScreen() const;
    bool GetClipCursorWhenFullScreen() const;
};

DXUTState& GetDXUTState();

// Holds the framework's lock for its lifetime, as its own code does while it is thread-safe.
class DXUTLock {
public:
    DXUTLock();
    ~DXUTLock();
    DXUTLock(const DXUTLock&) = delete;
    DXUTLock& operator=(const DXUTLock&) = delete;
};

inline constexpr int DXUT_WINDOW_TITLE_SIZE = 256;
