/*
 * Builds the button in its constructor, from a fixed picture and place and a caption looked up by
 * id.
 */
#include "game/minigame_scene/button_bu_green201x64.h"

#include "game/core/default_font.h"
#include "game/core/text.h"

namespace tq {

namespace {

constexpr const char16_t* kPicture = u"data/tq/texture/control/bu_green_201x64.png";
constexpr u32 kCaptionPixelSize = 30;
constexpr u32 kCaptionColour = 0xFFE1F2DFu;

} // namespace

CButton_bu_green201x64::CButton_bu_green201x64(int textId) {
    const CText* texts = CText::GetInstance();
    const CDefaultFont* fonts = CDefaultFont::GetInstance();
    // Either singleton may be absent: without CText the caption is empty, and without CDefaultFont
    // the font is null.
    Create(kX, kY, kPicture, texts ? texts->GetText(textId) : std::u16string(),
           fonts ? fonts->GetRegularFont() : nullptr, kCaptionPixelSize, kCaptionColour, 5, 0, 5, 5);
    SetVisible(true);
}

} // namespace tq
