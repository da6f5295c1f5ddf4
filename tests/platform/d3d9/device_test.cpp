// Creation, resources, states and return codes of the device.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/d3d9/device_state.h"
#include "platform/d3d9/names.h"
#include "tests/platform/d3d9/device_fixture.h"

namespace d3d9test {
namespace {

#define EXPECT_HR(expected, actual) EXPECT_EQ(d3d9::HresultName(actual), d3d9::HresultName(expected))

using DeviceCreation = DeviceTest;

TEST_F(DeviceCreation, AcceptsBlendableBackBufferFormatsOnly) {
    EXPECT_HR(D3D_OK, d3d_->CheckDeviceFormat(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8,
                                              D3DUSAGE_QUERY_POSTPIXELSHADER_BLENDING, D3DRTYPE_TEXTURE,
                                              D3DFMT_A8R8G8B8));
    EXPECT_HR(D3DERR_NOTAVAILABLE,
              d3d_->CheckDeviceFormat(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8,
                                      D3DUSAGE_QUERY_POSTPIXELSHADER_BLENDING, D3DRTYPE_TEXTURE, D3DFMT_D16));
    EXPECT_HR(D3DERR_INVALIDCALL, d3d_->CheckDeviceFormat(1, D3DDEVTYPE_HAL, D3DFMT_X8R8G8B8, 0,
                                                          D3DRTYPE_TEXTURE, D3DFMT_A8R8G8B8));
    D3DCAPS9 caps{};
    EXPECT_HR(D3D_OK, device_->GetDeviceCaps(&caps));
    EXPECT_EQ(caps.MaxTextureWidth, 4096u);
    EXPECT_EQ(Direct3DCreate9(D3D_SDK_VERSION + 1), nullptr);
}

TEST_F(DeviceCreation, RefusesAbsurdBackBuffersCleanly) {
    D3DPRESENT_PARAMETERS params{};
    params.BackBufferWidth = 1u << 30;
    params.BackBufferHeight = 1u << 30;
    params.BackBufferFormat = D3DFMT_A8R8G8B8;
    IDirect3DDevice9* device = reinterpret_cast<IDirect3DDevice9*>(1);
    EXPECT_HR(D3DERR_INVALIDCALL,
              d3d_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr, 0, &params, &device));
    EXPECT_EQ(device, nullptr);
    params.BackBufferWidth = 0; // zero sizes take 640 x 480
    params.BackBufferHeight = 0;
    EXPECT_HR(D3D_OK, d3d_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr, 0, &params, &device));
    EXPECT_EQ(params.BackBufferWidth, 640u);
    EXPECT_EQ(params.BackBufferHeight, 480u);
    device->Release();
}

