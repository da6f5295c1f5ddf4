// Language files as the system writes them, and damaged ones: the reader never leaves the file.
#include "game/core/language_file.h"

#include <gtest/gtest.h>

#include "tests/game/core/language_file_builder.h"

namespace {

using tq::ParseLanguageFile;
using tqtest::LanguageFile;

TEST(LanguageFile, ReadsEveryTextByItsOffset) {
    LanguageFile file;
    file.SetText(1, u"Zentho Age");
    file.SetText(2, u"two\nlines");
    file.SetText(769, u"last");
    const std::vector<std::u16string> texts = ParseLanguageFile(file.Bytes().data(), file.Bytes().size());
    ASSERT_EQ(texts.size(), 770u);
    EXPECT_EQ(texts[0], u"");
    EXPECT_EQ(texts[1], u"Zentho Age");
    EXPECT_EQ(texts[2], u"two\nlines");
    EXPECT_EQ(texts[3], u"");
    EXPECT_EQ(texts[769], u"last");
}

TEST(LanguageFile, AllOffsetsAtTheOneEmptyTextGiveEmptyTexts) {
    std::vector<u8> bytes(3084, 0);
    for (u32 id = 0; id < 770; ++id)
        tqtest::PutWord(bytes, 4 * id, 3080);
    const std::vector<std::u16string> texts = ParseLanguageFile(bytes.data(), bytes.size());
    ASSERT_EQ(texts.size(), 770u);
    for (const std::u16string& text : texts)
        EXPECT_EQ(text, u"");
}

TEST(LanguageFile, ShortFilesGiveNoTable) {
    for (const size_t size : {size_t{0}, size_t{4}, size_t{3079}}) {
        const std::vector<u8> bytes(size, 0);
        EXPECT_TRUE(ParseLanguageFile(bytes.data(), bytes.size()).empty()) << size;
    }
    EXPECT_TRUE(ParseLanguageFile(nullptr, 5000).empty());
    // Exactly the table: every text lies outside and is empty.
    const std::vector<u8> tableOnly(3080, 0xFF);
    const std::vector<std::u16string> texts = ParseLanguageFile(tableOnly.data(), tableOnly.size());
    ASSERT_EQ(texts.size(), 770u);
    EXPECT_EQ(texts[0], u"");
}

TEST(LanguageFile, DamagedOffsetsAndTerminatorsAreCutAtTheEnd) {
    // The table, then "AB" with its terminator, then "CD" without one, then half a unit.
    std::vector<u8> bytes(3080, 0);
    for (const char16_t unit : std::u16string(u"AB\0CD", 5)) {
        bytes.push_back(static_cast<u8>(unit));
        bytes.push_back(static_cast<u8>(unit >> 8));
    }
    bytes.push_back('E');
    const u32 size = static_cast<u32>(bytes.size()); // 3091
    struct Case {
        u32 offset;
        std::u16string text;
    };
    const Case cases[] = {
        {3080, u"AB"},      {3086, u"CD"}, // no terminator: cut before the half unit at the end
        {3088, u"D"},       {3090, u""},   // only half a unit left
        {size, u""},                       // at the end
        {size + 1, u""},                   // past it
        {0xFFFFFFFFu, u""},                // far outside
        {3081, u"\u4200"}, // odd: units are read across the byte pairs, up to the next zero unit
        {8, u"\u0C08"},    // inside the table: its own bytes are read as text, within the file
    };
    for (const Case& c : cases) {
        tqtest::PutWord(bytes, 4, c.offset);
        tqtest::PutWord(bytes, 8, 0x0C08);
        const std::vector<std::u16string> texts = ParseLanguageFile(bytes.data(), bytes.size());
        ASSERT_EQ(texts.size(), 770u);
        EXPECT_EQ(texts[1], c.text) << c.offset;
    }
}

TEST(LanguageFile, ARunawayTextIsCut) {
    // One text with no terminator far longer than any real one, named by every id.
    std::vector<u8> bytes(3080 + 2 * 3 * tq::kMaxTextUnits, 'x');
    for (u32 id = 0; id < 770; ++id)
        tqtest::PutWord(bytes, 4 * id, 3080);
    const std::vector<std::u16string> texts = ParseLanguageFile(bytes.data(), bytes.size());
    ASSERT_EQ(texts.size(), 770u);
    EXPECT_EQ(texts[769], std::u16string(tq::kMaxTextUnits, u'\u7878'));
}

} // namespace
