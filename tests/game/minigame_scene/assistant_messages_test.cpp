/*
 * Kinds of event are turned into the assistant's messages in three stages, each tested here. A
 * kind first gives the id of a title text, then that title is set into a sentence in the current
 * language, and finally a list of kinds becomes a list of messages without neighbouring repeats
 * and without empty entries. Kinds that have no title still pass through the second stage, where
 * they give either a general notice or an empty text.
 */
#include "game/minigame_scene/assistant_messages.h"

#include <gtest/gtest.h>

#include "game/core/language_index.h"
#include "tests/game/minigame_scene/scene_fixture.h"

namespace {

using namespace tq::MiniGame::Dialog::Assistant;

class AssistantMessagesTest : public testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so nothing is formatted when the
    // scene did not come up.
    void SetUp() override { ASSERT_TRUE(scene.Ready()); }
    void TearDown() override { LanguageIndex = 0; }

    scenetest::SceneFixture scene;
};

TEST_F(AssistantMessagesTest, TitleTextsRunDownThenUp) {
    // Kinds 0 to 9 use 733 minus the kind, so 9 gives 724; kinds 10 to 19 use 724 plus the kind,
    // so 19 gives 743. Other kinds give 0, meaning no title.
    const std::pair<i32, i32> cases[] = {{0, 733}, {9, 724}, {10, 734}, {19, 743}, {20, 0}, {-1, 0}, {99, 0}};
    for (const auto& [kind, text] : cases)
        EXPECT_EQ(GetPlaceholderText(kind), text) << "kind " << kind;
}

TEST_F(AssistantMessagesTest, ATitleReplacesThePlaceholderOthersGiveTheInfoNoticeOrNothing) {
    EXPECT_EQ(FormatAssistantMessage(0), u"You achieved\nthe title of: Turquoise");
    EXPECT_EQ(FormatAssistantMessage(10), u"You achieved\nthe title of: Platinum");
    EXPECT_EQ(FormatAssistantMessage(17), u"You achieved\nthe title of: Philosopher's-S");
    // Kind 20 has no title text but is not empty: the notice covers the kinds from 20 up to 30,
    // and 31 is the first one past it.
    EXPECT_EQ(FormatAssistantMessage(20), u"The Info page was updated.");
    EXPECT_EQ(FormatAssistantMessage(30), u"The Info page was updated.");
    EXPECT_EQ(FormatAssistantMessage(31), u"");
    EXPECT_EQ(FormatAssistantMessage(-1), u"");
}

TEST_F(AssistantMessagesTest, OnlyTheTwoPlaceholderCharactersAreReplaced) {
    LanguageIndex = 4; // the Italian text goes on after its placeholder
    EXPECT_EQ(FormatAssistantMessage(0), u"Hai ottenuto\nil titolo di Turchese.");
    EXPECT_EQ(FormatAssistantMessage(9), u"Hai ottenuto\nil titolo di Diamante.");
}

// Repeats are judged by the finished message, not by the kind, so 20 and 25 merge into one notice.
// Equal messages merge when they are neighbours: 6, 11, 6 keeps both rubies. The last row goes
// from info, ruby, ruby, info, empty to info, ruby, info.
TEST_F(AssistantMessagesTest, NoticesLoseRepeatsAndEmptyMessages) {
    const SAssistantMessage info{u"The Info page was updated.", 0};
    const SAssistantMessage ruby{u"You achieved\nthe title of: Ruby", 0};
    const SAssistantMessage gold{u"You achieved\nthe title of: Gold", 0};
    const struct {
        std::vector<i32> kinds;
        std::vector<SAssistantMessage> messages;
    } cases[] = {
        {{}, {}},
        {{6, 6}, {ruby}},
        {{20, 25}, {info}},
        {{31, 40, -3}, {}},
        {{6, 11, 6}, {ruby, gold, ruby}},
        {{6, 31, 6}, {ruby, ruby}}, // the empty one goes after the repeats
        {{20, 6, 6, 25, 99}, {info, ruby, info}},
    };
    for (const auto& c : cases) {
        const std::vector<SAssistantMessage> messages = BuildNoticeMessages(c.kinds);
        // The sizes must agree before the loop, which indexes both lists with the same counter.
        ASSERT_EQ(messages.size(), c.messages.size()) << testing::PrintToString(c.kinds);
        for (size_t i = 0; i < messages.size(); ++i)
            EXPECT_TRUE(messages[i] == c.messages[i]) << testing::PrintToString(c.kinds) << " at " << i;
    }
}

} // namespace
