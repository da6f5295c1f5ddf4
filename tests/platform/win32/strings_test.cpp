/*
 * Checks the conversions between UTF-16 and CP_ACP text, which has to behave as UTF-8 here. Two
 * helpers make the usual pair of calls, the first to learn the size and the second to fill the
 * buffer, and the conversion cases and the malformed input go through them. The other tests call
 * the functions directly, because they turn on explicit lengths, short buffers and the last error.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/win32/win32.h"

namespace {

std::string Narrow(const std::u16string& wide) {
    // A null buffer of size 0 asks for the length alone. The input length is explicit, so no
    // terminator is counted.
    const int size =
        WideCharToMultiByte(CP_ACP, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(size), '\0');
    EXPECT_EQ(
        WideCharToMultiByte(CP_ACP, 0, wide.data(), int(wide.size()), out.data(), size, nullptr, nullptr),
        size);
    return out;
}

std::u16string Widen(const std::string& narrow) {
    const int size = MultiByteToWideChar(CP_ACP, 0, narrow.data(), int(narrow.size()), nullptr, 0);
    std::u16string out(size_t(size), u'\0');
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, narrow.data(), int(narrow.size()), out.data(), size), size);
    return out;
}

struct Case {
    std::u16string wide;
    std::string narrow;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << "utf8";
    // Hex bytes keep the output plain ASCII: "caf\xC3\xA9" prints as utf8_63_61_66_c3_a9. The
    // unsigned type matters, since a negative char would print as ffffffc3.
    for (unsigned char byte : c.narrow)
        *out << '_' << std::hex << int(byte);
}

class Utf16ToUtf8 : public testing::TestWithParam<Case> {};

TEST_P(Utf16ToUtf8, Converts) {
    EXPECT_EQ(Narrow(GetParam().wide), GetParam().narrow);
}

INSTANTIATE_TEST_SUITE_P(
    Strings, Utf16ToUtf8,
    testing::Values(Case{u"data/tq/texture/a.png", "data/tq/texture/a.png"}, Case{u"", ""},
                    Case{u"caf\u00e9", "caf\xC3\xA9"}, Case{u"\u20AC", "\xE2\x82\xAC"},
                    Case{u"\U0001F600", "\xF0\x9F\x98\x80"},
                    Case{std::u16string(1, char16_t(0xD83D)) + u"x", "\xEF\xBF\xBDx"}, // lone high surrogate
                    Case{std::u16string(1, char16_t(0xDE00)), "\xEF\xBF\xBD"}));       // lone low surrogate

TEST(Strings, MalformedUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(Widen("\xC0\x80"), u"\uFFFD\uFFFD");                     // overlong
    // Rejected bytes are replaced one by one, not as a group: E2 82 gives two U+FFFD.
    EXPECT_EQ(Widen("a\xE2\x82"), u"a\uFFFD\uFFFD");                   // cut short
    EXPECT_EQ(Widen("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");           // encoded surrogate
    EXPECT_EQ(Widen("\xF4\x90\x80\x80"), u"\uFFFD\uFFFD\uFFFD\uFFFD"); // above U+10FFFF
    EXPECT_EQ(Widen("\xF0\x9F\x98\x80"), u"\U0001F600");
}

TEST(Strings, MinusOneLengthIncludesTheTerminator) {
    // The '?' fill means the string comparison passes only if the call itself writes the zero at
    // out[2].
    char out[8] = {'?', '?', '?', '?', '?', '?', '?', '?'};
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"ab", -1, out, sizeof(out), nullptr, nullptr), 3);
    EXPECT_STREQ(out, "ab");
}

TEST(Strings, ShortBufferFailsWithoutWritingPastIt) {
    // The euro sign needs three bytes and the call is told of two, so the third is a guard.
    char out[3] = {'?', '?', '?'};
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"\u20AC", 1, out, 2, nullptr, nullptr), 0);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(out[2], '?');
}

TEST(Strings, BadArgumentsAreRefused) {
    char out[4];
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(WideCharToMultiByte(1252, 0, u"a", 1, out, 4, nullptr, nullptr), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, nullptr, 1, out, 4, nullptr, nullptr), 0);
    // -1 is the one negative length with a meaning; -2 has to fail.
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "a", -2, nullptr, 0), 0);
}

} // namespace
