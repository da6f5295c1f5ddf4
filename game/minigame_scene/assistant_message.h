// CMiniGameAssistant_Message: the speech bubble that rises and fades in, then types the assistant's
// messages one after the other into its chat box.
#pragma once

#include <vector>

#include "game/minigame_scene/assistant.h"

namespace OrvEngine {
class CChatBox;
}

namespace tq::MiniGame::Dialog::Assistant {

class CMiniGameAssistant_Message : public OrvEngine::CDialog {
public:
    static constexpr f32 kRise = 32.0f;
    static constexpr f32 kEntryLength = 0.5f;
    static constexpr f32 kTypingInterval = 0.1f;

    // character: takes each message's face; may be null.
    CMiniGameAssistant_Message(CMiniGameAssistant::CContext* context,
                               const std::vector<SAssistantMessage>& messages,
                               CMiniGameAssistant_Character* character, f32 delay);

    void Update() override;

    // Completes the message being typed, or starts the next one; false once there is none (or no
    // message at all).
    bool ShowNextMessage();

    OrvEngine::CChatBox* GetChatBox() const { return m_chatBox; }
    i32 GetNextIndex() const { return m_nextIndex; }

private:
    CMiniGameAssistant::CContext* m_context; // not owned
    f32 m_clock = 0.0f;
    f32 m_delay;
    OrvEngine::CChatBox* m_chatBox = nullptr; // a child
    std::vector<SAssistantMessage> m_messages;
    i32 m_nextIndex = 0;
    bool m_firstShown = false;
    CMiniGameAssistant_Character* m_character; // not owned
};

} // namespace tq::MiniGame::Dialog::Assistant
