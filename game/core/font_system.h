// IFontSystem: the questions the default-font search asks of the system's fonts.
#pragma once

#include <string>

#include "platform/win32/fonts.h"

namespace tq {

class IFontSystem {
public:
    virtual ~IFontSystem() = default;
    // Full path of the file registered under the value name, or empty.
    virtual std::u16string FindRegisteredFontFile(const std::u16string& valueName) const = 0;
    // Full path of the file of this name in the fonts folder (letter case ignored), or empty.
    virtual std::u16string FindFileInFontsFolder(const std::u16string& fileName) const = 0;
    // The last resort: a TrueType file and a family name.
    virtual win32::FontFace FindFirstTrueTypeFont(bool bold) const = 0;
    // Whether the file can be opened as a face.
    virtual bool IsFontFace(const std::u16string& path) const = 0;
};

// The installed fonts.
const IFontSystem& HostFontSystem();

} // namespace tq
