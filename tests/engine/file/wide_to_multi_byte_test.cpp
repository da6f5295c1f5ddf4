/*
 * Checks the conversion of UTF-16 text to UTF-8, from empty input to a surrogate pair.
 */
#include "engine/file/wide_to_multi_byte.h"

#include <gtest/gtest.h>

namespace OrvEngine {
namespace {

TEST(WideToMultiByte, NarrowsToUtf8) {
    EXPECT_EQ(WideToMultiByte(u""), "");
    EXPECT_EQ(WideToMultiByte(u"data/tq/Language/text_e.bin"), "data/tq/Language/text_e.bin");
    EXPECT_EQ(WideToMultiByte(u"C:/Fonts/\u00e9t\u00e9 \U0001F600.ttf"),
              "C:/Fonts/\xc3\xa9t\xc3\xa9 \xf0\x9f\x98\x80.ttf");
    // The explicit length of 3 keeps the embedded zero, which must not end the text.
    EXPECT_EQ(WideToMultiByte(std::u16string(u"a\0b", 3)), std::string("a\0b", 3));
}

} // namespace
} // namespace OrvEngine
