// The device's life: creation with its callbacks, the full-screen toggle (lost, Reset, reset) and
// the final release.
#include "platform/dxut/presenter.h"
#include "platform/dxut/state.h"

namespace {

constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;

void ErrorBox(const char16_t* text) {
    if (dxut::TheState().showMessageBoxOnError)
        MessageBoxW(DXUTGetHWND(), text, u"Direct3D framework", MB_OK | MB_ICONERROR);
}

// GetBackBuffer adds a reference, which is released here. If it fails, the description stays all
// zero.
D3DSURFACE_DESC BackBufferDesc(IDirect3DDevice9* device) {
    D3DSURFACE_DESC desc{};
    IDirect3DSurface9* surface = nullptr;
    if (SUCCEEDED(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &surface)) && surface) {
        surface->GetDesc(&desc);
        surface->Release();
    }
    return desc;
}

// A missing callback counts as success. The flag set here is what lets CallLost run later, so a
// failed reset is never followed by a lost callback.
HRESULT CallReset() {
    dxut::State& s = dxut::TheState();
    const dxut::Callbacks& c = s.callbacks;
    const D3DSURFACE_DESC desc = BackBufferDesc(s.device);
    const HRESULT hr =
        c.deviceReset
            ? dxut::InsideDeviceCallback([&] { return c.deviceReset(s.device, &desc, c.deviceResetContext); })
            : S_OK;
    s.deviceObjectsReset = SUCCEEDED(hr);
    return hr;
}

void CallLost() {
    dxut::State& s = dxut::TheState();
    if (!s.deviceObjectsReset)
        return;
    // Cleared before the callback runs, so a nested call cannot report the same loss twice.
    s.deviceObjectsReset = false;
    if (s.callbacks.deviceLost)
        dxut::InsideDeviceCallback([&] { s.callbacks.deviceLost(s.callbacks.deviceLostContext); });
}

void CallDestroyed() {
    dxut::State& s = dxut::TheState();
    if (!s.deviceObjectsCreated)
        return;
    s.deviceObjectsCreated = false;
    if (s.callbacks.deviceDestroyed)
        dxut::InsideDeviceCallback([&] { s.callbacks.deviceDestroyed(s.callbacks.deviceDestroyedContext); });
}

// Undoes creation from whatever stage it reached: the two flags decide which callbacks are due,
// lost comes before destroyed, and the device is released last because the program may still need
// it to free its objects.
void ReleaseDevice() {
    dxut::State& s = dxut::TheState();
    CallLost();
    CallDestroyed();
    if (s.device)
        s.device->Release();
    s.device = nullptr;
}

// Sizes are chosen in the order command line, suggestion, default: with no -width, a suggestion of
// 800 gives 800 and a suggestion of 0 gives 640. Windowed mode and vsync also yield to the command
// line.
DXUTDeviceSettings DefaultSettings(bool windowed, int width, int height) {
    const dxut::State& s = dxut::TheState();
    DXUTDeviceSettings settings{};
    DXUTD3D9DeviceSettings& d = settings.d3d9;
    d.AdapterOrdinal = D3DADAPTER_DEFAULT;
    d.DeviceType = D3DDEVTYPE_HAL;
    d.AdapterFormat = D3DFMT_X8R8G8B8;
    d.BehaviorFlags = D3DCREATE_SOFTWARE_VERTEXPROCESSING;
    d.pp.BackBufferWidth = UINT(s.options.width ? s.options.width : width > 0 ? width : kDefaultWidth);
    d.pp.BackBufferHeight = UINT(s.options.height ? s.options.height : height > 0 ? height : kDefaultHeight);
    d.pp.BackBufferFormat = D3DFMT_A8R8G8B8;
    d.pp.BackBufferCount = 1;
    d.pp.MultiSampleType = D3DMULTISAMPLE_NONE;
    d.pp.SwapEffect = D3DSWAPEFFECT_DISCARD;
    d.pp.hDeviceWindow = s.focusWindow;
    d.pp.Windowed = s.options.windowed.value_or(windowed) ? TRUE : FALSE;
    d.pp.EnableAutoDepthStencil = TRUE;
    d.pp.AutoDepthStencilFormat = D3DFMT_D24S8;
    d.pp.PresentationInterval =
        s.options.vsync.value_or(true) ? D3DPRESENT_INTERVAL_ONE : D3DPRESENT_INTERVAL_IMMEDIATE;
    return settings;
}

} // namespace

