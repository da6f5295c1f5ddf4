/*
 * Files the outcome of one play into the flat result array of the dialog data, looking up the game
 * id and its category on the way.
 */
#include "game/minigame_scene/record_result.h"

#include "game/minigame_scene/game_category.h"
#include "game/minigame_scene/game_dialog_data.h"

namespace tq::MiniGame::Dialog {

void RecordResult(SGameDialogData& data, u16 score, f32 age, i16 exercisesCleared, i16 secondsLeft) {
    // Checked before the index is formed, because game 3 of repeat 0 would otherwise land on game
    // 0 of repeat 1.
    if (data.currentGame < 0 || data.currentGame >= SGameDialogData::kGameSlots || data.currentRepeat < 0)
        return;
    const i32 index = data.currentRepeat * SGameDialogData::kGameSlots + data.currentGame;
    if (index >= SGameDialogData::kResultCount)
        return;
    SGameResultRecord& record = data.results[index];
    record.gameId = data.param.gameIds[data.currentGame];
    record.category = GetMiniGameCategory(record.gameId);
    record.score = score;
    record.age = age;
    record.exercisesCleared = exercisesCleared;
    record.secondsLeft = secondsLeft;
}

} // namespace tq::MiniGame::Dialog
