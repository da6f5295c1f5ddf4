#include "game/minigame_scene/comments.h"

#include <gtest/gtest.h>

#include <set>

#include "game/core/rand.h"
#include "game/core/text.h"
#include "game/minigame_scene/game_dialog_data.h"
#include "game/minigame_scene/state_test.h"
#include "tests/game/minigame_scene/scene_fixture.h"

namespace {

using namespace tq::MiniGame::Dialog;

SGameResultRecord Played(int exercisesCleared, u16 score, int gameId = 25) {
    SGameResultRecord record;
    record.gameId = gameId;
    record.exercisesCleared = exercisesCleared;
    record.score = score;
    return record;
}

TEST(Comments, TheResultCommentFollowsTheSituationInItsVoiceGroup) {
    struct Case {
        SGameResultRecord record;
        int group;
        i16 threshold;
        bool newRecord;
        bool variant;
        SCommentEntry expected;
    };
    const Case cases[] = {
        {Played(6, 0), 0, 0, true, false, {214, 1}}, // perfect wins over a new record
        {Played(6, 900), 0, 0, false, true, {215, 1}},
        {Played(5, 900), 0, 0, true, false, {216, 1}},     // new record
        {Played(5, 0), 0, 0, false, false, {218, 0}},      // good: not below the threshold
        {Played(5, 499), 0, 500, false, true, {221, 0}},   // tired
        {Played(5, 0x8000), 0, 0, false, false, {220, 0}}, // the score read as a signed 16-bit number
        {Played(5, 600), 1, 500, false, true, {227, 0}},
        {Played(3, 100), 2, 500, false, false, {236, 2}},
        // A game without a row has no exercises, so nothing counts as perfect but zero cleared.
        {Played(0, 100, 40), 0, 0, false, false, {214, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SelectResultComment(c.record, c.group, c.threshold, c.newRecord, c.variant), c.expected)
            << "text " << c.expected.textId;
}

TEST(Comments, TheScoreCommentIsEachGroupsEncouragementForBothVariants) {
    EXPECT_EQ(SelectScoreComment(0, false), (SCommentEntry{280, 0}));
    EXPECT_EQ(SelectScoreComment(0, true), (SCommentEntry{280, 0}));
    EXPECT_EQ(SelectScoreComment(1, true), (SCommentEntry{293, 0}));
    EXPECT_EQ(SelectScoreComment(2, false), (SCommentEntry{306, 0}));
}

class CommentMessagesTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scene.Ready());
        tq::CRand::Create();
    }
    void TearDown() override { tq::CRand::Destroy(); }

    // The texts the result comment took over many draws.
    std::set<std::u16string> ResultTexts(int exercisesCleared) {
        SGameDialogData data;
        data.param.gameIds[0] = 25;
        data.results[0] = Played(exercisesCleared, 300);
        std::set<std::u16string> texts;
        for (int i = 0; i < 64; ++i) {
            const auto messages = BuildResultMessages(data);
            EXPECT_EQ(messages.size(), 1u);
            texts.insert(messages[0].text);
            EXPECT_EQ(messages[0].expression, exercisesCleared == 6 ? 1 : 0);
        }
        return texts;
    }
    const std::u16string& Text(int id) { return tq::CText::GetInstance()->GetText(id); }

    scenetest::SceneFixture scene;
};

TEST_F(CommentMessagesTest, APerfectPlayGetsOneOfThePerfectWordingsAndAnyOtherPlayOneOfTheGoodOnes) {
    EXPECT_EQ(ResultTexts(6), (std::set<std::u16string>{Text(214), Text(215)}));
    EXPECT_EQ(ResultTexts(2), (std::set<std::u16string>{Text(218), Text(219)}));
    const auto score = BuildScoreMessages();
    ASSERT_EQ(score.size(), 1u);
    EXPECT_EQ(score[0].text, Text(280));
    EXPECT_FALSE(score[0].text.empty());
}

TEST_F(CommentMessagesTest, TheTestListHoldsTheNoticesThenEveryCommentInItsOrder) {
    const auto messages = BuildTestMessages();
    const size_t tail = 8 + 42 + 24 + 30;
    ASSERT_GT(messages.size(), tail);
    const size_t first = messages.size() - tail;
    EXPECT_EQ(messages[first], (tq::MiniGame::Dialog::Assistant::SAssistantMessage{Text(165), 1}));
    EXPECT_EQ(messages[first + 8], (tq::MiniGame::Dialog::Assistant::SAssistantMessage{Text(268), 1}));
    EXPECT_EQ(messages[first + 8 + 42], (tq::MiniGame::Dialog::Assistant::SAssistantMessage{Text(214), 1}));
    EXPECT_EQ(messages.back(), (tq::MiniGame::Dialog::Assistant::SAssistantMessage{Text(267), 2}));
}

} // namespace
