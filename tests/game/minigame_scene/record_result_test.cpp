/*
 * Checks how the result of one play is stored among the twelve records of the game dialog data.
 * The current repeat and the current game select the record, and the category is looked up from
 * the game id. A play outside the records is ignored.
 */
#include "game/minigame_scene/record_result.h"

#include <gtest/gtest.h>

#include "game/minigame_scene/game_dialog_data.h"

namespace {

using namespace tq::MiniGame::Dialog;

TEST(RecordResult, FreshRecordsHoldTheEmptyGame) {
    // Id 37 with category 4 marks a record as unused.
    const SGameDialogData data;
    for (const SGameResultRecord& record : data.results) {
        EXPECT_EQ(record.gameId, 37);
        EXPECT_EQ(record.category, 4);
        EXPECT_EQ(record.score, 0);
    }
    EXPECT_EQ(data.currentState, STATE_NULL);
    EXPECT_EQ(data.backgroundMode, BACKGROUND_NONE_YET);
}

TEST(RecordResult, WritesTheCurrentPlaysRecordWithItsCategory) {
    SGameDialogData data;
    data.param.gameIds[0] = 25;
    data.param.gameIds[1] = 12;
    data.currentGame = 1;
    data.currentRepeat = 2;
    RecordResult(data, 812, 33.5f, -3, 28);
    // Three games make up one repeat, so repeat 2 and game 1 give record 2 * 3 + 1 = 7.
    const SGameResultRecord& record = data.results[2 * 3 + 1];
    EXPECT_EQ(record.gameId, 12);
    EXPECT_EQ(record.category, 1);
    EXPECT_EQ(record.score, 812);
    EXPECT_EQ(record.age, 33.5f);
    EXPECT_EQ(record.exercisesCleared, -3); // widened with its sign
    EXPECT_EQ(record.secondsLeft, 28);
    // The other eleven records must still hold the unused id.
    for (int i = 0; i < SGameDialogData::kResultCount; ++i) {
        if (i != 7) {
            EXPECT_EQ(data.results[i].gameId, 37) << i;
        }
    }
}

TEST(RecordResult, AGameWithoutARowHasCategoryFour) {
    SGameDialogData data;
    // The current game and repeat keep their defaults, which select record 0.
    data.param.gameIds[0] = 40;
    RecordResult(data, 0, 0.0f, 0, 0);
    EXPECT_EQ(data.results[0].gameId, 40);
    EXPECT_EQ(data.results[0].category, 4);
}

TEST(RecordResult, APlayBeyondTheTwelveRecordsWritesNothing) {
    SGameDialogData data;
    data.param.gameIds[2] = 25;
    data.currentGame = 2;
    data.currentRepeat = 4; // record 14
    const SGameDialogData before = data;
    RecordResult(data, 500, 20.0f, 6, 10);
    for (int i = 0; i < SGameDialogData::kResultCount; ++i)
        EXPECT_EQ(data.results[i].score, before.results[i].score) << i;
    // With game 2 still current, the index is -1 * 3 + 2 = -1, so the lower end is guarded as
    // well.
    data.currentRepeat = -1;
    RecordResult(data, 500, 20.0f, 6, 10);
    EXPECT_EQ(data.results[0].score, 0);
}

} // namespace
