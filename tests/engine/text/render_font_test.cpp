/*
 * Checks how a string becomes placed characters and lines, without drawing anything. Most tests
 * choose metrics with Glyph or EqualGlyphs, call Prepare for the box and flags, then SetText, and
 * read the result through Chars, Line and LineCount; the metrics have to be in the cache before
 * SetText, which is when the layout is done. At the fixture's size the first baseline lies at 20
 * and each further one 23 lower, and a glyph's y is its baseline minus its top. The last test
 * loads a real face to check render modes and surrogate pairs.
 */
#include "engine/text/render_font.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H

#include "engine/text/free_type_font.h"
#include "tests/engine/text/text_fixture.h"

namespace {

using namespace OrvEngine;

struct Placed {
    int x, y, line;
    bool operator==(const Placed&) const = default;
};

// Lets a failed comparison of whole layouts print readable positions instead of raw bytes.
void PrintTo(const Placed& p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << ", line " << p.line << ")";
}

// A font without a face whose cache is filled with chosen metrics, so layouts can be worked out by hand.
class TextLayout : public testing::Test {
protected:
    // The cache is keyed by size as well as code, so the metrics are found only by a text of this
    // same size.
    static constexpr u32 kSize = 20;

    // Opening the face fails, as intended. The font still answers from its cache, so the result is
    // not checked.
    void SetUp() override { font.Create(u"/nonexistent/missing.ttf"); }

    void Glyph(char16_t code, int left, int top, int advance, int width = 0, int rows = 0) {
        font.AddToCache(code, kSize, nullptr, SGlyphMetrics{left, top, advance, 0, width, rows}, nullptr);
    }
    // Characters a..z of equal advance, 10 wide and 14 high.
    void EqualGlyphs(int advance) {
        for (char16_t c = u'a'; c <= u'z'; ++c)
            Glyph(c, 0, 14, advance, 10, 14);
    }
    void Prepare(f32 w, f32 h, u32 flags, f32 x = 0.0f, f32 y = 0.0f) {
        text.Setup(x, y, w, h, &font, kSize, 0xFF000000u, flags);
    }

    std::vector<Placed> Chars() {
        std::vector<Placed> out;
        CList<CFontChar>& chars = text.GetChars();
        for (i32 i = 0; i < chars.GetCount(); ++i)
            out.push_back({chars.GetAt(i)->x, chars.GetAt(i)->y, chars.GetAt(i)->line});
        return out;
    }
    // GetAt is not callable on a const list; the cast is used for reading only.
    const CFontLine& Line(i32 i) { return *const_cast<SFontLayout&>(text.GetLayout()).lines.GetAt(i); }
    i32 LineCount() { return text.GetLayout().lines.GetCount(); }

