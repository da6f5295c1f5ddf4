/*
 * Checks what the mini-games share: starting and destroying a game, the mark and the closing
 * banner, the published result, the countdown sounds and the two tables looked up by game id. A
 * stub game records what StartMiniGame has done by the time Init runs, and the picture tests read
 * texture coordinates back from a layer's first sprite instead of drawing. The logic keeps its
 * state in process-wide globals, which the MiniGameTest fixture resets around its own tests. The
 * result and countdown tests run without that fixture and check only what they have just set or
 * cleared.
 */
#include "minigame/mini_game.h"

#include <gtest/gtest.h>

#include "engine/sprite/sprite.h"
#include "minigame/mini_game_tables.h"
#include "minigame/sprite_layer.h"
#include "tests/minigame/minigame_fixture.h"
#include "tests/minigame/sound_recorder.h"

namespace {

// A game that does nothing but record its start. Init's 7 is an arbitrary value that StartMiniGame
// has to hand back, and the -1 in offsetAtInit cannot be taken for a real offset of 0 if Init was
// skipped.
class RecordingGame : public CMiniGame {
public:
    void Destroy() override { DestroyMiniGameInstance(); }
    int Init() override {
        ++inits;
        offsetAtInit = PlayfieldOffsetY;
        return 7;
    }
    bool Update() override { return finished; }
    void Draw() override {}
    void Cleanup() override {}
    int GetId() override { return 99; }

