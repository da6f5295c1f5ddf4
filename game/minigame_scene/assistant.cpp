/*
 * Assembles the assistant from a character, a speech bubble and a button that cooperate through
 * one shared context. Clicks on the button set the running and finished flags there and advance
 * the bubble, which in turn sets the character's face.
 */
#include "game/minigame_scene/assistant.h"

#include "game/minigame_scene/assistant_button.h"
#include "game/minigame_scene/assistant_character.h"
#include "game/minigame_scene/assistant_message.h"

namespace tq::MiniGame::Dialog::Assistant {

namespace {

// Each entrance lasts 0.5, so these delays play them in turn: the character from 0.2 to 0.7, the
// bubble from 0.8 to 1.3, the button from 1.4.
constexpr f32 kCharacterDelay = 0.2f;
constexpr f32 kMessageDelay = 0.8f;
constexpr f32 kButtonDelay = 1.4f; // once the bubble is up
constexpr f32 kButtonOnlyDelay = 0.0f;

} // namespace

CMiniGameAssistant::CMiniGameAssistant(i32 kind, const std::vector<SAssistantMessage>& messages, bool okLabel,
                                       u8 mode)
    : m_context(std::make_unique<CContext>()) {
    m_context->mode = mode;
    m_context->running = mode == 0;
    m_hasCharacter = kind != kAssistantButtonOnly;
    if (m_hasCharacter) {
        // Starting with the first message's face means that showing that message loads no second
        // picture.
        const i32 face = messages.empty() ? 0 : messages.front().expression;
        m_character = new CMiniGameAssistant_Character(m_context.get(), kind, kCharacterDelay, face);
        m_message = new CMiniGameAssistant_Message(m_context.get(), messages, m_character, kMessageDelay);
    }
    Create(u"CMiniGameAssistant", 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFFu,
           OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
    SetFlags(OrvEngine::DIALOG_FLAG_MOUSE_TRANSPARENT, true);
    // The button reaches the bubble through this pointer.
    m_context->assistant = this;
    if (m_hasCharacter) {
        AddChild(m_character);
        AddChild(m_message);
    }
    AddChild(new CMyButtonNext(m_context.get(), okLabel, m_hasCharacter ? kButtonDelay : kButtonOnlyDelay));
}

CMiniGameAssistant::~CMiniGameAssistant() = default;

} // namespace tq::MiniGame::Dialog::Assistant
