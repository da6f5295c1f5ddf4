/*
 * Runs ParseIconTokens on sample texts and checks both of its results: the text, which it edits in
 * place, and the returned list of icon positions and paths. A token is a dollar sign with two
 * decimal digits, and four spaces take its place.
 */
#include "game/minigame_scene/icon_tokens.h"

#include <gtest/gtest.h>

namespace {

using namespace tq::MiniGame::Dialog::BarMsg;

// The lists indexes and files run in parallel, with one entry per token in text order.
struct STokenCase {
    std::u16string text;
    std::u16string work;
    std::vector<size_t> indexes;
    std::vector<std::u16string> files;
};

void PrintTo(const STokenCase& c, std::ostream* os) {
    *os << testing::PrintToString(c.text);
}

class IconTokensTest : public testing::TestWithParam<STokenCase> {};

TEST_P(IconTokensTest, ReplacesEachTokenByRoomForItsIcon) {
    std::u16string work = GetParam().text;
    const std::vector<SIconToken> tokens = ParseIconTokens(work);
    EXPECT_TRUE(work == GetParam().work);
    // Must stop the test on a mismatch, as the loop indexes the expected lists by the number of
    // tokens found.
    ASSERT_EQ(tokens.size(), GetParam().indexes.size());
    for (size_t i = 0; i < tokens.size(); ++i) {
        EXPECT_EQ(tokens[i].index, GetParam().indexes[i]) << i;
        EXPECT_TRUE(tokens[i].path == u"data/tq/texture/icon/icon_message/" + GetParam().files[i]) << i;
    }
}

// A replacement is one character longer than its token. In the case with a line break the second
// token starts at 4 in the input but at 4 + 1 = 5 in the result.
INSTANTIATE_TEST_SUITE_P(
    Texts, IconTokensTest,
    testing::Values(
        STokenCase{
            u"Click on all the $13 panels.", u"Click on all the      panels.", {17}, {u"icon_hogan_01.png"}},
        // Indexes are those of the text after the earlier replacements.
        STokenCase{u"from $10 to $11.",
                   u"from      to     .",
                   {5, 13},
                   {u"icon_saitan_00_0.png", u"icon_saitan_00_1.png"}},
        STokenCase{u"$30\n$31", u"    \n    ", {0, 5}, {u"icon_gokaku_00_0.png", u"icon_gokaku_00_1.png"}},
        STokenCase{u"$99 and $07", u"     and     ", {0, 9}, {u"icon_dummy.png", u"icon_dummy.png"}},
        STokenCase{u"$$13", u"$    ", {1}, {u"icon_hogan_01.png"}},
        // No token: a "$" without two digits after it stays.
        STokenCase{u"Costs $5.", u"Costs $5.", {}, {}}, STokenCase{u"ends in $1", u"ends in $1", {}, {}},
        STokenCase{u"$", u"$", {}, {}}, STokenCase{u"$1a", u"$1a", {}, {}},
        // Digits of other scripts are not the two decimal digits of a token.
        STokenCase{
            u"\u0661\u0662 $\u0661\u0662 $\uFF11\uFF13", u"\u0661\u0662 $\u0661\u0662 $\uFF11\uFF13", {}, {}},
        STokenCase{u"", u"", {}, {}}));

} // namespace