    CFreeTypeFont font;
    CRenderFont text;
};

TEST_F(TextLayout, PlacesCharactersFromTheirMetrics) {
    Glyph(u'A', 1, 14, 12, 10, 14);
    Glyph(u'B', 2, 14, 11, 9, 14);
    Prepare(200, 100, 0, 30, 40);
    text.SetText(u"AB");
    // 'A' starts at pen 0 plus its left of 1, and 'B' at 12 + 2 = 14. Both tops are at 20 - 14 =
    // 6.
    EXPECT_EQ(Chars(), (std::vector<Placed>{{1, 6, 0}, {14, 6, 0}}));
    const SFontLayout& layout = text.GetLayout();
    // The bounds include the text's position, unlike the characters: top is 40 + 6. They run from
    // pen to pen, so left is 30 and not 31, and the width is the two advances, 12 + 11.
    EXPECT_FLOAT_EQ(layout.left, 30.0f);
    EXPECT_FLOAT_EQ(layout.top, 46.0f);
    EXPECT_FLOAT_EQ(layout.width, 23.0f);
    EXPECT_FLOAT_EQ(layout.height, 14.0f);
    ASSERT_EQ(LineCount(), 1);
    EXPECT_EQ(Line(0).first, 0u);
    EXPECT_EQ(Line(0).count, 2u);
    EXPECT_EQ(Line(0).right, 23);
}

TEST_F(TextLayout, LineBreaksStartLinesOnePitchApart) {
    EqualGlyphs(10);
    Prepare(200, 100, 0);
    text.SetText(u"a\nb\nc");
    // Baselines at 20, 43 and 66; glyph tops 14 above them. Breaks sit at the next line's baseline.
    EXPECT_EQ(Chars(), (std::vector<Placed>{{0, 6, 0}, {0, 43, 1}, {0, 29, 1}, {0, 66, 2}, {0, 52, 2}}));
    ASSERT_EQ(LineCount(), 3);
    // Breaks are characters too and take up indices: 'b' is number 2 and 'c' number 4. A break
    // already carries the number of the line it opens, but that line's first and count leave it
    // out.
    EXPECT_EQ(Line(1).first, 2u);
    EXPECT_EQ(Line(2).first, 4u);
    EXPECT_EQ(Line(2).count, 1u);
}

TEST_F(TextLayout, OnlyLineFeedBreaksALine) {
    Glyph(u'\r', 0, 0, 4);
    Glyph(u'\t', 0, 0, 4);
    Glyph(u'x', 0, 14, 10, 10, 14);
    Prepare(200, 100, 0);
    text.SetText(u"x\r\tx");
    // Carriage return and tab are placed like other characters: with a top of 0 they sit on the
    // baseline at 20, and their advances of 4 move the second 'x' to 10 + 4 + 4 = 18.
    EXPECT_EQ(Chars(), (std::vector<Placed>{{0, 6, 0}, {10, 20, 0}, {14, 20, 0}, {18, 6, 0}}));
    EXPECT_EQ(LineCount(), 1);
}

TEST_F(TextLayout, WithoutWrapLinesTheLayoutEndsAtTheFirstCharacterThatWrapped) {
    // Added before EqualGlyphs, which adds 'c' again; the first entry stays, as its x of 3 shows
    // below.
    Glyph(u'c', 3, 14, 10, 10, 14);
    EqualGlyphs(10);
    Prepare(25, 100, 0);
    text.SetText(u"abcdef");
    EXPECT_EQ(Chars(), (std::vector<Placed>{{0, 6, 0}, {10, 6, 0}, {3, 29, 1}}));
    ASSERT_EQ(LineCount(), 2);
    EXPECT_FLOAT_EQ(text.GetLayout().height, 37.0f); // the last character counts
}

TEST_F(TextLayout, WrapLinesWrapsPerCharacterWhileTheAdvanceFits) {
    EqualGlyphs(10);
    // The second character ends exactly at 20 and still fits; only going past the width wraps.
    Prepare(20, 100, TEXT_LAYOUT_WRAP_LINES);
    text.SetText(u"abcdef");
    EXPECT_EQ(Chars(),
              (std::vector<Placed>{{0, 6, 0}, {10, 6, 0}, {0, 29, 1}, {10, 29, 1}, {0, 52, 2}, {10, 52, 2}}));
    ASSERT_EQ(LineCount(), 3);
    for (i32 i = 0; i < 3; ++i) {
        EXPECT_EQ(Line(i).first, u32(2 * i));
        EXPECT_EQ(Line(i).count, 2u);
    }
}

TEST_F(TextLayout, SingleLineNeverWrapsAndCentresPastTheBox) {
    EqualGlyphs(10);
    Prepare(30, 100, TEXT_LAYOUT_SINGLE_LINE | TEXT_LAYOUT_CENTRE_H);
    text.SetText(u"abcdef");
    ASSERT_EQ(LineCount(), 1);
    // The line is 60 wide in a box of 30, so the offset is (30 - 60) / 2 = -15, and the last
    // character goes from 50 to 35.
    EXPECT_FLOAT_EQ(Line(0).offsetX, -15.0f);
    EXPECT_EQ(Chars().front().x, -15);
    EXPECT_EQ(Chars().back().x, 35);
    EXPECT_FLOAT_EQ(text.GetLayout().width, 60.0f); // bounds stay before alignment
}

// The expected starts belong to the lines "abc", "d" and "ef", which are 30, 10 and 20 wide in a
// box of 100. Centring gives (100 - 30) / 2 = 35, then 45 and 40; right alignment gives 70, 90 and
// 80.
struct AlignCase {
    const char* name;
    u32 flags;
    std::vector<int> firstX; // of the first character of each line
};

class TextAlignment : public TextLayout, public testing::WithParamInterface<AlignCase> {};

TEST_P(TextAlignment, AlignsEveryLineOnItsOwn) {
    EqualGlyphs(10);
    Prepare(100, 100, GetParam().flags);
    text.SetText(u"abc\nd\nef");
    ASSERT_EQ(LineCount(), 3);
    for (i32 i = 0; i < 3; ++i)
        EXPECT_EQ(Line(i).left, GetParam().firstX[size_t(i)]) << "line " << i;
    // Index 4 is 'd', as the break holds index 3. This shows that the characters move along with
    // their line's box.
    EXPECT_EQ(text.GetChars().GetAt(4)->x, GetParam().firstX[1]);
}

INSTANTIATE_TEST_SUITE_P(Flags, TextAlignment,
                         testing::Values(AlignCase{"Left", 0, {0, 0, 0}},
                                         AlignCase{"CentreH", TEXT_LAYOUT_CENTRE_H, {35, 45, 40}},
                                         AlignCase{"AlignRight", TEXT_LAYOUT_ALIGN_RIGHT, {70, 90, 80}},
                                         AlignCase{"CentreHWinsOverAlignRight",
                                                   TEXT_LAYOUT_CENTRE_H | TEXT_LAYOUT_ALIGN_RIGHT,
                                                   {35, 45, 40}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextLayout, AlignRightEndsEveryLineAtTheRightEdge) {
    EqualGlyphs(10);
    Prepare(100, 100, TEXT_LAYOUT_ALIGN_RIGHT);
    text.SetText(u"abc\nd\nef");
    for (i32 i = 0; i < 3; ++i)
        EXPECT_EQ(Line(i).right, 100) << "line " << i;
}

TEST_F(TextLayout, CentreVPutsEveryLineOnTheBoxMiddle) {
    Glyph(u'a', 0, 14, 10, 10, 14);
    Glyph(u'b', 0, 10, 10, 10, 20);
    Prepare(100, 60, TEXT_LAYOUT_CENTRE_V);
    text.SetText(u"a\nb");
    // Line 0: top 6, height 14 -> top 23. Line 1: top 33, height 20 -> top 20.
    EXPECT_EQ(Chars()[0].y, 23);
    // Each line is centred by its own height, (60 - 14) / 2 = 23 and (60 - 20) / 2 = 20, so the
    // lines overlap instead of stacking.
    EXPECT_EQ(Chars()[2].y, 20);
    EXPECT_EQ(Line(1).top, 20);
    EXPECT_EQ(Line(1).bottom, 40);
}

TEST_F(TextLayout, AFirstCharacterWiderThanTheBoxLeavesLineZeroEmpty) {
    Glyph(u'W', 0, 14, 50, 48, 14);
    EqualGlyphs(10);
    Prepare(40, 100, TEXT_LAYOUT_WRAP_LINES);
    text.SetText(u"Wab");
    ASSERT_EQ(LineCount(), 3);
    EXPECT_EQ(Line(0).count, 0u);
    // An empty line keeps the inverted box it started with, so its edges mean nothing unless count
    // is above zero.
    EXPECT_EQ(Line(0).left, 65535);
    EXPECT_EQ(Line(0).bottom, -65535);
    EXPECT_EQ(Chars()[0], (Placed{0, 29, 1}));

    CRenderFont once;
    once.Setup(0, 0, 40, 100, &font, kSize, 0xFFFFFFFFu, 0);
    once.SetText(u"Wab");
    EXPECT_EQ(once.GetChars().GetCount(), 1);
    EXPECT_EQ(once.GetLayout().lines.GetCount(), 2);
}

TEST_F(TextLayout, LineBreaksOnlyGiveInvertedBoundsAndEmptyLines) {
    Prepare(100, 100, TEXT_LAYOUT_CENTRE_H);
    text.SetText(u"\n\n");
    // The last break opens a line as well, so two breaks give three lines.
    ASSERT_EQ(LineCount(), 3);
    EXPECT_LT(text.GetLayout().width, 0.0f);
    EXPECT_LT(text.GetLayout().height, 0.0f);
    for (i32 i = 0; i < 3; ++i) {
        EXPECT_EQ(Line(i).count, 0u);
        // The inverted start box, moved by its own (huge) centring offset.
        EXPECT_EQ(Line(i).left - int(Line(i).offsetX), 65535);
        EXPECT_EQ(Line(i).right - int(Line(i).offsetX), -65535);
    }
}

TEST_F(TextLayout, TheSameStringIsLaidOutOnce) {
    EqualGlyphs(10);
    Prepare(100, 100, 0);
    text.SetText(u"abc");
    const CFontChar* first = text.GetChars().GetAt(0);
    text.SetPixelSize(40);
    text.SetText(u"abc");
    EXPECT_EQ(text.GetChars().GetAt(0), first);
    // A character rebuilt at the same address would pass the pointer check but carry size 40. A
    // new size alone therefore changes nothing until the string changes.
    EXPECT_EQ(first->pixelSize, kSize);
}

TEST_F(TextLayout, AnEmptyStringRemovesEverything) {
    EqualGlyphs(10);
    Prepare(100, 100, 0);
    text.SetText(u"ab\nc");
    text.SetText(u"");
    EXPECT_EQ(text.GetChars().GetCount(), 0);
    EXPECT_EQ(LineCount(), 0);
    EXPECT_TRUE(text.GetText().empty());
    // Clearing also forgets the stored string, so setting the former one again does lay it out.
    // The count of 4 includes the break.
    text.SetText(u"ab\nc");
    EXPECT_EQ(text.GetChars().GetCount(), 4);
}

TEST_F(TextLayout, SetTextWithAClipStoresItAndTheColour) {
    EqualGlyphs(10);
    Prepare(100, 100, 0);
    const RECT clip{1, 2, 30, 40};
    text.SetText(u"ab", 5.0f, 6.0f, 0xFF102030u, TEXT_LAYOUT_CENTRE_H, -1, &clip);
    EXPECT_EQ(text.GetClipRect().right, 30);
    EXPECT_EQ(text.GetColor(), 0xFF102030u);
    EXPECT_EQ(text.GetLayoutFlags(), u32(TEXT_LAYOUT_CENTRE_H));
    // The two characters are 20 wide in a box of 100, so the centred line starts at (100 - 20) / 2
    // = 40.
    EXPECT_EQ(Chars().front().x, 40); // centred, and x, y do not move it
}

TEST_F(TextLayout, ATextWithoutAFontLaysOutNothingUntilItGetsOne) {
    CRenderFont bare;
    bare.Create(0, 0, 100, 100, 0xFFFFFFFFu, 0, 0, 1, 1);
    bare.SetText(u"abc");
    EXPECT_EQ(bare.GetChars().GetCount(), 0);
    EqualGlyphs(10);
    bare.SetFont(&font);
    bare.SetPixelSize(kSize);
    // The same string as before gets laid out this time, so the attempt without a font did not
    // count as having set it.
    bare.SetText(u"abc");
    EXPECT_EQ(bare.GetChars().GetCount(), 3);
}

TEST_F(TextLayout, SetupAndSetFontTakeTheFontDefaultsFirst) {
    CRenderFont fresh;
    fresh.SetFont(&font);
    // The default of 12 px falls in the monochrome range; Setup then replaces both the size and
    // the mode, as 17 px is antialiased.
    EXPECT_EQ(fresh.GetPixelSize(), 12u);
    EXPECT_EQ(fresh.GetRenderMode(), kRenderModeMono);
    fresh.Setup(1, 2, 30, 40, &font, 17, 0xFF123456u, TEXT_LAYOUT_WRAP_LINES);
    EXPECT_EQ(fresh.GetPixelSize(), 17u);
    EXPECT_EQ(fresh.GetRenderMode(), kRenderModeNormal);
    EXPECT_EQ(fresh.GetColor(), 0xFF123456u);
    // The default clip is the box's size, not its far corner: 30 rather than 1 + 30.
    EXPECT_EQ(fresh.GetClipRect().right, 30);
    EXPECT_EQ(fresh.GetClipRect().bottom, 40);
    EXPECT_TRUE(fresh.IsVisible());
}

// With a real face: monochrome up to 16 px, antialiased above; a surrogate pair is two glyph loads.
TEST(TextLayoutWithFace, LoadsGlyphsInTheTextsRenderMode) {
    CFreeTypeFont font;
    ASSERT_EQ(font.Create(texttest::ToU16(texttest::kDejaVuSans)), S_OK);
    for (const auto& [size, mode] :
         {std::pair{16u, FT_PIXEL_MODE_MONO}, std::pair{17u, FT_PIXEL_MODE_GRAY}}) {
        CRenderFont text;
        text.Setup(0, 0, 300, 100, &font, size, 0xFFFFFFFFu, 0);
        text.SetText(u"Hg");
        ASSERT_EQ(text.GetChars().GetCount(), 2);
        const FT_Glyph glyph = text.GetChars().GetAt(1)->glyph;
        ASSERT_NE(glyph, nullptr);
        EXPECT_EQ(reinterpret_cast<FT_BitmapGlyph>(glyph)->bitmap.pixel_mode, mode) << size;
    }

    // Nothing has been loaded at 20 px yet, so both halves of the pair have to appear as new
    // entries.
    const size_t before = font.GetCacheSize();
    CRenderFont text;
    text.Setup(0, 0, 300, 100, &font, 20, 0xFFFFFFFFu, 0);
    text.SetText(u"\U0001F600");
    EXPECT_EQ(text.GetChars().GetCount(), 2);
    EXPECT_EQ(font.GetCacheSize(), before + 2);
    // U+1F600 less 0x10000 is 0xF600. Its upper ten bits, 0x3D, give 0xD83D and its lower ten,
    // 0x200, give 0xDE00; each half is looked up as a code of its own.
    EXPECT_NE(font.FindCached(0xD83D, 20), nullptr);
    EXPECT_NE(font.FindCached(0xDE00, 20), nullptr);
}

} // namespace