    int inits = 0;
    int offsetAtInit = -1;
};

using MiniGameTest = minigametest::MiniGameTest;

// Texture coordinates are fractions of the sheet, so the pixel edges are divided by its size: the
// second mark's right edge is (474 + 264) / 765.
void ExpectSourceRect(SSpriteLayer* layer, float x, float y, float w, float h, float texW, float texH) {
    float left = 0, top = 0, right = 0, bottom = 0;
    layer->Sprite(0).GetUV(&left, &top, &right, &bottom);
    EXPECT_FLOAT_EQ(left, x / texW);
    EXPECT_FLOAT_EQ(top, y / texH);
    EXPECT_FLOAT_EQ(right, (x + w) / texW);
    EXPECT_FLOAT_EQ(bottom, (y + h) / texH);
}

TEST_F(MiniGameTest, StartMakesHiddenMarksThenRunsInit) {
    RecordingGame game;
    game.finished = true;
    // A leftover offset. It must be 0 when Init reads it, so the start has to clear it before
    // calling Init, not after.
    PlayfieldOffsetY = 20;
    SSpriteLayer* earlier = CreateSpriteLayer(25); // a slot filled by an earlier game
    LayerSlots[7] = earlier;
    // Takes the layer off the list without deleting it, so the test still owns it.
    ClearSpriteLayers();
    EXPECT_EQ(StartMiniGame(&game), 7);
    // The start must only forget the slot: had it deleted the layer, this would be a second
    // delete.
    delete earlier;
    EXPECT_FALSE(game.finished);
    EXPECT_EQ(game.inits, 1);
    EXPECT_EQ(game.offsetAtInit, 0);
    EXPECT_EQ(LayerSlots[7], nullptr);
    ASSERT_NE(MarkLayer, nullptr);
    ASSERT_NE(FinishLayer, nullptr);
    EXPECT_EQ(MarkLayer->priority, 100);
    EXPECT_EQ(FinishLayer->priority, 200);
    EXPECT_FALSE(IsSpriteLayerActive(MarkLayer));
    EXPECT_FALSE(IsSpriteLayerActive(FinishLayer));
    float x = 0, y = 0;
    MarkLayer->Sprite(0).GetPosition(&x, &y);
    EXPECT_EQ(x, 92.0f);
    EXPECT_EQ(y, 70.0f);
}

TEST_F(MiniGameTest, MarksShowTheirPictures) {
    RecordingGame game;
    StartMiniGame(&game);
    ShowMark(1);
    EXPECT_TRUE(IsSpriteLayerActive(MarkLayer));
    ExpectSourceRect(MarkLayer, 23, 0, 305, 302, 765, 302);
    ShowMark(2);
    EXPECT_TRUE(IsSpriteLayerActive(MarkLayer));
    ExpectSourceRect(MarkLayer, 474, 0, 264, 302, 765, 302);
    // A kind without a picture hides the mark, and so does 0. The mark is shown again in between
    // so that hiding by 0 is a real change.
    ShowMark(3);
    EXPECT_FALSE(IsSpriteLayerActive(MarkLayer));
    ShowMark(1);
    ShowMark(0);
    EXPECT_FALSE(IsSpriteLayerActive(MarkLayer));
}

TEST_F(MiniGameTest, FinishShowsTimeUpUnlessAllDone) {
    RecordingGame game;
    StartMiniGame(&game);
    // These kinds take the lower half of the 300 x 200 sheet, from 100 / 200 = 0.5 to 1. Kind 2
    // takes the upper half, and 0 hides the banner.
    for (int kind : {1, 3, -1}) {
        ShowFinish(kind);
        EXPECT_TRUE(IsSpriteLayerActive(FinishLayer));
        ExpectSourceRect(FinishLayer, 0, 100, 300, 100, 300, 200);
    }
    ShowFinish(2);
    ExpectSourceRect(FinishLayer, 0, 0, 300, 100, 300, 200);
    float x = 0, y = 0;
    FinishLayer->Sprite(0).GetPosition(&x, &y);
    EXPECT_EQ(x, 100.0f);
    EXPECT_EQ(y, 190.0f);
    ShowFinish(0);
    EXPECT_FALSE(IsSpriteLayerActive(FinishLayer));
}

TEST_F(MiniGameTest, DestroyDeletesTheInstance) {
    // Made with new because Destroy ends in the function that deletes the instance and empties the
    // pointer.
    MiniGameInstance = new RecordingGame;
    MiniGameInstance->Destroy();
    EXPECT_EQ(MiniGameInstance, nullptr);
    DestroyMiniGameInstance(); // nothing when empty
    EXPECT_EQ(MiniGameInstance, nullptr);
}

struct PublishCase {
    int score;
    int published;
};

class PublishResultTest : public testing::TestWithParam<PublishCase> {};

// The score is held between 0 and 1000, so 1234 becomes 1000 and -5 becomes 0, while the cleared
// count and the frames pass through unchanged.
TEST_P(PublishResultTest, ScoreIsClamped) {
    PublishResult(4, 2100, GetParam().score);
    EXPECT_EQ(MiniGameScore, GetParam().published);
    EXPECT_EQ(ExercisesCleared, 4);
    EXPECT_EQ(FramesUsed, 2100);
}

INSTANTIATE_TEST_SUITE_P(Scores, PublishResultTest,
                         testing::Values(PublishCase{1234, 1000}, PublishCase{-5, 0}, PublishCase{0, 0},
                                         PublishCase{1000, 1000}, PublishCase{637, 637}));

TEST(PlayCountdownSoundsTest, WarningsThenTicksOverAWholeGame) {
    // The recorder is process-wide and no fixture empties it here, so sounds of an earlier test
    // would be counted at frame 2700.
    minigametest::PlayedSounds().clear();
    std::vector<std::pair<int, unsigned>> heard;
    // 2700 frames are 45 seconds at 60 a second. The loop goes on to -1 because a game's clock can
    // end there, and neither 0 nor -1 may make a sound.
    for (int frames = 2700; frames >= -1; --frames) {
        PlayCountdownSounds(frames);
        for (unsigned sound : minigametest::PlayedSounds())
            heard.emplace_back(frames, sound);
        minigametest::PlayedSounds().clear();
    }
    // The warnings come with 20 and 10 seconds left. From 540 on a tick comes every 60 frames,
    // sound 3 on odd seconds and 2 on even ones: 540 / 60 = 9 gives 3.
    EXPECT_EQ(heard, (std::vector<std::pair<int, unsigned>>{{1200, 22},
                                                            {600, 22},
                                                            {540, 3},
                                                            {480, 2},
                                                            {420, 3},
                                                            {360, 2},
                                                            {300, 3},
                                                            {240, 2},
                                                            {180, 3},
                                                            {120, 2},
                                                            {60, 3}}));
}

// Every row of both tables of the 36 games: category, exercises, seconds, age-formula flag, then the
// keyboard's kind and variant.
TEST(MiniGameTablesTest, EveryRowOfBothTables) {
    struct Row {
        int id, category, exerciseCount, timeLimitSeconds, flag, keyboardKind, keyboardVariant;
    };
    const Row rows[kMiniGameCount] = {
        {0, 0, 30, 30, 1, 1, 0},  {1, 0, 12, 30, 1, 0, 0},  {2, 0, 25, 30, 1, 2, 1},
        {3, 0, 10, 45, 1, 0, 0},  {4, 0, 25, 30, 1, 2, 0},  {5, 0, 8, 45, 0, 0, 0},
        {6, 0, 8, 40, 0, 2, 2},   {7, 0, 3, 45, 0, 0, 0},   {8, 0, 10, 40, 0, 0, 0},
        {9, 0, 10, 45, 0, 2, 3},  {10, 0, 5, 45, 0, 0, 0},  {11, 0, 6, 45, 0, 0, 0},
        {12, 1, 8, 40, 1, 0, 0},  {13, 1, 12, 40, 1, 0, 0}, {14, 1, 12, 40, 1, 0, 0},
        {15, 1, 8, 45, 1, 0, 0},  {16, 1, 8, 40, 1, 0, 0},  {17, 1, 45, 40, 0, 0, 0},
        {18, 1, 6, 40, 0, 0, 0},  {19, 1, 20, 30, 0, 0, 0}, {20, 1, 6, 40, 0, 0, 0},
        {21, 1, 12, 45, 0, 0, 0}, {22, 1, 8, 45, 0, 0, 0},  {23, 1, 8, 40, 0, 0, 0},
        {24, 2, 12, 30, 1, 2, 4}, {25, 2, 6, 45, 1, 0, 0},  {26, 2, 12, 45, 1, 0, 0},
        {27, 2, 30, 35, 1, 0, 0}, {28, 2, 10, 40, 1, 0, 0}, {29, 2, 12, 30, 1, 0, 0},
        {30, 2, 12, 40, 0, 0, 0}, {31, 2, 6, 45, 0, 0, 0},  {32, 2, 8, 45, 0, 0, 0},
        {33, 2, 14, 40, 0, 0, 0}, {34, 2, 6, 45, 0, 0, 0},  {35, 2, 5, 45, 0, 0, 0},
    };
    for (const Row& row : rows) {
        const SMiniGameInfo* info = FindMiniGameInfo(row.id);
        const SMiniGameKeyboardInfo* keyboard = FindMiniGameKeyboard(row.id);
        ASSERT_NE(info, nullptr) << row.id;
        ASSERT_NE(keyboard, nullptr) << row.id;
        // Compared as vectors so that one failure prints all six values of the row.
        EXPECT_EQ((std::vector<int>{info->category, info->exerciseCount, info->timeLimitSeconds, info->flag,
                                    keyboard->kind, keyboard->variant}),
                  (std::vector<int>{row.category, row.exerciseCount, row.timeLimitSeconds, row.flag,
                                    row.keyboardKind, row.keyboardVariant}))
            << "game " << row.id;
    }
    // 36 is the first id past the last row. An id without a row must give null in both tables.
    for (int id : {36, 37, -1, 1000}) {
        EXPECT_EQ(FindMiniGameInfo(id), nullptr) << id;
        EXPECT_EQ(FindMiniGameKeyboard(id), nullptr) << id;
    }
}

} // namespace
