// The five compiled language files of the build: their layout and their content.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/tools/text_compiler/compiled_texts.h"

namespace text_compiler::compiled {
namespace {

// English texts that must read exactly so.
const std::map<int, std::u16string> kQuotedEnglish = {
    {1, u"Zentho Age"},
    {7, u"Seconds"},
    {46, u"Yes"},
    {47, u"No"},
    {48, u"OK"},
    {52, u"Next"},
    {84, u"Are you sure ?"},
    {138, u"Best Score"},
    {139, u"1st Round"},
    {140, u"2nd Round"},
    {141, u"3rd Round"},
    {143, u"Time Limit :"},
    {144, u"Number of Exercises :"},
    {145, u"PAUSE"},
    {148, u"Questions"},
    {150, u"Correct answer rate"},
    {151, u"Time Remaining"},
    {152, u"Points"},
    {153, u"Self-average"},
    {154, u"Personal best"},
    {159, u"SCORE"},
    {160, u"rate"},
    {161, u"time"},
    {162, u"pts."},
    {163, u"BEST"},
    {164, u"Difference from your actual age"},
    {205, u"1 - Memorize the numbers and their positions."},
    {206, u"2 - Observe carefully the movement of numbers\nto different positions.\n\n"
          u"3 - Select the hidden numbers in ascending order."},
    {214, u"Wonderful ! A perfect score !"},
    {339, u"The Info page was updated."},
    {340, u"You achieved\nthe title of: %s"},
    {540, u"CALCULATION"},
    {541, u"MEMORY 1"},
    {542, u"BIG OR SMALL"},
    {543, u"GEARING"},
    {544, u"OPERATIONS 1"},
    {545, u"EQUAL SETS"},
    {546, u"OPERATIONS 2"},
    {547, u"WALL 11"},
    {548, u"SHORTEST WAY"},
    {549, u"MEMORY 2"},
    {550, u"SCALES"},
    {551, u"IN AND OUT"},
    {552, u"TANGRAM"},
    {553, u"CHOREOGRAPHY"},
    {554, u"PUZZLE 1"},
    {555, u"PAIRING 1"},
    {556, u"PAIRING 2"},
    {557, u"SORTING"},
    {558, u"POSITIONS"},
    {559, u"COMPOSITION"},
    {560, u"PUZZLE 2"},
    {561, u"BALANCE"},
    {562, u"SHAPING"},
    {563, u"PAIRING 3"},
    {564, u"MAJORITY"},
    {565, u"TRACKING"},
    {566, u"SERIES 1"},
    {567, u"CHANGE"},
    {568, u"LIGHTS"},
    {569, u"LADDERS"},
    {570, u"GROUPS"},
    {571, u"PIPES"},
    {572, u"LOTTERY"},
    {573, u"MISSING PART"},
    {574, u"SERIES 2"},
    {575, u"SLIDING"},
    {614, u"Do the calculations."},
    {616, u"Click on all the $13 panels."},
    {643, u"Trace the shortest route from $10 to $11."},
    {651, u"Memorize the numbers."},
    {652, u"Try to follow where the numbers move."},
    {653, u"Click on the numbers in order from small\nto large."},
    {724, u"Diamond"},
    {725, u"Emerald"},
    {726, u"Sapphire"},
    {727, u"Ruby"},
    {728, u"Jade"},
    {729, u"Opal"},
    {730, u"Pearl"},
    {731, u"Topaz"},
    {732, u"Amethyst"},
    {733, u"Turquoise"},
    {734, u"Platinum"},
    {735, u"Gold"},
    {736, u"Silver"},
    {737, u"Bronze"},
    {738, u"Meteor"},
    {739, u"Fossil"},
    {740, u"Quicksilver"},
    {741, u"Philosopher's-S"},
    {742, u"Dark-matter"},
    {743, u"Tachyon"},
    {764, u"Zenthorix Error"},
    {765, u"The applicable font can not be found."},
};

// English texts of which only the first line is fixed.
const std::map<int, std::u16string> kQuotedEnglishFirstLines = {
    {173, u"This exercise involves solving simple\n"},
    {578, u"This exercise involves solving simple\n"},
};

// The markup a text carries: its "$NN" icon tokens and "%s" placeholders, in order.
std::vector<std::string> Markup(const std::u16string& text) {
    // Exactly two digits belong to a token, so "$130" would count as "$13" followed by a plain 0.
    // Being static, the pattern is compiled just once.
    static const std::regex token(R"(\$[0-9]{2}|%s)");
    // The pattern works on char, and its ASCII characters cannot match inside a multi-byte UTF-8
    // sequence. The string needs a name because the iterators keep pointing into it.
    const std::string utf8 = ToUtf8(text);
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(utf8.begin(), utf8.end(), token); it != std::sregex_iterator();
         ++it) {
        // Text 643, "from $10 to $11", yields {"$10", "$11"}; repeated tokens are kept.
        found.push_back(it->str());
    }
    return found;
}

// Line feeds are the only control units a text may hold.
bool IsAllowedUnit(char16_t unit) {
    // The line feed must be let through first, since the range test below would count it as a
    // control unit.
    if (unit == u'\n') {
        return true;
    }
    // Covers both control blocks and 0x7F; 0xA0, the no-break space, is allowed.
    const bool control = unit < 0x20 || (unit >= 0x7F && unit < 0xA0);
    // Line separator, paragraph separator and byte order mark lie outside the control ranges but
    // would be just as invisible in a text.
    return !control && unit != 0x2028 && unit != 0x2029 && unit != 0xFEFF;
}

// An empty text counts as one line, and an empty line between two others counts too: the quoted
// text 206 has three line feeds and so four lines.
int LineCount(const std::u16string& text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), u'\n'));
}

