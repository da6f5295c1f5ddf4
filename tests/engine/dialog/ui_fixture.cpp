/*
 * Starts the engine singletons a widget test needs, drives them one input step at a time and reads
 * back the picture they draw. The constructor creates the singletons and the destructor destroys
 * them in exactly the reverse order, so two live fixtures would share and then tear down the same
 * engine. A test usually loads an archive, builds its dialogs, calls Step to feed the mouse, and
 * calls Draw to get an image to compare.
 */
#include "tests/engine/dialog/ui_fixture.h"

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
#include "tests/support/framework_device.h"
#include "tools/packer/archive_writer.h"

using namespace OrvEngine;

namespace uitest {

UiFixture::UiFixture() {
    zxtest::FrameworkDevice();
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
    // The image is stored in the member before Load sees it, because Load gets a bare pointer and
    // a size. A second call replaces the member and so frees the bytes of the archive before it.
    m_archive = zxpack::BuildArchive(entries);
    CFileDic::GetInstance()->Load(m_archive.data(), static_cast<u32>(m_archive.size()));
}

CFreeTypeFont* UiFixture::Font() {
    return CFontManager::GetInstance()->GetFont(kDejaVuSans);
}

void UiFixture::Step(i32 x, i32 y, bool left) {
    CMouse* mouse = CInputSystem::GetInstance()->GetMouse();
    CMessageManager* manager = CMessageManager::GetInstance();
    // A click takes two calls at the same point, one with left true and one with left false. The
    // right button is reported as up in both.
    mouse->RecordEvent(left, false, x, y);
    mouse->Update();
    manager->Update();
    manager->UpdateDialogs();
    manager->DispatchAll();
    manager->EndStep();
}

zxtest::Image UiFixture::Draw(uint32_t background) {
    IDirect3DDevice9* device = DXUTGetD3D9Device();
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, background, 1.0f, 0);
    device->BeginScene();
    CMessageManager::GetInstance()->DrawDialogs();
    CGuiRender::GetInstance()->Render();
    CGuiRender::GetInstance()->EndFrame();
    device->EndScene();
    return zxtest::ReadBackBuffer(device);
}

std::vector<uint8_t> FramedPng(int w, int h, uint32_t frame, uint32_t fill, uint32_t top) {
    std::vector<uint32_t> pixels(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The frame test comes first, so the border wins over both halves. With h = 5, h / 2
            // is 2: row 1 gets top, rows 2 and 3 get fill, and rows 0 and 4 are frame.
            const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            pixels[size_t(y) * size_t(w) + size_t(x)] = edge ? frame : (y < h / 2 ? top : fill);
        }
    return enginetest::EncodePng(w, h, pixels);
}

} // namespace uitest
