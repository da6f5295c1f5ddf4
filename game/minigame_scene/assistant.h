// CMiniGameAssistant: the character who comments on the player's results. It types each message into
// a speech bubble behind a green Next or OK button; it never closes itself: its owner reads the
// finished flag of the shared context, then removes and closes it.
#pragma once

#include <memory>
#include <vector>

#include "engine/dialog/dialog.h"
#include "game/minigame_scene/assistant_messages.h"

namespace tq::MiniGame::Dialog::Assistant {

class CMiniGameAssistant_Character;
class CMiniGameAssistant_Message;

// The kind of an assistant that is only its button, without character and bubble.
inline constexpr i32 kAssistantButtonOnly = 5;

class CMiniGameAssistant : public OrvEngine::CDialog {
public:
    // Shared by the assistant and its three children.
    class CContext {
    public:
        virtual ~CContext() = default;

        CMiniGameAssistant* assistant = nullptr; // not owned
        u8 mode = 0;                             // 0: runs at once; otherwise waits for a first click
        bool running = false;                    // the character's and the bubble's clocks run
        bool finished = false;                   // a click found no further message
    };

    // kind: a character of GetAssistantChatImagePath, or kAssistantButtonOnly. okLabel: "OK", else "Next".
    CMiniGameAssistant(i32 kind, const std::vector<SAssistantMessage>& messages, bool okLabel, u8 mode);
    ~CMiniGameAssistant() override;

    CContext* GetContext() const { return m_context.get(); }
    bool HasCharacter() const { return m_hasCharacter; }
    CMiniGameAssistant_Character* GetCharacter() const { return m_character; }
    CMiniGameAssistant_Message* GetMessage() const { return m_message; }

private:
    std::unique_ptr<CContext> m_context; // gone before the children, which only point at it
    bool m_hasCharacter = false;
    CMiniGameAssistant_Character* m_character = nullptr; // children
    CMiniGameAssistant_Message* m_message = nullptr;
};

} // namespace tq::MiniGame::Dialog::Assistant
