// CMiniGameAssistant_Character: the assistant's picture, sliding in from the right edge of the screen
// while it rises from black to its full colours; its face follows the message shown.
#pragma once

#include "game/minigame_scene/assistant.h"

namespace OrvEngine {
class CSprite;
}

namespace tq::MiniGame::Dialog::Assistant {

class CMiniGameAssistant_Character : public OrvEngine::CDialog {
public:
    static constexpr f32 kSpriteX = 328.0f;
    static constexpr f32 kSpriteY = 110.0f;
    static constexpr f32 kSlide = 312.0f; // from its left edge at the screen's right edge
    static constexpr f32 kEntryLength = 0.5f;

    CMiniGameAssistant_Character(CMiniGameAssistant::CContext* context, i32 kind, f32 delay, i32 face);

    void Update() override;

    // A different face loads its picture; the same face changes nothing.
    void SetExpression(i32 face);

    i32 GetFace() const { return m_face; }
    OrvEngine::CSprite* GetSprite() const { return m_sprite; }

private:
    CMiniGameAssistant::CContext* m_context; // not owned
    f32 m_clock = 0.0f;
    f32 m_delay;
    i32 m_kind;
    i32 m_face;
    OrvEngine::CSprite* m_sprite = nullptr; // owned through the object list
};

} // namespace tq::MiniGame::Dialog::Assistant
