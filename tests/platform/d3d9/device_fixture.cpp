#include "tests/platform/d3d9/device_fixture.h"

#include <cstring>

namespace d3d9test {

void DeviceTest::SetUp() {
    d3d_ = Direct3DCreate9(D3D_SDK_VERSION);
    ASSERT_NE(d3d_, nullptr);
    params_ = {};
    params_.BackBufferWidth = 640;
    params_.BackBufferHeight = 480;
    params_.BackBufferFormat = D3DFMT_A8R8G8B8;
    params_.Windowed = TRUE;
    params_.EnableAutoDepthStencil = TRUE;
    params_.AutoDepthStencilFormat = D3DFMT_D24S8;
    ASSERT_EQ(d3d_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr,
                                 D3DCREATE_SOFTWARE_VERTEXPROCESSING, &params_, &device_),
              D3D_OK);
}

void DeviceTest::TearDown() {
    if (device_) {
        EXPECT_EQ(device_->Release(), 0u);
    }
    if (d3d_)
        d3d_->Release();
}

IDirect3DTexture9* DeviceTest::MakeTexture(UINT width, UINT height, const std::vector<uint32_t>& texels) {
    IDirect3DTexture9* texture = nullptr;
    EXPECT_EQ(
        device_->CreateTexture(width, height, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr),
        D3D_OK);
    D3DLOCKED_RECT locked{};
    EXPECT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
    std::memcpy(locked.pBits, texels.data(), texels.size() * 4);
    texture->UnlockRect(0);
    return texture;
}

void DeviceTest::ClearTo(D3DCOLOR colour) {
    ASSERT_EQ(device_->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, colour, 1.0f, 0), D3D_OK);
}

uint32_t DeviceTest::Pixel(int x, int y) {
    IDirect3DSurface9* surface = nullptr;
    EXPECT_EQ(device_->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &surface), D3D_OK);
    D3DLOCKED_RECT locked{};
    surface->LockRect(&locked, nullptr, D3DLOCK_READONLY);
    const uint32_t value = static_cast<const uint32_t*>(locked.pBits)[size_t(y) * (locked.Pitch / 4) + x];
    surface->UnlockRect();
    surface->Release();
    return value;
}

zxtest::Image DeviceTest::Capture(const RECT& area) {
    zxtest::Image image{area.right - area.left, area.bottom - area.top, {}};
    IDirect3DSurface9* surface = nullptr;
    EXPECT_EQ(device_->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &surface), D3D_OK);
    D3DLOCKED_RECT locked{};
    EXPECT_EQ(surface->LockRect(&locked, &area, D3DLOCK_READONLY), D3D_OK);
    for (int y = 0; y < image.height; ++y) {
        const uint32_t* row = static_cast<const uint32_t*>(locked.pBits) + size_t(y) * (locked.Pitch / 4);
        image.pixels.insert(image.pixels.end(), row, row + image.width);
    }
    surface->UnlockRect();
    surface->Release();
    return image;
}

} // namespace d3d9test
