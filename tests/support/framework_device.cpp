/*
 * Starts the framework's window and device on the first request and keeps the result for later
 * ones. That request also sets a flag, which a global test environment reads after the last test
 * so that shutdown runs only if a start was attempted. Back-buffer pixels are copied out into an
 * Image, the type that the golden check compares.
 */
#include "tests/support/framework_device.h"

#include <cstring>

#include "platform/d3d9/d3d9.h"
#include "platform/dxut/dxut.h"

namespace zxtest {

namespace {

bool g_started = false;

class FrameworkEnvironment : public testing::Environment {
public:
    void TearDown() override {
        if (g_started)
            DXUTShutdown();
    }
};

[[maybe_unused]] testing::Environment* const g_environment =
    testing::AddGlobalTestEnvironment(new FrameworkEnvironment);

} // namespace

IDirect3DDevice9* FrameworkDevice() {
    static IDirect3DDevice9* device = [] {
        // Set before the calls that can fail, so a partial start is still shut down. A null result
        // stays in the static and is not retried.
        g_started = true;
        if (FAILED(DXUTInit(false, false)) || FAILED(DXUTCreateWindow(u"test")) ||
            FAILED(DXUTCreateDevice(true, 640, 480)))
            return static_cast<IDirect3DDevice9*>(nullptr);
        return DXUTGetD3D9Device();
    }();
    return device;
}

Image ReadBackBuffer(IDirect3DDevice9* device) {
    Image image;
    IDirect3DSurface9* surface = nullptr;
    if (!device || FAILED(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &surface)) || !surface)
        return image;
    D3DSURFACE_DESC desc{};
    D3DLOCKED_RECT locked{};
    surface->GetDesc(&desc);
    if (SUCCEEDED(surface->LockRect(&locked, nullptr, 0))) {
        image.width = int(desc.Width);
        image.height = int(desc.Height);
        image.pixels.resize(size_t(desc.Width) * desc.Height);
        // Copied row by row because Pitch can be larger than Width * 4.
        for (UINT y = 0; y < desc.Height; ++y)
            std::memcpy(&image.pixels[size_t(y) * desc.Width],
                        static_cast<const char*>(locked.pBits) + size_t(y) * size_t(locked.Pitch),
                        size_t(desc.Width) * 4);
        surface->UnlockRect();
    }
    surface->Release();
    return image;
}

} // namespace zxtest
