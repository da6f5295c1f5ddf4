// A 640 x 480 software device with a depth buffer, and helpers to fill textures and read pixels back.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/d3d9/d3d9.h"
#include "tests/support/golden.h"

namespace d3d9test {

class DeviceTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A managed A8R8G8B8 texture holding `texels` (row after row); the caller releases it.
    IDirect3DTexture9* MakeTexture(UINT width, UINT height, const std::vector<uint32_t>& texels);
    void ClearTo(D3DCOLOR colour);
    uint32_t Pixel(int x, int y);
    zxtest::Image Capture(const RECT& area);

    IDirect3D9* d3d_ = nullptr;
    IDirect3DDevice9* device_ = nullptr;
    D3DPRESENT_PARAMETERS params_{};
};

} // namespace d3d9test
