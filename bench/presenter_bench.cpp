// The presenter's own share of a frame that changed everywhere: the back buffer into the window
// surface, as a plain copy in the window and scaled into the letterbox of a full screen, on SDL's
// offscreen driver (what the X server then does with the pixels is its own cost). A frame that changed
// in parts costs its parts.
#include <SDL.h>

#include <cstdlib>

#include <benchmark/benchmark.h>

#include "platform/dxut/dxut.h"
#include "platform/dxut/presenter.h"
#include "platform/dxut/state.h"
#include "platform/win32/window_internal.h"

namespace {

bool Framework() {
    static const bool made = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        return SUCCEEDED(DXUTInit(false, false, u"x -forcevsync:0")) &&
               SUCCEEDED(DXUTCreateWindow(u"bench")) && SUCCEEDED(DXUTCreateDevice(true, 640, 480));
    }();
    return made;
}

void Present(benchmark::State& state, int width, int height) {
    if (!Framework()) {
        state.SkipWithError("no framework");
        return;
    }
    SDL_Window* window = win32::SdlWindowOf(DXUTGetHWND());
    SDL_SetWindowSize(window, width, height);
    IDirect3DDevice9* device = DXUTGetD3D9Device();
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF2D32AA, 1.0f, 0);
    IDirect3DSurface9* backBuffer = nullptr;
    device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer);
    for (auto _ : state) {
        // Written whole, the frame has changed everywhere: all of it is shown again.
        D3DLOCKED_RECT locked{};
        if (SUCCEEDED(backBuffer->LockRect(&locked, nullptr, 0)))
            backBuffer->UnlockRect();
        dxut::TheState().presenter->Show(device);
    }
    backBuffer->Release();
    state.SetBytesProcessed(int64_t(state.iterations()) * width * height * 4);
}

void BM_PresentWindowed(benchmark::State& state) {
    Present(state, 640, 480);
}
BENCHMARK(BM_PresentWindowed)->Unit(benchmark::kMicrosecond);

// The full screens of common desktops: 4:3 without bars, 16:9 with them.
void BM_PresentLetterboxed(benchmark::State& state) {
    Present(state, int(state.range(0)), int(state.range(1)));
}
BENCHMARK(BM_PresentLetterboxed)
    ->Args({1024, 768})
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMicrosecond);

} // namespace
