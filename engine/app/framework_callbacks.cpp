/*
 * Bridges the framework's plain function pointers to virtual calls on one object.
 * RegisterFrameworkCallbacks stores the application's address as the context of each callback;
 * when the framework fires one, the matching function here turns that context back into the object
 * and forwards the call, handing back whatever result it gives. Nothing is kept here between
 * calls, so the application must stay alive until the last callback has run, device destruction
 * included.
 */
#include "engine/app/framework_callbacks.h"

#include "engine/app/game_interface.h"
#include "platform/dxut/dxut.h"

namespace OrvEngine {

namespace {

// A cast from void* adjusts no address, so the context must have been stored as an IGameInterface
// pointer, not as a pointer to a derived class.
IGameInterface& App(void* userContext) {
    return *static_cast<IGameInterface*>(userContext);
}

bool IsDeviceAcceptable(D3DCAPS9* caps, D3DFORMAT adapterFormat, D3DFORMAT backBufferFormat, bool windowed,
                        void* userContext) {
    return App(userContext).IsDeviceAcceptable(caps, adapterFormat, backBufferFormat, windowed);
}

HRESULT OnCreateDevice(IDirect3DDevice9* device, const D3DSURFACE_DESC* backBuffer, void* userContext) {
    return App(userContext).OnCreateDevice(device, backBuffer);
}

HRESULT OnResetDevice(IDirect3DDevice9* device, const D3DSURFACE_DESC* backBuffer, void* userContext) {
    return App(userContext).OnResetDevice(device, backBuffer);
}

void OnFrameRender(IDirect3DDevice9* device, double time, float elapsedTime, void* userContext) {
    App(userContext).OnFrameRender(device, time, elapsedTime);
}

void OnLostDevice(void* userContext) {
    App(userContext).OnLostDevice();
}

void OnDestroyDevice(void* userContext) {
    App(userContext).OnDestroyDevice();
}

// The settings go on as a pointer, so the application can change them in place before it answers.
bool ModifyDeviceSettings(DXUTDeviceSettings* settings, void* userContext) {
    return App(userContext).ModifyDeviceSettings(settings);
}

void OnKeyboard(UINT key, bool keyDown, bool altDown, void* userContext) {
    App(userContext).OnKeyboard(key, keyDown, altDown);
}

void OnMouse(bool left, bool right, bool middle, bool side1, bool side2, int wheelDelta, int x, int y,
             void* userContext) {
    App(userContext).OnMouse(left, right, middle, side1, side2, wheelDelta, x, y);
}

LRESULT MsgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool* noFurtherProcessing,
                void* userContext) {
    return App(userContext).MsgProc(window, message, wParam, lParam, noFurtherProcessing);
}

void OnFrameMove(double time, float elapsedTime, void* userContext) {
    App(userContext).OnFrameMove(time, elapsedTime);
}

} // namespace

void RegisterFrameworkCallbacks(IGameInterface& app) {
    // Converted from IGameInterface&, which gives exactly the pointer type that App casts back to.
    void* context = &app;
    DXUTSetCallbackD3D9DeviceAcceptable(IsDeviceAcceptable, context);
    DXUTSetCallbackD3D9DeviceCreated(OnCreateDevice, context);
    DXUTSetCallbackD3D9DeviceReset(OnResetDevice, context);
    DXUTSetCallbackD3D9FrameRender(OnFrameRender, context);
    DXUTSetCallbackD3D9DeviceLost(OnLostDevice, context);
    DXUTSetCallbackD3D9DeviceDestroyed(OnDestroyDevice, context);
    DXUTSetCallbackDeviceChanging(ModifyDeviceSettings, context);
    DXUTSetCallbackKeyboard(OnKeyboard, context);
    // The true asks for mouse moves as well as buttons and wheel, so the position is reported
    // between clicks too.
    DXUTSetCallbackMouse(OnMouse, true, context);
    DXUTSetCallbackMsgProc(MsgProc, context);
    DXUTSetCallbackFrameMove(OnFrameMove, context);
}

} // namespace OrvEngine