TEST_F(DeviceTest, StartsWithTheDefaultStates) {
    const d3d9::DeviceState defaults = d3d9::DefaultState(640, 480, true);
    const std::pair<D3DRENDERSTATETYPE, DWORD> render[] = {{D3DRS_ZENABLE, defaults.render.zEnable},
                                                           {D3DRS_ZWRITEENABLE, TRUE},
                                                           {D3DRS_ZFUNC, D3DCMP_LESSEQUAL},
                                                           {D3DRS_ALPHATESTENABLE, FALSE},
                                                           {D3DRS_ALPHAREF, 0},
                                                           {D3DRS_ALPHAFUNC, D3DCMP_ALWAYS},
                                                           {D3DRS_ALPHABLENDENABLE, FALSE},
                                                           {D3DRS_SRCBLEND, D3DBLEND_ONE},
                                                           {D3DRS_DESTBLEND, D3DBLEND_ZERO},
                                                           {D3DRS_CULLMODE, D3DCULL_CCW},
                                                           {D3DRS_LIGHTING, TRUE},
                                                           {D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_COLOR1},
                                                           {D3DRS_SCISSORTESTENABLE, FALSE}};
    for (const auto& [state, expected] : render) {
        DWORD value = 12345;
        EXPECT_HR(D3D_OK, device_->GetRenderState(state, &value));
        EXPECT_EQ(value, expected) << d3d9::RenderStateName(state);
    }
    EXPECT_EQ(defaults.render.zEnable, DWORD(D3DZB_TRUE));
    DWORD value = 0;
    device_->GetSamplerState(0, D3DSAMP_ADDRESSU, &value);
    EXPECT_EQ(value, DWORD(D3DTADDRESS_WRAP));
    device_->GetTextureStageState(0, D3DTSS_ALPHAOP, &value);
    EXPECT_EQ(value, DWORD(D3DTOP_SELECTARG1));
    device_->GetTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS, &value);
    EXPECT_EQ(value, DWORD(D3DTTFF_DISABLE));
    RECT scissor{};
    device_->GetScissorRect(&scissor);
    EXPECT_EQ(scissor.right, 640);
    EXPECT_EQ(scissor.bottom, 480);
    D3DVIEWPORT9 viewport{};
    device_->GetViewport(&viewport);
    EXPECT_EQ(viewport.Width, 640u);
    EXPECT_EQ(viewport.MaxZ, 1.0f);
    D3DMATRIX view{};
    device_->GetTransform(D3DTS_VIEW, &view);
    EXPECT_EQ(std::memcmp(&view, &d3d9::kIdentity, sizeof view), 0);
}

TEST_F(DeviceTest, StatesAreStickyAndRefuseUnsupportedValues) {
    EXPECT_HR(D3D_OK, device_->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE));
    EXPECT_HR(D3DERR_INVALIDCALL, device_->SetRenderState(D3DRS_CULLMODE, 77));
    EXPECT_HR(D3DERR_INVALIDCALL, device_->SetRenderState(D3DRENDERSTATETYPE(9999), 0));
    EXPECT_HR(D3DERR_INVALIDCALL, device_->SetSamplerState(1, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR));
    EXPECT_HR(D3DERR_INVALIDCALL, device_->SetTextureStageState(0, D3DTSS_COLOROP, 99));
    DWORD value = 0;
    device_->GetRenderState(D3DRS_CULLMODE, &value);
    EXPECT_EQ(value, DWORD(D3DCULL_NONE));

    // Reset brings every state back to its default but keeps textures.
    IDirect3DTexture9* texture = MakeTexture(3, 2, {1, 2, 3, 4, 5, 6});
    EXPECT_HR(D3D_OK, device_->Reset(&params_));
    device_->GetRenderState(D3DRS_CULLMODE, &value);
    EXPECT_EQ(value, DWORD(D3DCULL_CCW));
    D3DLOCKED_RECT locked{};
    EXPECT_HR(D3D_OK, texture->LockRect(0, &locked, nullptr, 0));
    EXPECT_EQ(static_cast<uint32_t*>(locked.pBits)[5], 6u);
    texture->UnlockRect(0);
    texture->Release();
}

TEST_F(DeviceTest, TexturesHaveExactSizeAndPitchOfWidthTimesFour) {
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(device_->CreateTexture(765, 302, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr),
              D3D_OK);
    D3DSURFACE_DESC desc{};
    EXPECT_HR(D3D_OK, texture->GetLevelDesc(0, &desc));
    EXPECT_EQ(desc.Width, 765u);
    EXPECT_EQ(desc.Height, 302u);
    EXPECT_EQ(d3d9::FormatName(desc.Format), "D3DFMT_A8R8G8B8");
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
    EXPECT_EQ(locked.Pitch, 765 * 4);
    static_cast<uint32_t*>(locked.pBits)[765 * 302 - 1] = 0x12345678;         // the last texel is addressable
    EXPECT_HR(D3DERR_INVALIDCALL, texture->LockRect(0, &locked, nullptr, 0)); // already locked
    EXPECT_EQ(locked.pBits, nullptr);
    EXPECT_HR(D3D_OK, texture->UnlockRect(0));
    EXPECT_HR(D3DERR_INVALIDCALL, texture->UnlockRect(0));
    const RECT part = {10, 2, 20, 4};
    ASSERT_EQ(texture->LockRect(0, &locked, &part, 0), D3D_OK);
    EXPECT_EQ(locked.Pitch, 765 * 4);
    texture->UnlockRect(0);
    texture->Release();
}

