// ITexturePathGenerater: turns a texture key into the archive path it is loaded from
// (the game layer installs one to pick language variants of pictures).
#pragma once

#include <string>

namespace OrvEngine {

class ITexturePathGenerater {
public:
    virtual ~ITexturePathGenerater() = default;
    virtual std::u16string GeneratePath(const std::u16string& key) = 0;
};

} // namespace OrvEngine
