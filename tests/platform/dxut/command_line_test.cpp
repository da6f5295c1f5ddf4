/*
 * Checks the two steps that turn a command line into settings. SplitCommandLine cuts the text into
 * words, with limits on their number and length, and ParseCommandLine skips the first word as the
 * program's name and writes the options it knows into a CommandLineOptions. Refused or unknown
 * words leave the fields as they were, so several lines can be applied to the same options one
 * after another.
 */
#include "platform/dxut/command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using dxut::CommandLineOptions;
using dxut::ParseCommandLine;
using dxut::SplitCommandLine;
using testing::ElementsAre;

TEST(SplitCommandLine, WhitespaceSeparatesAndQuotesGroup) {
    // Without the C++ escapes the last word is a\"b, where the backslash makes the quote literal.
    // The backslashes in the path stand before ordinary characters and stay. The trailing blank
    // adds no empty word.
    EXPECT_THAT(SplitCommandLine(u"  game.exe\t-width:800  \"C:\\My Games\\x\" a\\\"b "),
                ElementsAre(u"game.exe", u"-width:800", u"C:\\My Games\\x", u"a\"b"));
    EXPECT_TRUE(SplitCommandLine(u"   ").empty());
    // A quote left open runs to the end of the text.
    EXPECT_THAT(SplitCommandLine(u"\"unterminated quote"), ElementsAre(u"unterminated quote"));
}

TEST(SplitCommandLine, IsBounded) {
    std::u16string many;
    for (int i = 0; i < 1000; ++i)
        many += u"-x ";
    EXPECT_EQ(SplitCommandLine(many).size(), dxut::kMaximumCommandLineWords);
    // An overlong word keeps its place, so what follows is still read as options.
    const auto words = SplitCommandLine(std::u16string(5000, u'a') + u" -windowed");
    // If the long word vanished, -windowed would move to first place and be skipped as the
    // program's name.
    EXPECT_THAT(words, ElementsAre(u"", u"-windowed"));
}

// A size of 0, a position of -1 and an empty windowed stand for an option that was not set.
struct OptionCase {
    std::u16string line;
    int width, height, startX, startY;
    std::optional<bool> windowed;
};

void PrintTo(const OptionCase& c, std::ostream* out) {
    *out << testing::PrintToString(c.line);
}

class ParseOptions : public testing::TestWithParam<OptionCase> {};

TEST_P(ParseOptions, ReadsKnownOptionsOnly) {
    CommandLineOptions o;
    ParseCommandLine(SplitCommandLine(GetParam().line), o);
    EXPECT_EQ(o.width, GetParam().width);
    EXPECT_EQ(o.height, GetParam().height);
    EXPECT_EQ(o.startX, GetParam().startX);
    EXPECT_EQ(o.startY, GetParam().startY);
    EXPECT_EQ(o.windowed, GetParam().windowed);
}

// Dash or slash and either letter case are accepted, and the later of two settings wins. A number
// has to fill the rest of the word, so 12x is refused. Positions may be negative, as -30 shows,
// while 16385 is too large for a size and 20000 for a position. A switch given a value, such as
// -windowed:1, is ignored.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, ParseOptions,
    testing::Values(OptionCase{u"dummy -width:640 -height:480", 640, 480, -1, -1, std::nullopt},
                    OptionCase{u"game -startx:10 -starty:20", 0, 0, 10, 20, std::nullopt},
                    OptionCase{u"game /STARTX:-30 -StartY:0", 0, 0, -30, 0, std::nullopt},
                    OptionCase{u"-width:800 -windowed", 0, 0, -1, -1, true}, // the first word is the program
                    OptionCase{u"game -windowed -fullscreen", 0, 0, -1, -1, false},
                    OptionCase{u"game -width:800 -width:1024", 1024, 0, -1, -1, std::nullopt},
                    OptionCase{u"game -width:0 -height:-5 -width:abc -height:12x", 0, 0, -1, -1,
                               std::nullopt},
                    OptionCase{u"game -width:99999999999999999999 -height:16385", 0, 0, -1, -1, std::nullopt},
                    OptionCase{u"game -startx:20000 -starty:", 0, 0, -1, -1, std::nullopt},
                    OptionCase{u"game -width -windowed:1 width:800 --width:800", 0, 0, -1, -1, std::nullopt},
                    OptionCase{u"game -unknown:5 -x -", 0, 0, -1, -1, std::nullopt}));

TEST(ParseCommandLine, TheAppendedSizeWinsOverTheUsers) {
    CommandLineOptions o;
    ParseCommandLine(SplitCommandLine(u"zenthorix -width:800 -height:600 -startx:10 -fullscreen"), o);
    // Parsed into the same options: the second line replaces the width and height it names and
    // leaves startX and windowed from the first.
    ParseCommandLine(SplitCommandLine(u"dummy -width:640 -height:480"), o);
    EXPECT_EQ(o.width, 640);
    EXPECT_EQ(o.height, 480);
    EXPECT_EQ(o.startX, 10);
    EXPECT_EQ(o.windowed, false);
}

TEST(ParseCommandLine, OtherOptionsAreRangeChecked) {
    CommandLineOptions o;
    ParseCommandLine(
        SplitCommandLine(u"game -adapter:0 -forceapi:9 -forceref -forcevsync:0 -quitafterframe:5 "
                         u"-constantframetime:0.02 -noerrormsgboxes"),
        o);
    EXPECT_EQ(o.adapter, 0);
    EXPECT_EQ(o.forceApi, 9);
    EXPECT_TRUE(o.forceRef);
    // An optional bool, so that an explicit 0 differs from an option not given.
    EXPECT_EQ(o.vsync, false);
    EXPECT_EQ(o.quitAfterFrame, 5);
    EXPECT_FLOAT_EQ(o.constantFrameTime, 0.02f);
    EXPECT_TRUE(o.noErrorMessageBoxes);

    // Fresh options, so that a refused value shows up as the untouched default.
    CommandLineOptions bad;
    ParseCommandLine(SplitCommandLine(u"game -adapter:256 -forceapi:11 -forcevsync:2 -quitafterframe:0 "
                                      u"-constantframetime:5 -constantframetime:-1 -constantframetime:nan"),
                     bad);
    EXPECT_EQ(bad.adapter, -1);
    EXPECT_EQ(bad.forceApi, -1);
    EXPECT_FALSE(bad.vsync.has_value());
    EXPECT_EQ(bad.quitAfterFrame, 0);
    EXPECT_EQ(bad.constantFrameTime, 0.0f);
}

} // namespace