IDirect3D9* DXUTDelayLoadD3D9() {
    dxut::State& s = dxut::TheState();
    // A failed creation leaves the pointer null, so the next call tries again.
    if (!s.d3d)
        s.d3d = Direct3DCreate9(D3D_SDK_VERSION);
    return s.d3d;
}

IDirect3D9* DXUTGetD3D9Object() {
    return dxut::TheState().d3d;
}

IDirect3DDevice9* DXUTGetD3D9Device() {
    return dxut::TheState().device;
}

bool DXUTIsWindowed() {
    const dxut::State& s = dxut::TheState();
    // Without a device the answer is windowed, whatever the stored settings say.
    return s.settings.d3d9.pp.Windowed != FALSE || !s.device;
}

// Creates what is still lacking (framework, window, Direct3D object), lets the program veto or
// edit the settings, then creates the device and presenter. Once the device is stored, each
// failure goes through ReleaseDevice, so a later call is not turned away by a leftover device.
HRESULT DXUTCreateDevice(bool windowed, int suggestedWidth, int suggestedHeight) {
    dxut::State& s = dxut::TheState();
    if (s.insideDeviceCallback || s.device)
        return E_FAIL;
    if (!s.inited) {
        const HRESULT hr = s.initCalled ? E_FAIL : DXUTInit();
        if (FAILED(hr))
            return hr;
    }
    if (!s.focusWindow) {
        const HRESULT hr = DXUTCreateWindow();
        if (FAILED(hr)) {
            ErrorBox(u"The window could not be created.");
            return hr;
        }
    }
    IDirect3D9* d3d = DXUTDelayLoadD3D9();
    if (!d3d) {
        ErrorBox(u"Direct3D could not be started.");
        return E_FAIL;
    }

    DXUTDeviceSettings settings = DefaultSettings(windowed, suggestedWidth, suggestedHeight);
    const dxut::Callbacks& c = s.callbacks;
    D3DCAPS9 caps{};
    d3d->GetDeviceCaps(settings.d3d9.AdapterOrdinal, settings.d3d9.DeviceType, &caps);
    if (c.deviceAcceptable && !dxut::InsideDeviceCallback([&] {
            return c.deviceAcceptable(&caps, settings.d3d9.AdapterFormat, settings.d3d9.pp.BackBufferFormat,
                                      settings.d3d9.pp.Windowed != FALSE, c.deviceAcceptableContext);
        })) {
        ErrorBox(u"No display mode fits what the program needs.");
        return E_FAIL;
    }
    // A refusal here returns E_FAIL without an error box, unlike a refusal by deviceAcceptable.
    if (c.modifySettings &&
        !dxut::InsideDeviceCallback([&] { return c.modifySettings(&settings, c.modifySettingsContext); }))
        return E_FAIL;

    // Set again because the callback above was free to change it.
    settings.d3d9.pp.hDeviceWindow = s.focusWindow;
    IDirect3DDevice9* device = nullptr;
    HRESULT hr = d3d->CreateDevice(settings.d3d9.AdapterOrdinal, settings.d3d9.DeviceType, s.focusWindow,
                                   settings.d3d9.BehaviorFlags, &settings.d3d9.pp, &device);
    if (FAILED(hr) || !device) {
        ErrorBox(u"The Direct3D device could not be created.");
        return FAILED(hr) ? hr : E_FAIL;
    }
    // Stored before the created callback, so that DXUTGetD3D9Device works inside it and
    // ReleaseDevice can find the device if it fails. The settings are copied after CreateDevice,
    // which may fill in presentation parameters.
    s.device = device;
    s.settings = settings;

    const D3DSURFACE_DESC desc = BackBufferDesc(device);
    hr = c.deviceCreated ? dxut::InsideDeviceCallback(
                               [&] { return c.deviceCreated(device, &desc, c.deviceCreatedContext); })
                         : S_OK;
    // deviceObjectsCreated is not set yet, so this release does not call the destroyed callback
    // for a creation that failed.
    if (FAILED(hr)) {
        ReleaseDevice();
        return hr;
    }
    // Must precede CallReset: if the reset fails, ReleaseDevice then calls destroyed but not lost.
    s.deviceObjectsCreated = true;
    hr = CallReset();
    if (FAILED(hr)) {
        ReleaseDevice();
        return hr;
    }

    // An earlier presenter goes first: the device it lent the window's pixels to takes them back
    // before a new look at the window's surface can free them.
    delete s.presenter;
    // Keeps the state from holding a deleted pointer if the new presenter cannot be created.
    s.presenter = nullptr;
    auto presenter = dxut::Presenter::Create(s.focusWindow);
    if (!presenter) {
        ReleaseDevice();
        ErrorBox(u"The window cannot show pictures.");
        return E_FAIL;
    }
    // The state now owns the presenter through a raw pointer; Cleanup or the next device creation
    // deletes it.
    s.presenter = presenter.release();
    // The window appears with its first frame (see Presenter::Show).
    if (!settings.d3d9.pp.Windowed && !s.presenter->SetFullScreen(true, 0, 0))
        s.settings.d3d9.pp.Windowed = TRUE;
    // A refused switch to full screen is not an error: the stored settings return to windowed and
    // creation still succeeds.
    return S_OK;
}

