/*
 * Keeps at most one pending screenshot: Request stores a name and an extent and raises a flag, and
 * the next Update lowers the flag and writes the file. A second Request before that Update
 * replaces the first. The outcome is reported only through m_result, which still holds the
 * previous shot's value while a request is pending.
 */
#include "game/core/snap_shot.h"

#include <cstdlib>
#include <filesystem>

#include "platform/d3d9/d3d9.h"
#include "platform/d3d9/d3dx9.h"
#include "platform/dxut/dxut.h"
#include "platform/win32/utf.h"

namespace tq {

namespace {

// Update appends the name to the folder unchanged, so a name must not be able to change the
// folder: "a.jpg" passes, "../a.jpg" fails at its slash.
bool IsPlainFileName(const std::u16string& name) {
    if (name.empty() || name == u"." || name == u"..")
        return false;
    for (const char16_t c : name)
        if (c < 0x20 || c == 0x7F || c == u'/' || c == u'\\')
            return false;
    return true;
}

} // namespace

std::string CSnapShot::GetShotFolder() {
    // An empty or relative value counts as unset: with "data" here the search goes on to HOME.
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data == '/')
        return std::string(data) + "/zenthorix/snapshots";
    const char* home = std::getenv("HOME");
    if (home && *home == '/')
        return std::string(home) + "/.local/share/zenthorix/snapshots";
    return {};
}

bool CSnapShot::Request(const std::u16string& fileName, bool wholeSurface) {
    if (!IsPlainFileName(fileName))
        return false;
    m_path = fileName;
    m_wholeSurface = wholeSurface;
    m_requested = true;
    return true;
}

void CSnapShot::Update() {
    if (!m_requested)
        return;
    // Lowered before any work, so a failed shot is not tried again on every frame.
    m_requested = false;
    IDirect3DDevice9* device = DXUTGetD3D9Device();
    IDirect3DSurface9* surface = nullptr;
    if (!device || FAILED(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &surface)) || !surface) {
        m_result = kNoBackBuffer;
        return;
    }
    const std::string folder = GetShotFolder();
    std::error_code error;
    m_result = kSaveFailed;
    // create_directories returns false without an error when the folder already exists, so the
    // error code has the last word.
    if (!folder.empty() && (std::filesystem::create_directories(folder, error) || !error)) {
        const std::u16string path = win32::ToUtf16((folder + "/").c_str()) + m_path;
        if (SUCCEEDED(D3DXSaveSurfaceToFileW(path.c_str(), D3DXIFF_JPG, surface, nullptr,
                                             m_wholeSurface ? nullptr : &m_rect)))
            m_result = kSaved;
    }
    // GetBackBuffer added a reference to the surface, which has to go whether or not the save
    // worked.
    surface->Release();
}

} // namespace tq
