// Test set-up for the widgets: the framework's window and software device, the engine singletons a
// widget needs (textures from an archive in memory, fonts, the render queue, input and messages),
// one fixed step of input, and one drawn frame read back from the device.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/types.h"
#include "tests/support/golden.h"

namespace OrvEngine {
class CFreeTypeFont;
}

namespace uitest {

inline constexpr const char16_t* kDejaVuSans = u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class UiFixture {
public:
    UiFixture();
    ~UiFixture();
    UiFixture(const UiFixture&) = delete;
    UiFixture& operator=(const UiFixture&) = delete;

    bool Ready() const;
    // Packs the files into an archive kept alive by the fixture and loads it into the file dictionary.
    void LoadArchive(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& files);
    OrvEngine::CFreeTypeFont* Font();
    // One fixed step with the mouse reported at (x, y): input, hit test, dialog updates, dispatch.
    void Step(i32 x, i32 y, bool left);
    // The message manager's dialogs drawn over a cleared frame.
    zxtest::Image Draw(uint32_t background);

private:
    std::vector<uint8_t> m_archive;
};

// A w x h PNG: a dark frame one pixel wide around a fill colour, with a lighter top half.
std::vector<uint8_t> FramedPng(int w, int h, uint32_t frame, uint32_t fill, uint32_t top);

} // namespace uitest
