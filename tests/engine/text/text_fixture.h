// Shared helpers for the text tests: the reference face, UTF-8 to UTF-16, and the real software device
// behind DXUT's window with the engine singletons that drawing text needs.
#pragma once

#include <string>

#include "platform/d3d9/d3d9.h"
#include "tests/support/golden.h"

namespace texttest {

inline constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::u16string ToU16(const std::string& utf8);

// One 640 x 480 window and device for the whole test program; the engine singletons are made for
// each fixture and destroyed with it, so every test starts with empty caches.
class TextDevice {
public:
    TextDevice();
    ~TextDevice();
    TextDevice(const TextDevice&) = delete;
    TextDevice& operator=(const TextDevice&) = delete;

    bool Ready() const { return m_device != nullptr; }
    IDirect3DDevice9* Device() const { return m_device; }

    // Clears to the colour and begins the scene; EndFrame ends it and reads the back buffer.
    void BeginFrame(D3DCOLOR background);
    zxtest::Image EndFrame();
    // Device lost then reset, through the engine's singletons in the order the application uses.
    void LoseAndReset();

private:
    IDirect3DDevice9* m_device = nullptr;
};

} // namespace texttest
