// The assistant's comments on a play and on the final score: two constant tables in three voices,
// how one entry is chosen, and the one-message lists the result and score states show.
#pragma once

#include <array>
#include <vector>

#include "engine/core/types.h"
#include "game/minigame_scene/assistant_messages.h"

namespace tq::MiniGame::Dialog {

struct SGameDialogData;
struct SGameResultRecord;

struct SCommentEntry {
    i32 textId = 0;
    i32 expression = 0; // 0 normal, 1 laugh, 2 grieve

    bool operator==(const SCommentEntry&) const = default;
};

// Per voice group: perfect, new record, good, tired; two wordings each.
inline constexpr i32 kResultCommentGroupSize = 8;
inline constexpr i32 kResultCommentCount = 3 * kResultCommentGroupSize;
// Per voice group: seven pairs of wordings.
inline constexpr i32 kScoreCommentGroupSize = 14;
inline constexpr i32 kScoreCommentCount = 3 * kScoreCommentGroupSize;

extern const std::array<SCommentEntry, kResultCommentCount> ResultCommentTable;
extern const std::array<SCommentEntry, kScoreCommentCount> ScoreCommentTable;

// group 0-2; the score is compared as a signed 16-bit number.
SCommentEntry SelectResultComment(const SGameResultRecord& record, i32 group, i16 threshold, bool newRecord,
                                  bool variant);
// The general encouragement, pair 6 of the group.
SCommentEntry SelectScoreComment(i32 group, bool variant);

// One comment on the current play, its wording drawn at random.
std::vector<Assistant::SAssistantMessage> BuildResultMessages(const SGameDialogData& data);
std::vector<Assistant::SAssistantMessage> BuildScoreMessages();

} // namespace tq::MiniGame::Dialog
