// Everything the framework keeps between calls, in one place.
#pragma once

#include <mutex>

#include "platform/dxut/command_line.h"
#include "platform/dxut/dxut.h"

namespace dxut {

// A forward declaration is enough for the pointer in State. Code that deletes the presenter has to
// include presenter.h, or its destructor would not be known there.
class Presenter;

// Each function pointer travels with the context pointer handed back to it on the call; null means
// no callback is set. The struct holds plain values only, so the window procedure can copy it
// whole for each message.
struct Callbacks {
    LPDXUTCALLBACKISD3D9DEVICEACCEPTABLE deviceAcceptable = nullptr;
    void* deviceAcceptableContext = nullptr;
    LPDXUTCALLBACKD3D9DEVICECREATED deviceCreated = nullptr;
    void* deviceCreatedContext = nullptr;
    LPDXUTCALLBACKD3D9DEVICERESET deviceReset = nullptr;
    void* deviceResetContext = nullptr;
    LPDXUTCALLBACKD3D9FRAMERENDER frameRender = nullptr;
    void* frameRenderContext = nullptr;
    LPDXUTCALLBACKD3D9DEVICELOST deviceLost = nullptr;
    void* deviceLostContext = nullptr;
    LPDXUTCALLBACKD3D9DEVICEDESTROYED deviceDestroyed = nullptr;
    void* deviceDestroyedContext = nullptr;
    LPDXUTCALLBACKMODIFYDEVICESETTINGS modifySettings = nullptr;
    void* modifySettingsContext = nullptr;
    LPDXUTCALLBACKKEYBOARD keyboard = nullptr;
    void* keyboardContext = nullptr;
    LPDXUTCALLBACKMOUSE mouse = nullptr;
    // When false, WM_MOUSEMOVE is not passed to the mouse callback; buttons and the wheel still
    // are.
    bool mouseMoves = false;
    void* mouseContext = nullptr;
    LPDXUTCALLBACKMSGPROC msgProc = nullptr;
    void* msgProcContext = nullptr;
    LPDXUTCALLBACKFRAMEMOVE frameMove = nullptr;
    void* frameMoveContext = nullptr;
};

// The initializers are also the reset values, as ResetState assigns State{}, so a new field needs
// one that suits a fresh start. The struct has no destructor of its own: the raw pointers must be
// released before they are overwritten.
struct State {
    Callbacks callbacks;
    CommandLineOptions options;

    bool initCalled = false;
    bool inited = false;
    bool showMessageBoxOnError = true;
    bool handleAltEnter = true;
    bool handleEscape = true;
    bool handlePause = true;
    bool showCursorWhenFullScreen = false;
    bool clipCursorWhenFullScreen = false;

    HINSTANCE instance = nullptr;
    bool windowCreateCalled = false;
    bool windowCreated = false;
    bool windowCreatedWithDefaultPositions = false;
    DWORD windowedStyle = WS_OVERLAPPEDWINDOW;
    WCHAR windowTitle[DXUT_WINDOW_TITLE_SIZE] = {};
    HWND focusWindow = nullptr;
    HWND deviceWindowFullScreen = nullptr;
    HWND deviceWindowWindowed = nullptr;

    IDirect3D9* d3d = nullptr;
    IDirect3DDevice9* device = nullptr;
    DXUTDeviceSettings settings{};
    bool deviceObjectsCreated = false;
    bool deviceObjectsReset = false;
    // A count, not a flag, so that the end of a nested device callback doesn't clear it for the
    // outer one.
    int insideDeviceCallback = 0;
    bool insideFrameRender = false;
    // Deleted and set to null by the window procedure when the focus window is destroyed.
    Presenter* presenter = nullptr;

    bool active = true;
    bool minimized = false;
    // Set together with minimized, from the display mode at that moment; any other WM_SIZE clears
    // both.
    bool minimizedWhileFullscreen = false;
    int pauseTimeCount = 0;
    int pauseRenderingCount = 0;

    bool insideMainLoop = false;
    bool shutdownRequested = false;
    int exitCode = 0;

    double time = 0.0;
    float elapsedTime = 0.0f;
    int64_t lastFrameCounter = 0;
    long long framesRendered = 0;
};

State& TheState();
std::recursive_mutex& StateMutex();

// Runs a device callback with the inside-device-callback flag set.
template <typename F>
auto InsideDeviceCallback(F&& call) {
    // The destructor takes the count back down after the call's result is made, and also when the
    // call throws, so early exits can't leave the flag set.
    struct Scope {
        Scope() { ++TheState().insideDeviceCallback; }
        ~Scope() { --TheState().insideDeviceCallback; }
    } scope;
    // This form also works for a callback that returns void. The plain auto return type means a
    // result is handed back by value, even if the call gives a reference.
    return call();
}

// Back to the state of a fresh process, keeping the exit code.
void ResetState();

// Device lost and destroyed, the device and window released, then ResetState.
void Cleanup();

} // namespace dxut
