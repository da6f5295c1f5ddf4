// The program until the game shell takes over: the framework's window, cleared every frame to the
// frame colour.
#include "platform/dxut/dxut.h"

namespace {

constexpr D3DCOLOR kFrameColour = 0x002D32AA;

void OnFrameRender(IDirect3DDevice9* device, double, float, void*) {
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, kFrameColour, 1.0f, 0);
    if (SUCCEEDED(device->BeginScene()))
        device->EndScene();
}

} // namespace

int main() {
    DXUTSetCallbackD3D9FrameRender(OnFrameRender);
    DXUTInit(true, true, u"dummy -width:640 -height:480");
    DXUTSetHotkeyHandling(true, false, false);
    DXUTSetCursorSettings(true, false);
    if (FAILED(DXUTCreateWindow(u"Zenthorix"))) {
        MessageBoxW(nullptr, u"The window could not be opened: no display is available.", u"Zenthorix",
                    MB_ICONERROR);
        return -1;
    }
    if (FAILED(DXUTCreateDevice(true, 640, 480)))
        return -1;
    DXUTMainLoop();
    return DXUTGetExitCode();
}
