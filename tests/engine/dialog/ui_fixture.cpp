#include "tests/engine/dialog/ui_fixture.h"

#include <cstring>

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/device/tex_dic.h"
#include "engine/device/vertex_buffer_manager.h"
#include "engine/file/file_dic.h"
#include "engine/input/input_system.h"
#include "engine/input/message_manager.h"
#include "engine/sprite/gui_render.h"
#include "engine/text/font_manager.h"
#include "platform/dxut/dxut.h"
#include "tests/engine/device/engine_fixture.h"
#include "tools/packer/archive_writer.h"

using namespace OrvEngine;

namespace uitest {

namespace {

bool g_started = false;

IDirect3DDevice9* FrameworkDevice() {
    static IDirect3DDevice9* device = [] {
        g_started = true;
        if (FAILED(DXUTInit(false, false)) || FAILED(DXUTCreateWindow(u"widgets")) ||
            FAILED(DXUTCreateDevice(true, 640, 480)))
            return static_cast<IDirect3DDevice9*>(nullptr);
        return DXUTGetD3D9Device();
    }();
    return device;
}

// The window and device go before the process's static objects do.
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

UiFixture::UiFixture() {
    FrameworkDevice();
    CMessageManager::Create();
    CDevice::Create();
    CVertexBufferManager::Create();
    CFileDic::Create();
    CTexDic::Create();
    CInputSystem::Create()->Init();
    CFontManager::Create();
    CGuiRender::Create();
    CTime::Create();
}

UiFixture::~UiFixture() {
    // Dialogs still listed belong to the tests, which delete them before the engine goes.
    CTime::Destroy();
    CGuiRender::Destroy();
    CFontManager::Destroy();
    CInputSystem::Destroy();
    CTexDic::Destroy();
    CFileDic::Destroy();
    CVertexBufferManager::Destroy();
    CDevice::Destroy();
    CMessageManager::Destroy();
}

bool UiFixture::Ready() const {
    return DXUTGetD3D9Device() != nullptr;
}

void UiFixture::LoadArchive(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& files) {
    std::vector<zxpack::ArchiveEntry> entries;
    for (const auto& [path, data] : files)
        entries.push_back({path, data});
    m_archive = zxpack::BuildArchive(entries);
    CFileDic::GetInstance()->Load(m_archive.data(), static_cast<u32>(m_archive.size()));
}

CFreeTypeFont* UiFixture::Font() {
    return CFontManager::GetInstance()->GetFont(kDejaVuSans);
}

void UiFixture::Step(i32 x, i32 y, bool left) {
    CMouse* mouse = CInputSystem::GetInstance()->GetMouse();
    CMessageManager* manager = CMessageManager::GetInstance();
    mouse->RecordEvent(left, false, x, y);
    mouse->Update();
    manager->Update();
    manager->UpdateDialogs();
    manager->DispatchAll();
    manager->EndStep();
}

zxtest::Image UiFixture::Draw(uint32_t background) {
    IDirect3DDevice9* device = DXUTGetD3D9Device();
    zxtest::Image image;
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, background, 1.0f, 0);
    device->BeginScene();
    CMessageManager::GetInstance()->DrawDialogs();
    CGuiRender::GetInstance()->Render();
    CGuiRender::GetInstance()->EndFrame();
    device->EndScene();

    IDirect3DSurface9* surface = nullptr;
    if (FAILED(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &surface)) || !surface)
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

std::vector<uint8_t> FramedPng(int w, int h, uint32_t frame, uint32_t fill, uint32_t top) {
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            pixels[size_t(y) * size_t(w) + size_t(x)] = edge ? frame : (y < h / 2 ? top : fill);
        }
    return enginetest::EncodePng(w, h, pixels);
}

} // namespace uitest
