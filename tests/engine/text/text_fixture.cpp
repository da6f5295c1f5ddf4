#include "tests/engine/text/text_fixture.h"

#include <cstring>

#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/device/tex_dic.h"
#include "engine/device/vertex_buffer_manager.h"
#include "engine/text/font_manager.h"
#include "platform/dxut/dxut.h"
#include "platform/win32/win32.h"

namespace texttest {

using namespace OrvEngine;

std::u16string ToU16(const std::string& utf8) {
    if (utf8.empty())
        return {};
    const int length = static_cast<int>(utf8.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::u16string out(static_cast<size_t>(units), u'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, out.data(), units);
    return out;
}

namespace {

bool g_started = false;

IDirect3DDevice9* StartDevice() {
    static IDirect3DDevice9* device = [] {
        g_started = true;
        if (FAILED(DXUTInit(false, false)) || FAILED(DXUTCreateWindow(u"text")) ||
            FAILED(DXUTCreateDevice(true, 640, 480)))
            return static_cast<IDirect3DDevice9*>(nullptr);
        return DXUTGetD3D9Device();
    }();
    return device;
}

// The window and device go before the process's static objects do.
class DeviceEnvironment : public testing::Environment {
public:
    void TearDown() override {
        if (g_started)
            DXUTShutdown();
    }
};

[[maybe_unused]] testing::Environment* const g_environment =
    testing::AddGlobalTestEnvironment(new DeviceEnvironment);

} // namespace

TextDevice::TextDevice() : m_device(StartDevice()) {
    CDevice::Create();
    CVertexBufferManager::Create();
    CTexDic::Create();
    CFontManager::Create();
}

TextDevice::~TextDevice() {
    CFontManager::Destroy();
    CTexDic::Destroy();
    CVertexBufferManager::Destroy();
    CDevice::Destroy();
}

void TextDevice::BeginFrame(D3DCOLOR background) {
    m_device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, background, 1.0f, 0);
    m_device->BeginScene();
}

zxtest::Image TextDevice::EndFrame() {
    m_device->EndScene();
    zxtest::Image image;
    IDirect3DSurface9* surface = nullptr;
    if (FAILED(m_device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &surface)) || !surface)
        return image;
    D3DSURFACE_DESC desc{};
    D3DLOCKED_RECT locked{};
    surface->GetDesc(&desc);
    if (SUCCEEDED(surface->LockRect(&locked, nullptr, 0))) {
        image.width = int(desc.Width);
        image.height = int(desc.Height);
        image.pixels.resize(size_t(desc.Width) * desc.Height);
        for (UINT y = 0; y < desc.Height; ++y)
            std::memcpy(&image.pixels[size_t(y) * desc.Width],
                        static_cast<const char*>(locked.pBits) + y * locked.Pitch, desc.Width * 4);
        surface->UnlockRect();
    }
    surface->Release();
    return image;
}

void TextDevice::LoseAndReset() {
    CFontManager::GetInstance()->OnLostDevice();
    CVertexBufferManager::GetInstance()->OnLostDevice();
    CTexDic::GetInstance()->OnLostDevice();
    CTexDic::GetInstance()->OnResetDevice();
    CVertexBufferManager::GetInstance()->OnResetDevice();
    CFontManager::GetInstance()->OnResetDevice();
}

} // namespace texttest
