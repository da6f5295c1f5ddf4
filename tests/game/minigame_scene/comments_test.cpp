/*
 * Checks how a game's result becomes a comment of the assistant. SelectResultComment tests for
 * perfect, new record, good and tired in that order, then picks an entry by voice group, situation
 * and variant. The plain tests pass the variant in; the fixture tests go through the message
 * builders, where chance picks the wording, so they need the random generator and many draws. The
 * last test fixes the order of the complete list that BuildTestMessages returns.
 */
#include "game/minigame_scene/comments.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "game/core/rand.h"
#include "game/core/text.h"
#include "game/minigame_scene/game_dialog_data.h"
#include "game/minigame_scene/state_test.h"
#include "tests/game/minigame_scene/scene_fixture.h"

namespace {

using namespace tq::MiniGame::Dialog;

// With game 25 six cleared exercises count as perfect and five do not; the cases below rely on
// that default.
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
        // Signed like the score it is compared with: 0x8000 reads as -32768, which is below a
        // threshold of 0 and so counts as tired. A score equal to the threshold is still good.
        i16 threshold;
        bool newRecord;
        bool variant;
        SCommentEntry expected;
    };
    // The text number is 214 + 8 x group + 2 x situation + variant, with the situations numbered 0
    // to 3 from perfect to tired. Group 1, good, second variant gives 214 + 8 + 4 + 1 = 227.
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

// All 24 entries, reached through the four situations of each voice group and both variants.
TEST(Comments, EveryEntryOfTheResultCommentTable) {
    // Eight values for each voice group, two for each situation. The two variants of a situation
    // can differ: entries 10 and 11, the new record of group 1, have 0 and 1.
    const int expressions[24] = {1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 2, 2, 1, 1, 1, 0, 0, 0, 2, 2};
    struct Situation {
        SGameResultRecord record;
        bool newRecord;
    };
    // Each row fails the checks before its own. The new record has a score of only 100, below the
    // threshold, so it also shows that a record wins over tired.
    const Situation situations[4] = {
        {Played(6, 100), false}, // perfect
        {Played(5, 100), true},  // new record
        {Played(5, 600), false}, // good: not below the threshold 500
        {Played(5, 499), false}, // tired
    };
    for (int group = 0; group < 3; ++group)
        for (int situation = 0; situation < 4; ++situation)
            for (int variant = 0; variant < 2; ++variant) {
                // The highest index is 2 x 8 + 3 x 2 + 1 = 23, which leads to text 237.
                const int index = group * 8 + situation * 2 + variant;
                const Situation& c = situations[situation];
                EXPECT_EQ(SelectResultComment(c.record, group, 500, c.newRecord, variant == 1),
                          (SCommentEntry{214 + index, expressions[index]}))
                    << "entry " << index;
            }
}

TEST(Comments, TheScoreCommentIsEachGroupsEncouragementForBothVariants) {
    // The groups lie 13 texts apart: 280, 293 and 306.
    EXPECT_EQ(SelectScoreComment(0, false), (SCommentEntry{280, 0}));
    EXPECT_EQ(SelectScoreComment(0, true), (SCommentEntry{280, 0}));
    EXPECT_EQ(SelectScoreComment(1, true), (SCommentEntry{293, 0}));
    EXPECT_EQ(SelectScoreComment(2, false), (SCommentEntry{306, 0}));
}

class CommentMessagesTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scene.Ready());
        // The generator must exist before a message is built, because the wording is drawn from
        // it.
        tq::CRand::Create();
    }
    void TearDown() override { tq::CRand::Destroy(); }

    // The texts the result comment took over many draws.
    std::set<std::u16string> ResultTexts(int exercisesCleared) {
        SGameDialogData data;
        data.param.gameIds[0] = 25;
        // A score of 300 still counts as good here: the texts expected for an imperfect play are
        // the good ones of group 0, not the tired ones.
        data.results[0] = Played(exercisesCleared, 300);
        std::set<std::u16string> texts;
        // If both wordings are equally likely, the chance that 64 draws miss one of them is 1 in 2
        // to the power of 63.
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
    // Comparing whole sets asks for two things: both wordings turn up, and no other text does.
    EXPECT_EQ(ResultTexts(6), (std::set<std::u16string>{Text(214), Text(215)}));
    EXPECT_EQ(ResultTexts(2), (std::set<std::u16string>{Text(218), Text(219)}));
    const auto score = BuildScoreMessages();
    ASSERT_EQ(score.size(), 1u);
    EXPECT_EQ(score[0].text, Text(280));
    EXPECT_FALSE(score[0].text.empty());
}

// After the notices: texts 165 to 172, the score comments, the result comments, then texts 238 to 267,
// each with its expression.
TEST_F(CommentMessagesTest, TheTestListHoldsTheNoticesThenEveryCommentInItsOrder) {
    // Pairs of text number and expression for the end of the list, 8 + 42 + 24 + 30 = 104 in all.
    std::vector<std::pair<int, int>> tail;
    const int first[8] = {1, 1, 2, 2, 2, 0, 0, 0};
    for (int i = 0; i < 8; ++i)
        tail.emplace_back(165 + i, first[i]);
    // Three runs of 14, one for each group. The last two entries of a run share a text, just as
    // SelectScoreComment gives the same entry for both variants.
    const int scoreTexts[42] = {268, 269, 270, 271, 272, 273, 274, 275, 276, 277, 278, 279, 280, 280,
                                281, 282, 283, 284, 285, 286, 287, 288, 289, 290, 291, 292, 293, 293,
                                294, 295, 296, 297, 298, 299, 300, 301, 302, 303, 304, 305, 306, 306};
    const int scoreExpressions[42] = {1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 2, 0, 0, 0, 1, 1, 1, 0, 1, 1, 0,
                                      0, 0, 0, 2, 1, 0, 0, 1, 1, 1, 0, 1, 1, 0, 0, 0, 0, 2, 1, 0, 0};
    for (int i = 0; i < 42; ++i)
        tail.emplace_back(scoreTexts[i], scoreExpressions[i]);
    // The same 24 values as in EveryEntryOfTheResultCommentTable; a changed expression has to be
    // entered in both places.
    const int resultExpressions[24] = {1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0, 1,
                                       0, 0, 2, 2, 1, 1, 1, 0, 0, 0, 2, 2};
    for (int i = 0; i < 24; ++i)
        tail.emplace_back(214 + i, resultExpressions[i]);
    const int last[30] = {1, 1, 1, 0, 1, 0, 0, 0, 2, 0, 1, 1, 1, 0, 1,
                          0, 0, 0, 1, 2, 1, 1, 1, 0, 1, 0, 0, 0, 0, 2};
    for (int i = 0; i < 30; ++i)
        tail.emplace_back(238 + i, last[i]);

    const auto messages = BuildTestMessages();
    // Must hold before the subtraction below, since an unsigned difference would wrap round to a
    // huge index.
    ASSERT_GT(messages.size(), tail.size());
    // Lining the tail up from the back keeps the comparison apart from the number of notices. That
    // number is checked last: 31 kinds, less 11, plus the one they fold into, is 21.
    const size_t start = messages.size() - tail.size();
    for (size_t i = 0; i < tail.size(); ++i)
        EXPECT_EQ(messages[start + i],
                  (tq::MiniGame::Dialog::Assistant::SAssistantMessage{Text(tail[i].first), tail[i].second}))
            << "text " << tail[i].first;
    // The notices before them: kinds 0 to 30, the eleven info notices folded into one.
    EXPECT_EQ(start, 21u);
}

} // namespace
