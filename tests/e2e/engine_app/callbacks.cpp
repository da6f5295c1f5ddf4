// The framework's eleven callbacks, each reaching the application given as its context.
#include "tests/e2e/engine_app/engine_test_app.h"

namespace engineapp {

namespace {

// The cast is unchecked: context has to be the CEngineTestApp pointer that RegisterCallbacks
// converted to void*. A pointer to a base class, converted to void* instead, would not be
// guaranteed to come back as the right address.
CEngineTestApp& App(void* context) {
    return *static_cast<CEngineTestApp*>(context);
}

bool IsDeviceAcceptable(D3DCAPS9* caps, D3DFORMAT adapterFormat, D3DFORMAT backBufferFormat, bool windowed,
                        void* context) {
    return App(context).IsDeviceAcceptable(caps, adapterFormat, backBufferFormat, windowed);
}

HRESULT OnCreateDevice(IDirect3DDevice9* device, const D3DSURFACE_DESC* backBuffer, void* context) {
    return App(context).OnCreateDevice(device, backBuffer);
}

// The HRESULT goes back to the framework unchanged, so a failure in the application is reported as
// the callback's own.
HRESULT OnResetDevice(IDirect3DDevice9* device, const D3DSURFACE_DESC* backBuffer, void* context) {
    return App(context).OnResetDevice(device, backBuffer);
}

void OnFrameRender(IDirect3DDevice9* device, double time, float elapsedTime, void* context) {
    App(context).OnFrameRender(device, time, elapsedTime);
}

void OnLostDevice(void* context) {
    App(context).OnLostDevice();
}

void OnDestroyDevice(void* context) {
    App(context).OnDestroyDevice();
}

bool ModifyDeviceSettings(DXUTDeviceSettings* settings, void* context) {
    return App(context).ModifyDeviceSettings(settings);
}

void OnKeyboard(UINT key, bool down, bool altDown, void* context) {
    App(context).OnKeyboard(key, down, altDown);
}

void OnMouse(bool left, bool right, bool middle, bool side1, bool side2, int wheelDelta, int x, int y,
             void* context) {
    App(context).OnMouse(left, right, middle, side1, side2, wheelDelta, x, y);
}

// noFurtherProcessing is an output: the application sets it through this pointer to stop DXUT from
// handling the message itself, and the returned value is then the answer to the message.
LRESULT MsgProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, bool* noFurtherProcessing,
                void* context) {
    return App(context).MsgProc(window, message, wParam, lParam, noFurtherProcessing);
}

void OnFrameMove(double time, float elapsedTime, void* context) {
    App(context).OnFrameMove(time, elapsedTime);
}

} // namespace

// The framework keeps the bare address of app with each callback, so app has to stay alive and in
// place for as long as the framework can call back. Each callback is registered with the same
// context, because App() is what turns it back into the application.
void RegisterCallbacks(CEngineTestApp& app) {
    void* context = &app;
    DXUTSetCallbackD3D9DeviceAcceptable(IsDeviceAcceptable, context);
    DXUTSetCallbackD3D9DeviceCreated(OnCreateDevice, context);
    DXUTSetCallbackD3D9DeviceReset(OnResetDevice, context);
    DXUTSetCallbackD3D9FrameRender(OnFrameRender, context);
    DXUTSetCallbackD3D9DeviceLost(OnLostDevice, context);
    DXUTSetCallbackD3D9DeviceDestroyed(OnDestroyDevice, context);
    DXUTSetCallbackDeviceChanging(ModifyDeviceSettings, context);
    DXUTSetCallbackKeyboard(OnKeyboard, context);
    // The true asks for mouse movement too; without it DXUT reports buttons and the wheel only.
    DXUTSetCallbackMouse(OnMouse, true, context);
    DXUTSetCallbackMsgProc(MsgProc, context);
    DXUTSetCallbackFrameMove(OnFrameMove, context);
}

} // namespace engineapp
