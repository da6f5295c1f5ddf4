#include "minigame/mini_game.h"

#include <gtest/gtest.h>

#include "engine/sprite/sprite.h"
#include "minigame/mini_game_tables.h"
#include "minigame/sprite_layer.h"
#include "tests/minigame/minigame_fixture.h"
#include "tests/minigame/sound_recorder.h"

namespace {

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
    PlayfieldOffsetY = 20;
    SSpriteLayer* earlier = CreateSpriteLayer(25); // a slot filled by an earlier game
    LayerSlots[7] = earlier;
    ClearSpriteLayers();
    EXPECT_EQ(StartMiniGame(&game), 7);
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
    ShowMark(3);
    EXPECT_FALSE(IsSpriteLayerActive(MarkLayer));
    ShowMark(1);
    ShowMark(0);
    EXPECT_FALSE(IsSpriteLayerActive(MarkLayer));
}

TEST_F(MiniGameTest, FinishShowsTimeUpUnlessAllDone) {
    RecordingGame game;
    StartMiniGame(&game);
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
    minigametest::PlayedSounds().clear();
    std::vector<std::pair<int, unsigned>> heard;
    for (int frames = 2700; frames >= -1; --frames) {
        PlayCountdownSounds(frames);
        for (unsigned sound : minigametest::PlayedSounds())
            heard.emplace_back(frames, sound);
        minigametest::PlayedSounds().clear();
    }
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

TEST(MiniGameTablesTest, RowsByIdAndNoneOutside) {
    const SMiniGameInfo* tracking = FindMiniGameInfo(25);
    ASSERT_NE(tracking, nullptr);
    EXPECT_EQ(tracking->category, 2);
    EXPECT_EQ(tracking->exerciseCount, 6);
    EXPECT_EQ(tracking->timeLimitSeconds * 60, 2700);
    EXPECT_EQ(tracking->flag, 1);
    EXPECT_EQ(FindMiniGameKeyboard(25)->kind, 0);
    EXPECT_EQ(FindMiniGameKeyboard(0)->kind, 1);
    EXPECT_EQ(FindMiniGameKeyboard(24)->kind, 2);
    EXPECT_EQ(FindMiniGameKeyboard(24)->variant, 4);
    EXPECT_EQ(FindMiniGameInfo(17)->exerciseCount, 45);
    for (int id : {36, 37, -1, 1000}) {
        EXPECT_EQ(FindMiniGameInfo(id), nullptr) << id;
        EXPECT_EQ(FindMiniGameKeyboard(id), nullptr) << id;
    }
    int flagged = 0;
    for (int id = 0; id < kMiniGameCount; ++id)
        flagged += FindMiniGameInfo(id)->flag;
    EXPECT_EQ(flagged, 16);
}

} // namespace
