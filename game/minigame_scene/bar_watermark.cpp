/*
 * Renders one word into a sprite, narrows it and makes the whole dialog faint. All the work
 * happens in the constructor.
 */
#include "game/minigame_scene/bar_watermark.h"

#include "engine/device/texture.h"
#include "engine/text/render_font.h"
#include "engine/text/sprite_font.h"
#include "game/minigame_scene/drawable_factory.h"
#include "game/minigame_scene/scene_text.h"

namespace tq::MiniGame::Dialog::BarWatermark {

namespace {

// No alignment bit: the word starts at the left edge.
constexpr u32 kLeftAligned = 0x4;

} // namespace

CMiniGameBarWatermark::CMiniGameBarWatermark(const std::u16string& text) {
    Create(u"CMiniGameBarWatermark", 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFFu,
           OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
    SetFlags(OrvEngine::DIALOG_FLAG_MOUSE_TRANSPARENT, true);

    m_word = CreateSpriteFontText(
        {108.0f, 13.0f, 640.0f, 64.0f, GetRegularFont(), 50, 0xFFFFFFFFu, kLeftAligned}, text, true);
    // The size comes from the rendered texture, so the word must be created first; without a
    // texture it keeps the size it was created with.
    if (OrvEngine::CTexture* texture = m_word->GetTexture()) {
        const f32 width = static_cast<f32>(texture->GetWidth());
        const f32 height = static_cast<f32>(texture->GetHeight());
        // Only the width is squeezed: a texture 200 pixels wide is drawn 170 wide at its full
        // height.
        m_word->SetSize(width * kSqueeze, height);
    }
    AddObject(m_word);
    // 25 of 255 is about a tenth of full opacity.
    SetAlpha(kAlpha);
}

} // namespace tq::MiniGame::Dialog::BarWatermark
