/*
 * Turns notice kinds into the texts the assistant speaks. BuildNoticeMessages formats the kinds in
 * order and then thins out the list; FormatAssistantMessage either puts a title's name into a
 * sentence or returns a fixed one.
 */
#include "game/minigame_scene/assistant_messages.h"

#include <algorithm>

#include "game/core/text.h"

namespace tq::MiniGame::Dialog::Assistant {

namespace {

constexpr i32 kTitleEarnedText = 340;
constexpr i32 kInfoUpdatedText = 339;
constexpr std::u16string_view kPlaceholder = u"%s";

} // namespace

// The two ranges run in opposite directions: kinds 0 to 9 give ids 733 down to 724, kinds 10 to 19
// give 734 up to 743.
i32 GetPlaceholderText(i32 kind) {
    if (kind >= 0 && kind <= 9)
        return 733 - kind;
    if (kind >= 10 && kind <= 19)
        return 724 + kind;
    return 0;
}

std::u16string FormatAssistantMessage(i32 kind) {
    const CText* texts = CText::GetInstance();
    if (!texts)
        return {};
    if (kind >= 0 && kind <= 19) {
        // The language text is data, never a format: only the first "%s" is replaced, as it stands.
        std::u16string message = texts->GetText(kTitleEarnedText);
        const size_t at = message.find(kPlaceholder);
        // A sentence without the placeholder is returned unchanged.
        if (at != std::u16string::npos)
            message.replace(at, kPlaceholder.size(), texts->GetText(GetPlaceholderText(kind)));
        return message;
    }
    if (kind >= 20 && kind <= 30)
        return texts->GetText(kInfoUpdatedText);
    return {};
}

std::vector<SAssistantMessage> BuildNoticeMessages(const std::vector<i32>& kinds) {
    std::vector<SAssistantMessage> messages;
    messages.reserve(kinds.size());
    for (i32 kind : kinds)
        messages.push_back({FormatAssistantMessage(kind), 0});
    // std::unique merges neighbours only. Kinds 20 and 21 share one text, so next to each other
    // they become a single message.
    messages.erase(std::unique(messages.begin(), messages.end()), messages.end());
    std::erase_if(messages, [](const SAssistantMessage& m) { return m.text.empty() && m.expression == 0; });
    return messages;
}

} // namespace tq::MiniGame::Dialog::Assistant
