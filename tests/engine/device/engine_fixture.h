// Test set-up for the device area: a device (a mock or the software one) and a window of a chosen
// client size behind DXUT's getters, plus the engine singletons that drawing needs.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/d3d9/d3d9.h"

namespace enginetest {

struct SoftwareDevice {};

class EngineFixture {
public:
    // A null device leaves DXUT without one; a client size of 0 x 0 leaves it without a window.
    explicit EngineFixture(IDirect3DDevice9* device, int clientWidth = 640, int clientHeight = 480);
    // The software device, with a 640 x 480 back buffer; the fixture releases it.
    explicit EngineFixture(SoftwareDevice, int clientWidth = 640, int clientHeight = 480);
    EngineFixture(const EngineFixture&) = delete;
    EngineFixture& operator=(const EngineFixture&) = delete;
    ~EngineFixture();

    // Packs the entries into an archive kept alive by the fixture and loads it into the file dictionary.
    void LoadArchive(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& entries);

    IDirect3DDevice9* Device() const { return m_device; }

private:
    void Install(int clientWidth, int clientHeight);

    HWND m_window = nullptr;
    IDirect3DDevice9* m_device = nullptr;
    bool m_ownsDevice = false;
    std::vector<uint8_t> m_archive;
};

// A PNG file of w x h pixels given as 0xAARRGGBB words, rows top to bottom.
std::vector<uint8_t> EncodePng(int w, int h, std::span<const uint32_t> argb);

// The reference count an interface has now.
ULONG RefCount(IUnknown* object);

} // namespace enginetest