TEST_F(DeviceTest, AbsurdResourceRequestsFailCleanly) {
    IDirect3DTexture9* texture = nullptr;
    struct {
        UINT width, height, levels;
        D3DFORMAT format;
    } refused[] = {{100000, 1, 1, D3DFMT_A8R8G8B8},
                   {0, 10, 1, D3DFMT_A8R8G8B8},
                   {4097, 4096, 1, D3DFMT_A8R8G8B8},
                   {16, 16, 5, D3DFMT_A8R8G8B8},
                   {16, 16, 1, D3DFMT_D16}};
    for (const auto& r : refused) {
        EXPECT_HR(D3DERR_INVALIDCALL, device_->CreateTexture(r.width, r.height, r.levels, 0, r.format,
                                                             D3DPOOL_MANAGED, &texture, nullptr));
        EXPECT_EQ(texture, nullptr);
    }
    IDirect3DVertexBuffer9* buffer = nullptr;
    EXPECT_HR(D3DERR_INVALIDCALL,
              device_->CreateVertexBuffer(0, 0, 0x142, D3DPOOL_MANAGED, &buffer, nullptr));
    EXPECT_HR(D3DERR_INVALIDCALL,
              device_->CreateVertexBuffer(~0u, 0, 0x142, D3DPOOL_MANAGED, &buffer, nullptr));
    EXPECT_EQ(buffer, nullptr);
}

TEST_F(DeviceTest, VertexBufferLocksOnlyItsOwnBytes) {
    IDirect3DVertexBuffer9* buffer = nullptr;
    ASSERT_EQ(device_->CreateVertexBuffer(96, 0, 0x142, D3DPOOL_MANAGED, &buffer, nullptr), D3D_OK);
    void* data = nullptr;
    EXPECT_HR(D3DERR_INVALIDCALL, buffer->Lock(0, 97, &data, 0));
    EXPECT_EQ(data, nullptr);
    EXPECT_HR(D3DERR_INVALIDCALL, buffer->Lock(96, 0, &data, 0));
    EXPECT_HR(D3D_OK, buffer->Lock(0, 96, &data, 0));
    EXPECT_NE(data, nullptr);
    EXPECT_HR(D3DERR_INVALIDCALL, buffer->Lock(0, 96, &data, 0));
    EXPECT_HR(D3D_OK, buffer->Unlock());
    EXPECT_HR(D3DERR_INVALIDCALL, buffer->Unlock());
    buffer->Release();
}

