/*
 * Chooses what the assistant says after a play and at the final score. The Select functions turn a
 * voice group, a pair and a variant into a table index and take no random number themselves, so
 * the same arguments give the same entry. The Build functions draw the variant, use group 0 and
 * turn the entry into a message with its text and expression.
 */
#include "game/minigame_scene/comments.h"

#include <algorithm>

#include "game/core/rand.h"
#include "game/minigame_scene/game_dialog_data.h"
#include "game/minigame_scene/scene_text.h"
#include "game/minigame_scene/state_base.h"
#include "minigame/mini_game_tables.h"

namespace tq::MiniGame::Dialog {

namespace {

// The values are pair numbers within a group of ResultCommentTable, so their order must match the
// table.
enum EResultSituation : i32 {
    SITUATION_PERFECT = 0,
    SITUATION_NEW_RECORD = 1,
    SITUATION_GOOD = 2,
    SITUATION_TIRED = 3,
};

constexpr i32 kEncouragementPair = 6;

bool DrawVariant() {
    CRand* rand = CRand::GetInstance();
    // The lowest bit picks the wording; without a generator it is the first one.
    return rand && (rand->Draw() & 1) != 0;
}

Assistant::SAssistantMessage ToMessage(const SCommentEntry& entry) {
    return {GetSceneText(entry.textId), entry.expression};
}

} // namespace

// Each row is one voice group, in the pair order of EResultSituation.
const std::array<SCommentEntry, kResultCommentCount> ResultCommentTable = {{
    {214, 1}, {215, 1}, {216, 1}, {217, 1}, {218, 0}, {219, 0}, {220, 0}, {221, 0},
    {222, 1}, {223, 1}, {224, 0}, {225, 1}, {226, 0}, {227, 0}, {228, 2}, {229, 2},
    {230, 1}, {231, 1}, {232, 1}, {233, 0}, {234, 0}, {235, 0}, {236, 2}, {237, 2},
}};

// The rows here do not follow the groups, which start at entries 0, 14 and 28.
const std::array<SCommentEntry, kScoreCommentCount> ScoreCommentTable = {{
    {268, 1}, {269, 1}, {270, 1}, {271, 0}, {272, 1}, {273, 0}, {274, 0}, {275, 0}, {276, 0},
    {277, 0}, {278, 2}, {279, 0}, {280, 0}, {280, 0}, {281, 1}, {282, 1}, {283, 1}, {284, 0},
    {285, 1}, {286, 1}, {287, 0}, {288, 0}, {289, 0}, {290, 0}, {291, 2}, {292, 1}, {293, 0},
    {293, 0}, {294, 1}, {295, 1}, {296, 1}, {297, 0}, {298, 1}, {299, 1}, {300, 0}, {301, 0},
    {302, 0}, {303, 0}, {304, 2}, {305, 1}, {306, 0}, {306, 0},
}};

SCommentEntry SelectResultComment(const SGameResultRecord& record, i32 group, i16 threshold, bool newRecord,
                                  bool variant) {
    const SMiniGameInfo* info = FindMiniGameInfo(record.gameId);
    const i32 exerciseCount = info ? info->exerciseCount : 0;
    // The checks run from best to worst and the first match wins, so a perfect play that is also a
    // new record gets the perfect comment.
    i32 situation = SITUATION_TIRED;
    if (record.exercisesCleared == exerciseCount)
        situation = SITUATION_PERFECT;
    else if (newRecord)
        situation = SITUATION_NEW_RECORD;
    else if (static_cast<i16>(record.score) >= threshold)
        situation = SITUATION_GOOD;
    // Group 1, good, second wording gives 8 + 4 + 1 = 13, the entry with text 227. The clamp on
    // group keeps the index within 0 to 23.
    const i32 index = std::clamp(group, 0, 2) * kResultCommentGroupSize + situation * 2 + (variant ? 1 : 0);
    return ResultCommentTable[size_t(index)];
}

SCommentEntry SelectScoreComment(i32 group, bool variant) {
    // Group 2 with the second wording gives 28 + 12 + 1 = 41, the last entry. Both wordings of
    // this pair are equal in each group, so the variant does not change the result with the
    // present table.
    const i32 index =
        std::clamp(group, 0, 2) * kScoreCommentGroupSize + kEncouragementPair * 2 + (variant ? 1 : 0);
    return ScoreCommentTable[size_t(index)];
}

std::vector<Assistant::SAssistantMessage> BuildResultMessages(const SGameDialogData& data) {
    const bool variant = DrawVariant();
    // With threshold 0, a score that is not negative as a 16-bit number counts as good; 40000
    // would turn into -25536 and count as tired.
    return {ToMessage(SelectResultComment(CurrentRecord(data), 0, 0, data.newRecord, variant))};
}

std::vector<Assistant::SAssistantMessage> BuildScoreMessages() {
    return {ToMessage(SelectScoreComment(0, DrawVariant()))};
}

} // namespace tq::MiniGame::Dialog