TEST(LanguageFilesTest, EveryFileHolds770TextsStoredInIdOrderFrom3080) {
    for (const Language& language : kLanguages) {
        SCOPED_TRACE(language.name);
        const auto bytes = ReadCompiledFile(language.letter);
        const auto texts = ReadCompiledTexts(language.letter);
        // ReadCompiledTexts returns fewer texts only when the file is shorter than its table, so
        // this also guards the offset reads below.
        ASSERT_EQ(texts.size(), 770u);
        EXPECT_EQ(texts[0], u"");
        // Decodes a table entry again from the raw bytes, because ReadCompiledTexts follows the
        // offsets but does not return them.
        const auto offset = [&](std::size_t id) {
            return bytes[4 * id] | bytes[4 * id + 1] << 8 | bytes[4 * id + 2] << 16 | bytes[4 * id + 3] << 24;
        };
        EXPECT_EQ(offset(0), 3080u);
        // Text 0 takes four bytes although an empty text needs only its two-byte terminator, so
        // the spacing rule is checked from text 1 on.
        EXPECT_EQ(offset(1), 3084u);
        for (std::size_t id = 1; id + 1 < 770; ++id) {
            // Texts lie back to back, each with one terminator unit: the English text 1, "Zentho
            // Age", has 10 units and takes 22 bytes, which puts text 2 at 3106. ASSERT stops at
            // the first gap, as the offsets after it would mostly repeat the same error.
            ASSERT_EQ(offset(id + 1), offset(id) + 2 * (texts[id].size() + 1)) << "text " << id + 1;
        }
        // The last text has no successor to compare with, so the file's end takes that place;
        // bytes after its terminator would fail here.
        EXPECT_EQ(bytes.size(), offset(769) + 2 * (texts[769].size() + 1));
    }
}

TEST(LanguageFilesTest, QuotedEnglishTextsAreExact) {
    const auto texts = ReadCompiledTexts('e');
    ASSERT_EQ(texts.size(), 770u);
    for (const auto& [id, quoted] : kQuotedEnglish) {
        // Comparing as UTF-8 changes no result for well-formed text but makes a failure readable.
        EXPECT_EQ(ToUtf8(texts[id]), ToUtf8(quoted)) << "text " << id;
    }
    for (const auto& [id, firstLine] : kQuotedEnglishFirstLines) {
        // The quoted part includes its line feed, so the place of the first break is fixed as well
        // as the wording.
        EXPECT_TRUE(texts[id].starts_with(firstLine)) << "text " << id << ": " << ToUtf8(texts[id]);
    }
}

