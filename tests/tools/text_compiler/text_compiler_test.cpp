/*
 * Checks the text compiler from its parts up to the whole run. Utf8ToUtf16 decodes bytes,
 * ParseTextSource turns a source with [id] headers into a TextTable, WriteLanguageFile lays a
 * table out as bytes, and CompileTextFile goes from a source file to an output file. U32At and
 * TextAt decode the output on their own, so a wrong layout cannot hide behind the writer's own
 * code. The CompileTest cases then rely on WriteLanguageFile for their expected bytes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/text_compiler/compile.h"
#include "tools/text_compiler/language_file.h"
#include "tools/text_compiler/text_source.h"
#include "tools/text_compiler/utf8.h"

namespace text_compiler {
namespace {

// The top byte is cast before its shift because a promoted int would have its sign bit hit by
// values from 0x80 up.
std::uint32_t U32At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// Only two zero bytes together end a text; one is not enough, as 'A' is stored as 41 00. at()
// throws when the search for the terminator tests an index past the end.
std::u16string TextAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    std::u16string text;
    for (; bytes.at(at) != 0 || bytes.at(at + 1) != 0; at += 2) {
        text.push_back(static_cast<char16_t>(bytes[at] | bytes[at + 1] << 8));
    }
    return text;
}

TEST(LanguageFileTest, EmptyTableHasTextZeroInFourBytesAndTwoBytesPerFurtherText) {
    const auto bytes = WriteLanguageFile(TextTable{});
    // The table takes 770 * 4 = 3080 bytes and text 0 four more; the other 769 texts are bare
    // terminators of two bytes, 4622 in all.
    ASSERT_EQ(bytes.size(), 3084u + 769 * 2);
    EXPECT_EQ(U32At(bytes, 0), 3080u);
    EXPECT_EQ(U32At(bytes, 4), 3084u);
    // The entry of the last text, 769, lies at 4 * 769 = 3076.
    EXPECT_EQ(U32At(bytes, 3076), 3084u + 768 * 2);
    for (std::size_t at = 3080; at < bytes.size(); ++at) {
        EXPECT_EQ(bytes[at], 0) << "at byte " << at;
    }
}

TEST(LanguageFileTest, TextsFollowEachOtherInIdOrderAsUtf16LittleEndian) {
    TextTable table{};
    // The writer ignores what the table holds for text 0, so the read at 3080 must still find an
    // empty text.
    table[0] = u"never written";
    table[1] = u"Ab";
    // One unit each for the letter and the line feed and two for the emoji: 8 bytes plus the
    // terminator lead from 3090 to 3100.
    table[2] = u"\u00e9\n\U0001F600";
    table[769] = u"end";
    const auto bytes = WriteLanguageFile(table);

    EXPECT_EQ(U32At(bytes, 0), 3080u);
    EXPECT_EQ(TextAt(bytes, 3080), u"");
    EXPECT_EQ(U32At(bytes, 4), 3084u);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 3084, bytes.begin() + 3090),
              (std::vector<std::uint8_t>{'A', 0, 'b', 0, 0, 0}));
    EXPECT_EQ(U32At(bytes, 8), 3090u);
    EXPECT_EQ(TextAt(bytes, 3090), table[2]);
    // U+1F600 becomes the pair D83D DE00, each unit stored low byte first. The low byte of the
    // second is zero, which must not be taken for an end.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 3090, bytes.begin() + 3098),
              (std::vector<std::uint8_t>{0xE9, 0x00, 0x0A, 0x00, 0x3D, 0xD8, 0x00, 0xDE}));
    EXPECT_EQ(U32At(bytes, 12), 3100u);
    // The last terminator ends the file.
    EXPECT_EQ(TextAt(bytes, U32At(bytes, 3076)), u"end");
    // "end" takes three units and a terminator, 8 bytes, with nothing after it.
    EXPECT_EQ(U32At(bytes, 3076) + 8, bytes.size());
}

TEST(Utf8Test, DecodesAllLengthsAndRefusesMalformedSequences) {
    // One character for each encoded length from one to four bytes.
    EXPECT_EQ(Utf8ToUtf16("a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80"), u"a\u00e4\u20ac\U0001F600");

    struct Case {
        const char* bytes;
        std::size_t badOffset;
    };
    // For a sequence cut off by the end of the input, the offset is that of its first byte; where
    // another character stands in place of a continuation byte, it is that character's own, hence
    // 1 for "\xC3(".
    const Case cases[] = {
        {"ab\x80", 2},           // stray continuation byte
        {"\xC3", 0},             // truncated
        {"\xE2\x82", 0},         // truncated
        {"\xC3(", 1},            // continuation missing
        {"\xC0\xAF", 0},         // overlong
        {"\xE0\x80\xAF", 0},     // overlong
        {"\xED\xA0\x80", 0},     // surrogate code point
        {"\xF4\x90\x80\x80", 0}, // above U+10FFFF
        {"\xFF", 0},             // never valid
    };
    for (const Case& c : cases) {
        // No case expects 99, so a decoder that leaves the offset unset fails.
        std::size_t bad = 99;
        EXPECT_FALSE(Utf8ToUtf16(c.bytes, &bad)) << c.bytes;
        EXPECT_EQ(bad, c.badOffset) << c.bytes;
    }
}

TEST(TextSourceTest, JoinsLinesWithLineFeedsAndSkipsCommentsAndSeparators) {
    // Empty lines before a header or comment separate entries and are dropped, while the one
    // inside entry 206 stays. Ids need not ascend, and the last line may lack its line feed. The
    // final literal is split because "\x9F" would otherwise take the following "e" as a further
    // hex digit.
    const TextTable table = ParseTextSource("# heading\n"
                                            "\n"
                                            "[7]\n"
                                            "Seconds\n"
                                            "\n"
                                            "# between entries\n"
                                            "[206]\n"
                                            "two\n"
                                            "lines\n"
                                            "\n"
                                            "after an empty line\n"
                                            "\n"
                                            "\n"
                                            "[3]\n"
                                            "Gr\xC3\xBC\xC3\x9F"
                                            "e $13 %s",
                                            "test.txt");
    EXPECT_EQ(table[7], u"Seconds");
    EXPECT_EQ(table[206], u"two\nlines\n\nafter an empty line");
    EXPECT_EQ(table[3], u"Gr\u00fc\u00dfe $13 %s");
    EXPECT_EQ(table[0], u"");
    EXPECT_EQ(table[1], u"");
}

TEST(TextSourceTest, AcceptsAByteOrderMarkFromEditorsAndKeepsItOutOfTheText) {
    // The mark comes before the first header, so if it were kept, that line would no longer start
    // with "[".
    EXPECT_EQ(ParseTextSource("\xEF\xBB\xBF[1]\nYes\n", "bom.txt")[1], u"Yes");
}

TEST(TextSourceTest, RefusesFaultsWithFileAndLine) {
    struct Case {
        const char* source;
        const char* message;
    };
    // Line and byte numbers count from 1: in "bad \xC3(" the "(" is byte 6. An entry without text
    // is reported at its header line, whatever follows it.
    const Case cases[] = {
        {"[1]\nOK\n[770]\nfar\n", "t.txt:3: unknown text id 770"},
        {"[1]\nOK\n\n[1]\nagain\n", "t.txt:4: duplicate text id 1 (first entry at line 1)"},
        {"[2]\nbad \xC3(\n", "t.txt:2: invalid UTF-8 at byte 6"},
        {"[0]\nzero\n", "t.txt:1: text 0 is always empty"},
        {"[-1]\nx\n", "t.txt:1: malformed entry header '[-1]'"},
        {"[12\nx\n", "t.txt:1: malformed entry header '[12'"},
        {"[1a]\nx\n", "t.txt:1: malformed entry header"},
        {"[]\nx\n", "t.txt:1: malformed entry header"},
        {"stray\n[1]\nx\n", "t.txt:1: text outside an entry"},
        {"[1]\nx\r\n", "t.txt:2: carriage return"},
        {"[1]\na\tb\n", "t.txt:2: tab character"},
        {"[1]\na\x01"
         "b\n",
         "t.txt:2: control character"},
        {"[1]\nx \n", "t.txt:2: trailing space"},
        {"[1]\n\nx\n", "t.txt:2: text 1 begins with an empty line"},
        {"[1]\n[2]\nx\n", "t.txt:1: entry 1 has no text"},
        {"[5]\n", "t.txt:1: entry 5 has no text"},
    };
    for (const Case& c : cases) {
        try {
            ParseTextSource(c.source, "t.txt");
            // Reached only when parsing did not throw. An exception other than SourceError is not
            // caught here and fails the test through the framework.
            ADD_FAILURE() << "accepted: " << c.source;
        } catch (const SourceError& error) {
            // Comparing only the start lets some cases leave out the end of the message, such as
            // the quoted header.
            EXPECT_THAT(error.what(), testing::StartsWith(c.message)) << c.source;
        }
    }
}

// The test's name is part of the folder name, so tests of this fixture do not share files. The
// folder is cleared before use as well, in case an aborted run left it behind.
class CompileTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("zx_textc_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path Write(const std::string& name, const std::string& content) {
        const auto path = dir_ / name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    // Binary mode matters here, as the output holds bytes that are not text.
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path dir_;
};

TEST_F(CompileTest, WritesTheLanguageFileOfTheSource) {
    const auto output = dir_ / "text_e.bin";
    // Write runs first and returns the source's path; the output does not exist until
    // CompileTextFile creates it.
    CompileTextFile(Write("en.txt", "[1]\nZentho Age\n"), output);

    TextTable expected{};
    expected[1] = u"Zentho Age";
    const auto bytes = WriteLanguageFile(expected);
    EXPECT_EQ(Read(output), std::string(bytes.begin(), bytes.end()));
}

TEST_F(CompileTest, FaultySourceLeavesThePreviousOutputAlone) {
    const auto output = Write("text_e.bin", "previous");
    // The repeated id makes the parser throw. The old output must keep its content, and no .tmp
    // file may stay beside it.
    EXPECT_THROW(CompileTextFile(Write("en.txt", "[1]\nx\n[1]\ny\n"), output), SourceError);
    EXPECT_EQ(Read(output), "previous");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "text_e.bin.tmp"));
}

TEST_F(CompileTest, ReportsFilesThatCannotBeOpenedOrWritten) {
    EXPECT_THROW(CompileTextFile(dir_ / "missing.txt", dir_ / "out.bin"), std::runtime_error);
    // The source is valid here, so the error comes from the output: its parent folders do not
    // exist, and the compiler is expected to throw rather than create them.
    EXPECT_THROW(CompileTextFile(Write("en.txt", "[1]\nx\n"), dir_ / "no" / "such" / "out.bin"),
                 std::runtime_error);
}

} // namespace
} // namespace text_compiler
