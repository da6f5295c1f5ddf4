/*
 * Shows the speech bubble and feeds the messages to its chat box one at a time. Update plays the
 * entrance and then starts the first message itself; from there on the button's clicks call
 * ShowNextMessage. m_nextIndex names the message to start next, so it runs one ahead of the
 * message on screen.
 */
#include "game/minigame_scene/assistant_message.h"

#include "engine/core/time.h"
#include "engine/dialog/chat_box.h"
#include "engine/sprite/sprite.h"
#include "game/core/default_font.h"
#include "game/minigame_scene/assistant_character.h"
#include "game/minigame_scene/drawable_factory.h"
#include "game/minigame_scene/easing.h"

namespace tq::MiniGame::Dialog::Assistant {

namespace {

constexpr const char16_t* kBubblePicture = u"data/tq/texture/6_5/f_score_00.png";
constexpr f32 kBubbleX = 23.0f;
constexpr f32 kBubbleY = 382.0f;

// Relative to the dialog, as the bubble is, so text and bubble rise together; the text area starts
// 17 right of and 8 below the bubble's corner.
constexpr f32 kChatX = 40.0f;
constexpr f32 kChatY = 390.0f;
constexpr f32 kChatWidth = 400.0f;
constexpr f32 kChatHeight = 76.0f;
constexpr u32 kChatPixelSize = 17;
constexpr u32 kChatColour = 0xFF5A3B5Bu;
constexpr u32 kChatLayout = 0x24; // wrapped lines

} // namespace

// The messages are copied, so the caller's list need not outlive the constructor.
CMiniGameAssistant_Message::CMiniGameAssistant_Message(CMiniGameAssistant::CContext* context,
                                                       const std::vector<SAssistantMessage>& messages,
                                                       CMiniGameAssistant_Character* character, f32 delay)
    : m_context(context), m_delay(delay), m_messages(messages), m_character(character) {
    Create(u"CMiniGameAssistant_Message", 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFFu,
           OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
    SetFlags(OrvEngine::DIALOG_FLAG_MOUSE_TRANSPARENT, true);
    AddObject(CreateSprite(kBubbleX, kBubbleY, kBubblePicture, 0.0f, 0.0f, 1.0f, 1.0f));

    const CDefaultFont* fonts = CDefaultFont::GetInstance();
    m_chatBox = new OrvEngine::CChatBox;
    m_chatBox->Create(kChatX, kChatY, kChatWidth, kChatHeight, OrvEngine::CHAT_EFFECT_FADE_IN,
                      fonts ? fonts->GetRegularFont() : nullptr, kChatPixelSize, kChatColour, kChatLayout);
    m_chatBox->SetInterval(kTypingInterval);
    AddChild(m_chatBox);
}

// With two messages, a click while the first is typed completes it, the next click starts the
// second, a third completes that one and a fourth returns false, on which the button sets the
// finished flag.
bool CMiniGameAssistant_Message::ShowNextMessage() {
    // Without messages the chat box is not even asked, so the button's first call already finishes
    // the assistant.
    if (m_messages.empty())
        return false;
    // Completing a message leaves m_nextIndex alone; otherwise a click during typing would skip
    // the message that follows.
    if (!m_chatBox->IsFinished()) {
        // The next frame draws the whole message.
        m_chatBox->m_revealed = static_cast<u32>(m_chatBox->GetText().size());
        m_chatBox->m_shown = m_chatBox->GetText();
        return true;
    }
    if (m_nextIndex < static_cast<i32>(m_messages.size())) {
        const SAssistantMessage& message = m_messages[static_cast<size_t>(m_nextIndex)];
        m_chatBox->SetText(message.text);
        if (m_character)
            m_character->SetExpression(message.expression);
        ++m_nextIndex;
        return true;
    }
    m_nextIndex = static_cast<i32>(m_messages.size());
    return false;
}

void CMiniGameAssistant_Message::Update() {
    CDialog::Update();
    const f32 t = m_clock - m_delay;
    if (t < 0.0f) {
        SetPosition(0.0f, kRise);
        SetAlpha(0);
    } else if (t < kEntryLength) {
        SetPosition(0.0f, EaseSin(kRise, 0.0f, 0.0f, kEntryLength, t));
        // Eased from 0 to 1 and scaled to a byte: 0.5 becomes 127.
        SetAlpha(static_cast<u32>(EaseSin(0.0f, 1.0f, 0.0f, kEntryLength, t) * 255.0f));
    } else {
        // Typing waits until the bubble is fully in, at 0.8 + 0.5 = 1.3 on the clock. This branch
        // runs on every later frame too, so without the flag each frame would complete or advance
        // a message.
        if (!m_firstShown) {
            m_firstShown = true;
            ShowNextMessage();
        }
        SetPosition(0.0f, 0.0f);
        SetAlpha(255);
    }
    // Until the context is running the bubble stays at its start, lowered and invisible.
    if (m_context->running)
        if (const OrvEngine::CTime* time = OrvEngine::CTime::GetInstance())
            m_clock += time->m_frameDelta;
}

} // namespace tq::MiniGame::Dialog::Assistant
