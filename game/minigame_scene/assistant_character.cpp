/*
 * Shows the character's picture and plays its entrance from a clock that stands still until the
 * context is running. The slide moves the whole dialog, while the tint is set on the sprite. The
 * bubble calls SetExpression for each message it starts, which swaps the picture and leaves the
 * entrance alone.
 */
#include "game/minigame_scene/assistant_character.h"

#include "engine/core/time.h"
#include "engine/sprite/sprite.h"
#include "game/minigame_scene/drawable_factory.h"
#include "game/minigame_scene/easing.h"
#include "game/minigame_scene/picture_paths.h"

namespace tq::MiniGame::Dialog::Assistant {

CMiniGameAssistant_Character::CMiniGameAssistant_Character(CMiniGameAssistant::CContext* context, i32 kind,
                                                           f32 delay, i32 face)
    : m_context(context), m_delay(delay), m_kind(kind), m_face(face) {
    m_sprite =
        CreateSprite(kSpriteX, kSpriteY, GetAssistantChatImagePath(kind, face), 0.0f, 0.0f, 1.0f, 1.0f);
    Create(u"CMiniGameAssistant_Character", 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFFu,
           OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
    SetFlags(OrvEngine::DIALOG_FLAG_MOUSE_TRANSPARENT, true);
    AddObject(m_sprite);
}

void CMiniGameAssistant_Character::SetExpression(i32 face) {
    if (face == m_face)
        return;
    m_face = face;
    // The old texture's reference is given up before the new picture is taken.
    m_sprite->ReleaseTexture();
    m_sprite->SetTexture(GetAssistantChatImagePath(m_kind, face));
}

void CMiniGameAssistant_Character::Update() {
    CDialog::Update();
    // Only the red, green and blue bytes tint a sprite: the character rises from black.
    const f32 t = m_clock - m_delay;
    // The sprite sits at x 328 within the dialog, so the offset of 312 puts its left edge at 640,
    // just outside the screen.
    if (t < 0.0f) {
        SetPosition(kSlide, 0.0f);
        m_sprite->SetColor(0x000000u);
    } else if (t < kEntryLength) {
        SetPosition(EaseSin(kSlide, 0.0f, 0.0f, kEntryLength, t), 0.0f);
        // The same byte goes into all three channels to keep the tint grey: an eased value of 0.5
        // gives 127, hence 0x7F7F7F.
        const u32 v = static_cast<u32>(EaseSin(0.0f, 1.0f, 0.0f, kEntryLength, t) * 255.0f);
        m_sprite->SetColor(v << 16 | v << 8 | v);
    } else {
        SetPosition(0.0f, 0.0f);
        m_sprite->SetColor(0xFFFFFFu);
    }
    // The clock moves on after the frame's position is set, so the first frame is drawn at clock
    // zero.
    if (m_context->running)
        if (const OrvEngine::CTime* time = OrvEngine::CTime::GetInstance())
            m_clock += time->m_frameDelta;
}

} // namespace tq::MiniGame::Dialog::Assistant
