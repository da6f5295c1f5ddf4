// The assistant's messages: what each says and the face it is said with, and the notice messages
// made from notice kinds (titles earned, the Info page updated).
#pragma once

#include <string>
#include <vector>

#include "engine/core/types.h"

namespace tq::MiniGame::Dialog::Assistant {

struct SAssistantMessage {
    std::u16string text; // may hold "\n" line breaks
    i32 expression = 0;  // 0 normal, 1 laugh, 2 grieve

    bool operator==(const SAssistantMessage&) const = default;
};

// One message per kind, in order, without repeats of the one before and without empty ones.
std::vector<SAssistantMessage> BuildNoticeMessages(const std::vector<i32>& kinds);
// Kinds 0-19: a title earned; 20-30: the Info page was updated; any other kind: empty.
std::u16string FormatAssistantMessage(i32 kind);
// The text id of the title of kinds 0-19; 0 (the empty text) for any other kind.
i32 GetPlaceholderText(i32 kind);

} // namespace tq::MiniGame::Dialog::Assistant
