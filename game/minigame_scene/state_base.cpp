/*
 * Turns the data block's game and repeat counters into a game id and a play record, answering
 * kEmptyGameId or a blank record when they are out of range.
 */
#include "game/minigame_scene/state_base.h"

namespace tq::MiniGame::Dialog {

i32 CurrentGameId(const SGameDialogData& data) {
    if (data.currentGame < 0 || data.currentGame >= SGameDialogData::kGameSlots)
        return kEmptyGameId;
    return data.param.gameIds[data.currentGame];
}

const SGameResultRecord& CurrentRecord(const SGameDialogData& data) {
    static const SGameResultRecord none;
    if (data.currentGame < 0 || data.currentGame >= SGameDialogData::kGameSlots || data.currentRepeat < 0)
        return none;
    // Repeat 2 of game 1 gives 2 x 3 + 1 = 7.
    const i32 index = data.currentRepeat * SGameDialogData::kGameSlots + data.currentGame;
    return index < SGameDialogData::kResultCount ? data.results[index] : none;
}

} // namespace tq::MiniGame::Dialog
