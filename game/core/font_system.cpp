/*
 * Forwards each question of the font interface to the matching win32 function through one object
 * without state. Since the search sees only the interface, another font source can take its place.
 */
#include "game/core/font_system.h"

namespace tq {

namespace {

class CHostFontSystem final : public IFontSystem {
public:
    std::u16string FindRegisteredFontFile(const std::u16string& valueName) const override {
        return win32::FindRegisteredFontFile(valueName);
    }
    std::u16string FindFileInFontsFolder(const std::u16string& fileName) const override {
        return win32::FindFileInFontFolders(fileName);
    }
    win32::FontFace FindFirstTrueTypeFont(bool bold) const override {
        return win32::FindFirstTrueTypeFont(bold);
    }
    bool IsFontFace(const std::u16string& path) const override { return win32::IsFontFace(path); }
};

} // namespace

const IFontSystem& HostFontSystem() {
    // Made at the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const CHostFontSystem system;
    return system;
}

} // namespace tq
