/*
 * Sets up what the text tests draw with. The constructor takes the shared device and creates the
 * engine singletons, which must exist before a test asks for a font; BeginFrame and EndFrame then
 * bracket the drawing.
 */
#include "tests/engine/text/text_fixture.h"

#include "engine/device/device.h"
#include "engine/device/tex_dic.h"
#include "engine/device/vertex_buffer_manager.h"
#include "engine/text/font_manager.h"
#include "platform/dxut/dxut.h"
#include "platform/win32/win32.h"
#include "tests/support/framework_device.h"

namespace texttest {

using namespace OrvEngine;

std::u16string ToU16(const std::string& utf8) {
    // MultiByteToWideChar treats a length of 0 as an error.
    if (utf8.empty())
        return {};
    const int length = static_cast<int>(utf8.size());
    // The first call only counts the units; the second fills a string of exactly that size.
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::u16string out(static_cast<size_t>(units), u'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, out.data(), units);
    return out;
}

TextDevice::TextDevice() : m_device(zxtest::FrameworkDevice()) {
    CDevice::Create();
    CVertexBufferManager::Create();
    CTexDic::Create();
    CFontManager::Create();
}

TextDevice::~TextDevice() {
    // Destroyed in the reverse order of creation.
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
    return zxtest::ReadBackBuffer(m_device);
}

void TextDevice::LoseAndReset() {
    CFontManager::GetInstance()->OnLostDevice();
    CVertexBufferManager::GetInstance()->OnLostDevice();
    CTexDic::GetInstance()->OnLostDevice();
    // The reset runs through the singletons in the opposite order to the loss, so the font
    // manager, first to let go, comes back last.
    CTexDic::GetInstance()->OnResetDevice();
    CVertexBufferManager::GetInstance()->OnResetDevice();
    CFontManager::GetInstance()->OnResetDevice();
}

} // namespace texttest
