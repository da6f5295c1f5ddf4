// CSpriteFont: a string shown as one ordinary sprite. The string is laid out once by an inner text
// object and blitted into a texture of its size, which is then drawn, moved and faded like a picture.
#pragma once

#include <memory>
#include <string>

#include "engine/core/types.h"
#include "engine/sprite/sprite.h"

namespace OrvEngine {

class CFreeTypeFont;
class CRenderFont;

class CSpriteFont : public CSprite {
public:
    CSpriteFont();
    ~CSpriteFont() override;

    // Paints the texture again after a device reset, then draws it as a sprite.
    void Draw() override;

    // A negative w lays the string out on one line in a 100-pixel box; a negative h becomes 100.
    // keepOrigin: the texture starts at the layout's origin instead of the text's ink.
    // Alignment flags do not move the ink inside the texture.
    virtual void CreateText(f32 x, f32 y, f32 w, f32 h, const std::u16string& text, CFreeTypeFont* font,
                            u32 pixelSize, u32 colour, u32 layoutFlags, bool keepOrigin);

    CRenderFont* GetText() const { return m_text.get(); }

private:
    std::unique_ptr<CRenderFont> m_text;
    bool m_keepOrigin = false;
};

} // namespace OrvEngine
