// The eleven callback setters.
#include "platform/dxut/state.h"

namespace {

// Returns a reference into the shared state, so the setters below write the live table and replace
// whatever was registered before.
dxut::Callbacks& Callbacks() {
    return dxut::TheState().callbacks;
}

} // namespace

// DXUTCreateDevice asks this callback before it creates the device. A false answer ends creation
// with E_FAIL, and a null callback skips the question.
void DXUTSetCallbackD3D9DeviceAcceptable(LPDXUTCALLBACKISD3D9DEVICEACCEPTABLE callback, void* userContext) {
    Callbacks().deviceAcceptable = callback;
    Callbacks().deviceAcceptableContext = userContext;
}

// A failure result from this callback makes DXUTCreateDevice release the new device and return
// that result.
void DXUTSetCallbackD3D9DeviceCreated(LPDXUTCALLBACKD3D9DEVICECREATED callback, void* userContext) {
    Callbacks().deviceCreated = callback;
    Callbacks().deviceCreatedContext = userContext;
}

void DXUTSetCallbackD3D9DeviceReset(LPDXUTCALLBACKD3D9DEVICERESET callback, void* userContext) {
    Callbacks().deviceReset = callback;
    Callbacks().deviceResetContext = userContext;
}

void DXUTSetCallbackD3D9FrameRender(LPDXUTCALLBACKD3D9FRAMERENDER callback, void* userContext) {
    Callbacks().frameRender = callback;
    Callbacks().frameRenderContext = userContext;
}

// CallLost skips this callback unless the last reset succeeded, so it pairs with deviceReset.
void DXUTSetCallbackD3D9DeviceLost(LPDXUTCALLBACKD3D9DEVICELOST callback, void* userContext) {
    Callbacks().deviceLost = callback;
    Callbacks().deviceLostContext = userContext;
}

void DXUTSetCallbackD3D9DeviceDestroyed(LPDXUTCALLBACKD3D9DEVICEDESTROYED callback, void* userContext) {
    Callbacks().deviceDestroyed = callback;
    Callbacks().deviceDestroyedContext = userContext;
}

// The callback may edit the settings before the device is created, but the device window is
// overwritten afterwards.
void DXUTSetCallbackDeviceChanging(LPDXUTCALLBACKMODIFYDEVICESETTINGS callback, void* userContext) {
    Callbacks().modifySettings = callback;
    Callbacks().modifySettingsContext = userContext;
}

void DXUTSetCallbackKeyboard(LPDXUTCALLBACKKEYBOARD callback, void* userContext) {
    Callbacks().keyboard = callback;
    Callbacks().keyboardContext = userContext;
}

void DXUTSetCallbackMouse(LPDXUTCALLBACKMOUSE callback, bool includeMouseMove, void* userContext) {
    Callbacks().mouse = callback;
    // Stored on every call, so registering again without the flag turns move reports off.
    Callbacks().mouseMoves = includeMouseMove;
    Callbacks().mouseContext = userContext;
}

void DXUTSetCallbackMsgProc(LPDXUTCALLBACKMSGPROC callback, void* userContext) {
    Callbacks().msgProc = callback;
    Callbacks().msgProcContext = userContext;
}

void DXUTSetCallbackFrameMove(LPDXUTCALLBACKFRAMEMOVE callback, void* userContext) {
    Callbacks().frameMove = callback;
    Callbacks().frameMoveContext = userContext;
}
