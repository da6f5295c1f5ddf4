/*
 * Builds a small engine around a test: it registers a window class, opens a window, writes window
 * and device into DXUT's shared state and then creates the singletons. The destructor undoes this
 * in reverse, so resources held by the singletons go before the device, and the device before its
 * window. Both constructors share Install; the software one calls it first, because creating a
 * device needs the window. The free functions encode pictures for archives and read reference
 * counts.
 */
#include "tests/engine/device/engine_fixture.h"

#include <png.h>

#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/device/tex_dic.h"
#include "engine/device/vertex_buffer_manager.h"
#include "engine/file/file_dic.h"
#include "engine/sprite/gui_render.h"
#include "platform/dxut/dxut.h"
#include "platform/dxut/state.h" // tests put their own device and window behind DXUT's getters
#include "platform/win32/win32.h"
#include "tools/packer/archive_writer.h"

using namespace OrvEngine;

namespace enginetest {

EngineFixture::EngineFixture(IDirect3DDevice9* device, int clientWidth, int clientHeight) : m_device(device) {
    Install(clientWidth, clientHeight);
}

EngineFixture::EngineFixture(SoftwareDevice, int clientWidth, int clientHeight) {
    IDirect3D9* d3d = Direct3DCreate9(D3D_SDK_VERSION);
    EXPECT_NE(d3d, nullptr);
    // The window has to exist before the parameters below are filled, since hDeviceWindow and
    // CreateDevice both take it. The singletons are therefore created while DXUT still has no
    // device.
    Install(clientWidth, clientHeight);
    D3DPRESENT_PARAMETERS pp{};
    pp.BackBufferWidth = 640;
    pp.BackBufferHeight = 480;
    pp.BackBufferFormat = D3DFMT_A8R8G8B8;
    pp.BackBufferCount = 1;
    pp.SwapEffect = D3DSWAPEFFECT_DISCARD;
    pp.hDeviceWindow = m_window;
    pp.Windowed = TRUE;
    pp.EnableAutoDepthStencil = TRUE;
    pp.AutoDepthStencilFormat = D3DFMT_D24S8;
    if (d3d) {
        EXPECT_EQ(d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, m_window,
                                    D3DCREATE_SOFTWARE_VERTEXPROCESSING, &pp, &m_device),
                  D3D_OK);
        // The device holds its own reference to the Direct3D object, so this one can go at once.
        d3d->Release();
    }
    // A refused creation leaves m_device null, and the destructor then has nothing to release. A
    // device passed in by a test stays the test's own.
    m_ownsDevice = m_device != nullptr;
    // Install stored the null pointer that m_device held at that time, so the state is written
    // again with the real device.
    dxut::TheState().device = m_device;
}

void EngineFixture::Install(int clientWidth, int clientHeight) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.lpszClassName = u"EngineTestWindow";
    RegisterClassExW(&windowClass); // already registered after the first test
    // Windows here always have a client area; without one, DXUT has no window and the size reads 0 x 0.
    if (clientWidth > 0 && clientHeight > 0) {
        m_window = CreateWindowExW(0, u"EngineTestWindow", u"engine test", WS_OVERLAPPEDWINDOW, 0, 0,
                                   clientWidth, clientHeight, nullptr, nullptr, nullptr, nullptr);
        EXPECT_NE(m_window, nullptr);
    }

    // The state is filled before the singletons are created, so code that asks DXUT for the window
    // while being created already gets this one.
    dxut::State& state = dxut::TheState();
    state.focusWindow = m_window;
    state.deviceWindowWindowed = m_window;
    state.device = m_device;

    CDevice::Create();
    CVertexBufferManager::Create();
    CFileDic::Create();
    CTexDic::Create();
    CGuiRender::Create();
}

// The singletons go in the reverse of the order in which Install creates them.
EngineFixture::~EngineFixture() {
    CGuiRender::Destroy();
    CTexDic::Destroy();
    CFileDic::Destroy();
    CVertexBufferManager::Destroy();
    CDevice::Destroy();

    dxut::State& state = dxut::TheState();
    // The state outlives the fixture, so its pointers are cleared; a later test would otherwise
    // start with a dead device or window.
    state.device = nullptr;
    state.focusWindow = nullptr;
    state.deviceWindowWindowed = nullptr;
    if (m_ownsDevice)
        m_device->Release();
    if (m_window)
        DestroyWindow(m_window);
}

void EngineFixture::LoadArchive(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& entries) {
    std::vector<zxpack::ArchiveEntry> files;
    for (const auto& [path, data] : entries)
        files.push_back({path, data});
    m_archive = zxpack::BuildArchive(files);
    // Load receives a pointer and a length, which is why the bytes sit in a member and not in a
    // local. A further call replaces the bytes that the earlier Load was given.
    CFileDic::GetInstance()->Load(m_archive.data(), static_cast<u32>(m_archive.size()));
}

std::vector<uint8_t> EncodePng(int w, int h, std::span<const uint32_t> argb) {
    // libpng's BGRA with the alpha last is 0xAARRGGBB read as little-endian bytes.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_BGRA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng writes nothing and stores the needed size; the second call writes
    // the file. A row stride of 0 means rows without gaps, so argb must hold w x h words.
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, argb.data(), 0, nullptr));
    std::vector<uint8_t> png(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, png.data(), &size, 0, argb.data(), 0, nullptr));
    // The second call stores the number of bytes really written, and the vector is cut to it.
    png.resize(size);
    return png;
}

// Release returns the count after its decrement, so the AddRef before it makes the pair neutral:
// an object at 2 goes to 3, back to 2, and 2 is returned.
ULONG RefCount(IUnknown* object) {
    object->AddRef();
    return object->Release();
}

} // namespace enginetest