HRESULT DXUTToggleFullScreen() {
    dxut::State& s = dxut::TheState();
    if (!s.device || s.insideDeviceCallback)
        return E_FAIL;
    // The program has to let go of its default-pool resources first, as Direct3D 9 fails a Reset
    // while they exist.
    CallLost();
    // A reference into the stored settings, so flipping Windowed changes what DXUTIsWindowed
    // reports, and the second flip below restores it.
    D3DPRESENT_PARAMETERS& pp = s.settings.d3d9.pp;
    pp.Windowed = pp.Windowed ? FALSE : TRUE;
    RECT client{0, 0, kDefaultWidth, kDefaultHeight};
    GetClientRect(s.focusWindow, &client);
    if (s.presenter && !s.presenter->SetFullScreen(!pp.Windowed, client.right, client.bottom))
        pp.Windowed = pp.Windowed ? FALSE : TRUE; // nobody carries the change out: reset in the old mode
    if (pp.Windowed)
        s.minimizedWhileFullscreen = false;
    HRESULT hr = s.device->Reset(&pp);
    // Done whether or not Reset succeeded, before the failure path below can shut the framework
    // down.
    if (s.presenter)
        s.presenter->DropPicture();
    if (FAILED(hr)) {
        DXUTShutdown(1);
        return hr;
    }
    // A failing reset callback is only reported to the caller; unlike a failed Reset, it does not
    // shut the framework down.
    return CallReset();
}

namespace dxut {

// The end of the framework's work: device callbacks, the device, the window, then a fresh state.
void Cleanup() {
    // The order matters: device callbacks run while the window still exists, the presenter
    // outlives the device, and the state is reset last because every step before it reads its
    // pointers.
    State& s = TheState();
    ReleaseDevice();
    if (s.focusWindow && IsWindow(s.focusWindow))
        DestroyWindow(s.focusWindow);
    // No loop runs to read the quit message the window's end posted.
    MSG quit;
    // WM_QUIT at both ends of the filter leaves other messages in the queue.
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);
    delete s.presenter;
    s.presenter = nullptr;
    if (s.d3d)
        s.d3d->Release();
    // Cleared after the release, so a later DXUTDelayLoadD3D9 creates a new object.
    s.d3d = nullptr;
    ResetState();
}

} // namespace dxut