TEST_F(DeviceTest, DrawPrimitiveChecksSceneFormatAndRange) {
    IDirect3DVertexBuffer9* buffer = nullptr;
    ASSERT_EQ(device_->CreateVertexBuffer(96, 0, 0x142, D3DPOOL_MANAGED, &buffer, nullptr), D3D_OK);
    EXPECT_HR(D3DERR_INVALIDCALL, device_->SetFVF(0x144));
    EXPECT_HR(D3D_OK, device_->SetFVF(0x142));
    EXPECT_HR(D3D_OK, device_->SetStreamSource(0, buffer, 0, 24));
    EXPECT_HR(D3DERR_INVALIDCALL, device_->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2)); // outside a scene
    ASSERT_EQ(device_->BeginScene(), D3D_OK);
    EXPECT_HR(D3DERR_INVALIDCALL, device_->BeginScene());
    EXPECT_HR(D3D_OK, device_->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2));
    EXPECT_HR(D3DERR_INVALIDCALL, device_->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 3)); // past the buffer
    EXPECT_HR(D3DERR_INVALIDCALL, device_->DrawPrimitive(D3DPT_TRIANGLESTRIP, 1, 2));
    EXPECT_HR(D3DERR_INVALIDCALL, device_->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 0xFFFFFFFFu));
    EXPECT_HR(D3DERR_INVALIDCALL, device_->DrawPrimitive(D3DPT_LINESTRIP, 0xFFFFFFF0u, 2));
    EXPECT_HR(D3DERR_INVALIDCALL, device_->DrawPrimitive(D3DPRIMITIVETYPE(4), 0, 1));
    EXPECT_HR(D3D_OK, device_->SetStreamSource(0, buffer, 0, 16)); // stride shorter than the format
    EXPECT_HR(D3DERR_INVALIDCALL, device_->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2));
    EXPECT_HR(D3D_OK, device_->SetStreamSource(0, nullptr, 0, 0));
    EXPECT_HR(D3DERR_INVALIDCALL, device_->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2));
    EXPECT_HR(D3D_OK, device_->EndScene());
    EXPECT_HR(D3DERR_INVALIDCALL, device_->EndScene());
    EXPECT_HR(D3D_OK, device_->Present(nullptr, nullptr, nullptr, nullptr));
    buffer->Release();
}

TEST_F(DeviceTest, ClearFillsTargetAndDepthInsideTheViewport) {
    ClearTo(0x002D32AAu);
    EXPECT_EQ(Pixel(0, 0), 0x002D32AAu);
    EXPECT_EQ(Pixel(639, 479), 0x002D32AAu);
    const D3DRECT rect = {600, 470, 700, 500};
    EXPECT_HR(D3D_OK, device_->Clear(1, &rect, D3DCLEAR_TARGET, 0xFF0000FFu, 1.0f, 0));
    EXPECT_EQ(Pixel(599, 479), 0x002D32AAu);
    EXPECT_EQ(Pixel(639, 479), 0xFF0000FFu);
    EXPECT_HR(D3DERR_INVALIDCALL, device_->Clear(1, nullptr, D3DCLEAR_TARGET, 0, 1.0f, 0));
    EXPECT_HR(D3DERR_INVALIDCALL, device_->Clear(0, nullptr, D3DCLEAR_ZBUFFER, 0, 2.0f, 0));
}

TEST_F(DeviceTest, BackBufferSurfaceShowsTheLiveFrame) {
    IDirect3DSurface9* surface = nullptr;
    EXPECT_HR(D3DERR_INVALIDCALL, device_->GetBackBuffer(0, 1, D3DBACKBUFFER_TYPE_MONO, &surface));
    EXPECT_EQ(surface, nullptr);
    ASSERT_EQ(device_->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &surface), D3D_OK);
    D3DSURFACE_DESC desc{};
    surface->GetDesc(&desc);
    EXPECT_EQ(desc.Width, 640u);
    EXPECT_EQ(desc.Height, 480u);
    ClearTo(0xFF112233u);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(surface->LockRect(&locked, nullptr, 0), D3D_OK);
    EXPECT_EQ(locked.Pitch, 640 * 4);
    const uint32_t* pixels = static_cast<uint32_t*>(locked.pBits);
    EXPECT_EQ(pixels[640 * 479 + 639], 0xFF112233u);
    // Clears while the surface is locked show through its pointer at once, and after it again.
    ClearTo(0xFF445566u);
    EXPECT_EQ(pixels[0], 0xFF445566u);
    EXPECT_EQ(pixels[640 * 479 + 639], 0xFF445566u);
    surface->UnlockRect();
    ClearTo(0xFF778899u);
    ASSERT_EQ(surface->LockRect(&locked, nullptr, 0), D3D_OK);
    EXPECT_EQ(static_cast<uint32_t*>(locked.pBits)[640 * 240 + 320], 0xFF778899u);
    surface->UnlockRect();
    surface->Release();
}

} // namespace
} // namespace d3d9test