TEST(LanguageFilesTest, UsedTextsHaveWordingInEveryLanguageAndNoOtherTextHasAny) {
    const auto used = UsedTextIds();
    // Ties the test to the size of used_ids.txt: adding or removing an id there means changing
    // this number too.
    ASSERT_EQ(used.size(), 341u);
    // Text 0 is empty in the language files, so listing it as used would contradict the loop
    // below.
    ASSERT_FALSE(used.contains(0));
    for (const Language& language : kLanguages) {
        const auto texts = ReadCompiledTexts(language.letter);
        ASSERT_EQ(texts.size(), 770u);
        // Checks both directions: a used id without wording is a missing translation, and wording
        // under an unused id means that the list or the source is out of date.
        for (int id = 0; id < 770; ++id) {
            if (used.contains(id)) {
                EXPECT_FALSE(texts[id].empty()) << language.name << " text " << id << " is empty";
            } else {
                EXPECT_TRUE(texts[id].empty())
                    << language.name << " text " << id << " is used nowhere: " << ToUtf8(texts[id]);
            }
        }
    }
}

TEST(LanguageFilesTest, TranslationsCarryTheMarkupOfEnglish) {
    const auto english = ReadCompiledTexts('e');
    ASSERT_EQ(english.size(), 770u);
    for (const Language& language : kLanguages) {
        const auto texts = ReadCompiledTexts(language.letter);
        ASSERT_EQ(texts.size(), 770u);
        // English is compared with itself too, which passes trivially. Text 0 is left out because
        // it is empty.
        for (int id = 1; id < 770; ++id) {
            // The order counts as well: a translation that names "$11" before "$10" fails even
            // though it holds the same tokens.
            EXPECT_EQ(Markup(texts[id]), Markup(english[id])) << language.name << " text " << id;
        }
    }
    // Pins one known result, since a Markup that found nothing would pass all the comparisons
    // above.
    EXPECT_THAT(Markup(english[712]), testing::ElementsAre("$30", "$31"));
}

TEST(LanguageFilesTest, LineBreaksAreSingleLineFeedsBetweenLines) {
    for (const Language& language : kLanguages) {
        const auto texts = ReadCompiledTexts(language.letter);
        for (std::size_t id = 0; id < texts.size(); ++id) {
            const std::u16string& text = texts[id];
            for (char16_t unit : text) {
                EXPECT_TRUE(IsAllowedUnit(unit))
                    << language.name << " text " << id << " holds unit " << int(unit);
            }
            // front() and back() are undefined on an empty string, and unused texts are empty.
            if (!text.empty()) {
                // A feed at either end would show as an empty line; empty lines inside a text, as
                // in 206, remain allowed.
                EXPECT_NE(text.front(), u'\n') << language.name << " text " << id;
                EXPECT_NE(text.back(), u'\n') << language.name << " text " << id;
            }
        }
    }
}

TEST(LanguageFilesTest, LineStructureTheGameReliesOn) {
    // Indexed in step with kLanguages: one line for English and German, two for French, Spanish
    // and Italian. A change to the order or number of languages there must be repeated here.
    const std::array<int, 5> lines652 = {1, 1, 2, 2, 2};
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        SCOPED_TRACE(kLanguages[i].name);
        const auto texts = ReadCompiledTexts(kLanguages[i].letter);
        ASSERT_EQ(texts.size(), 770u);
        // Key 39's instruction runs on two lines where the language needs the room.
        EXPECT_EQ(LineCount(texts[652]), lines652[i]);
        // The two-line instruction bar has room for two lines (712 deliberately has three).
        for (int id = 614; id <= 721; ++id) {
            EXPECT_LE(LineCount(texts[id]), id == 712 ? 3 : 2) << "text " << id;
        }
        EXPECT_EQ(LineCount(texts[340]), 2);
    }
    // The Italian text puts a full stop after the placeholder, where the quoted English one ends
    // with "%s" itself.
    EXPECT_TRUE(ReadCompiledTexts('i')[340].ends_with(u"%s."));
}

} // namespace
} // namespace text_compiler::compiled
