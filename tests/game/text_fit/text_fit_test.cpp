// Every language text the game shows, laid out by the engine with the default fonts the game finds,
// fits the box it is shown in, in all five languages.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "engine/file/wide_to_multi_byte.h"
#include "engine/text/font_manager.h"
#include "engine/text/free_type_font.h"
#include "engine/text/render_font.h"
#include "game/core/default_font.h"
#include "game/core/language_file.h"
#include "tests/game/text_fit/shown_texts.h"
#include "tests/game/text_fit/text_fit.h"

namespace textfit {
namespace {

using namespace OrvEngine;

// The letter picks the file to read; the name appears only in failure messages.
struct SLanguage {
    char letter;
    const char* name;
};
constexpr SLanguage kLanguages[] = {
    {'e', "English"}, {'g', "German"}, {'f', "French"}, {'s', "Spanish"}, {'i', "Italian"}};

// A file that cannot be opened yields no bytes rather than an error here, so callers compare the
// number of texts with kLanguageTextCount before they index into the result.
std::vector<std::u16string> ReadLanguage(char letter) {
    const std::string path = std::string(ZX_LANGUAGE_DIR) + "/text_" + letter + ".bin";
    std::ifstream in(path, std::ios::binary);
    const std::vector<u8> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return tq::ParseLanguageFile(bytes.data(), bytes.size());
}

// What the instruction bar lays out.
std::u16string AsBarMessage(std::u16string text) {
    const auto digit = [](char16_t unit) { return unit >= u'0' && unit <= u'9'; };
    // Writing the bound as i + 2 < size avoids the unsigned wrap that size - 2 would give for
    // texts shorter than two characters. The size is read again on each pass because every
    // replacement lengthens the text by one: "$05Go" becomes four spaces and "Go", while "$5"
    // stays as it is.
    for (size_t i = 0; i + 2 < text.size(); ++i)
        if (text[i] == u'$' && digit(text[i + 1]) && digit(text[i + 2]))
            text.replace(i, 3, u"    ");
    return text;
}

// Holds the fonts for the whole suite and expands the list of shown texts into concrete cases,
// which both language tests walk through.
class TextFit : public testing::Test {
protected:
    // The font manager is created before the default fonts and destroyed after them; keep the two
    // orders mirrored.
    static void SetUpTestSuite() {
        CFontManager::Create();
        tq::CDefaultFont::Create();
    }
    static void TearDownTestSuite() {
        tq::CDefaultFont::Destroy();
        CFontManager::Destroy();
    }
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, so the tests can use the regular font
        // without checking it again.
        ASSERT_NE(Fonts().GetRegularFont(), nullptr) << "the default-font search found no regular font";
        ASSERT_TRUE(Fonts().GetRegularFont()->HasFace()) << WideToMultiByte(Fonts().GetRegularPath());
    }

    static const tq::CDefaultFont& Fonts() { return *tq::CDefaultFont::GetInstance(); }
    static CFreeTypeFont* FontOf(EFace face) {
        CFreeTypeFont* bold = Fonts().GetBoldFont();
        return face == EFace::Bold && bold ? bold : Fonts().GetRegularFont();
    }
    // Goes through FontOf, so that with no bold font the path reported for bold is that of the
    // regular font really used.
    static const std::u16string& PathOf(EFace face) {
        return FontOf(face) == Fonts().GetBoldFont() ? Fonts().GetBoldPath() : Fonts().GetRegularPath();
    }

    // Every (text, where) pair the game can show in this language, with the substitutions it makes.
    struct SCase {
        // Points into the list returned by ShownTexts, so that list has to outlive the cases.
        const SShownText* shown;
        std::u16string text;
        std::string label;
        STextBox box;
    };
    // Indexes texts by id without a range check; the caller must have verified the number of texts
    // first.
    static std::vector<SCase> Cases(const std::vector<std::u16string>& texts) {
        std::vector<SCase> cases;
        for (const SShownText& shown : ShownTexts()) {
            for (int id = shown.firstId; id <= shown.lastId; ++id) {
                const std::string label = "text " + std::to_string(id) + " (" + shown.where + ")";
                const std::u16string& text = texts[static_cast<size_t>(id)];
                switch (shown.shownAs) {
                case EShownAs::Plain:
                    cases.push_back({&shown, text, label, shown.box});
                    break;
                case EShownAs::BarMessage: {
                    // Works on a copy, since the spacing depends on this language's text and the
                    // shared entry must keep its own.
                    STextBox box = shown.box;
                    if (text.find(u'\n') != std::u16string::npos)
                        box.lineSpacing = 7;
                    cases.push_back({&shown, AsBarMessage(text), label, box});
                    break;
                }
                case EShownAs::TitleNotice:
                    // One notice gives twenty cases, for titles 724 to 743, because any of them
                    // may be the one that is too long.
                    for (int title = kFirstTitleId; title <= kLastTitleId; ++title) {
                        std::u16string notice = text;
                        if (const size_t at = notice.find(u"%s"); at != std::u16string::npos)
                            notice.replace(at, 2, texts[static_cast<size_t>(title)]);
                        cases.push_back(
                            {&shown, notice, label + " with title " + std::to_string(title), shown.box});
                    }
                    break;
                }
            }
        }
        return cases;
    }
};

// Gathers the problems of all languages before failing, so that one run lists every text to
// shorten.
TEST_F(TextFit, ShownTextsFitTheirBoxesInEveryLanguage) {
    std::ostringstream failures;
    int failed = 0;
    for (const SLanguage& language : kLanguages) {
        const auto texts = ReadLanguage(language.letter);
        ASSERT_EQ(texts.size(), tq::kLanguageTextCount) << language.name;
        for (const SCase& c : Cases(texts)) {
            for (const std::string& problem : FitProblems(c.text, c.box, FontOf(c.shown->face))) {
                failures << "\n  " << language.name << " " << c.label << ", " << c.box.pixelSize << " px in "
                         << c.box.width << " x " << c.box.height << ": " << problem;
                ++failed;
            }
        }
    }
    // The widths depend on the fonts found on the machine, so the failure names both files.
    EXPECT_EQ(failed, 0) << "measured with " << WideToMultiByte(Fonts().GetRegularPath()) << " and "
                         << WideToMultiByte(PathOf(EFace::Bold)) << failures.str();
}

// The layout draws a character the face lacks as an empty box; it must never come to that.
TEST_F(TextFit, FontsHoldEveryCharacterOfTheShownTexts) {
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    // Declared before the faces, so it is destroyed after them: FT_Done_FreeType also discards the
    // faces of the library, and a later FT_Done_Face would then work on freed memory.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> libraryOwner(library,
                                                                                    FT_Done_FreeType);
    const auto open = [&](EFace face) {
        FT_Face opened = nullptr;
        const std::string path = WideToMultiByte(PathOf(face));
        // ASSERT cannot be used in a lambda that returns a value; a face that failed to open stays
        // null and is caught by the ASSERT_TRUE below.
        EXPECT_EQ(FT_New_Face(library, path.c_str(), 0, &opened), 0) << path;
        return std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)>(opened, FT_Done_Face);
    };
    const auto regular = open(EFace::Regular);
    const auto bold = open(EFace::Bold);
    ASSERT_TRUE(regular && bold);

    std::ostringstream failures;
    int failed = 0;
    for (const SLanguage& language : kLanguages) {
        const auto texts = ReadLanguage(language.letter);
        ASSERT_EQ(texts.size(), tq::kLanguageTextCount) << language.name;
        for (const SCase& c : Cases(texts)) {
            FT_Face face = c.shown->face == EFace::Bold ? bold.get() : regular.get();
            for (const char16_t unit : c.text) {
                // Index 0 is FreeType's answer for a character missing from the face. A line break
                // is exempt because it is not drawn.
                if (unit != u'\n' && FT_Get_Char_Index(face, unit) == 0) {
                    failures << "\n  " << language.name << " " << c.label << ": no glyph for U+" << std::hex
                             << static_cast<int>(unit) << std::dec;
                    ++failed;
                }
            }
        }
    }
    EXPECT_EQ(failed, 0) << failures.str();
}

// The check itself, on texts made to fail one way each.
TEST_F(TextFit, FindsEveryWayATextCanFailItsBox) {
    CFreeTypeFont* font = FontOf(EFace::Regular);
    // At 17 px and the default spacing of 3 a second line would end at 37, past the height of 32,
    // so this box holds one line.
    constexpr STextBox narrow{0, 60, 32, 17, 0x4};
    constexpr STextBox chat{0, 64, 76, 17, 0x24}; // "aaaaa " fits, "aaaaa a" does not
    // The box starts 40 px left of the screen, which leaves x 0 to 60 visible. Right alignment
    // ends the text at 60, so a long one runs out past 0 on the left.
    constexpr STextBox right{-40, 100, 32, 17, TEXT_LAYOUT_ALIGN_RIGHT};
    struct SCase {
        const char* name;
        std::u16string text;
        STextBox box;
        const char* problem; // start of the one problem expected, or null when it fits
    } cases[] = {
        {"fits", u"ab", narrow, nullptr},
        {"too wide, cut", u"abcdefghijkl", narrow, "line 1 \"abcdefghijkl\" is "},
        {"too many lines", u"a\nb", narrow, "needs 2 lines of 20 px; the box (32 px high) holds 1"},
        {"wrapped at a space", u"aaaaa aaaaa", chat, nullptr},
        {"wrapped inside a word", u"abcdefgh", chat, "wraps inside a word: \""},
        {"wrapped onto too many lines", u"aaaaa aaaaa aaaaa aaaaa", chat, "needs 4 lines"},
        {"off the screen's left edge", u"abcdefghij", right, "line 1 \"abcdefghij\" is "},
        {"on the screen", u"ab", right, nullptr},
    };
    for (const auto& c : cases) {
        const auto problems = FitProblems(c.text, c.box, font);
        if (!c.problem) {
            EXPECT_TRUE(problems.empty()) << c.name << ": " << (problems.empty() ? "" : problems.front());
            continue;
        }
        // Exactly one problem proves that the other checks stayed silent as well.
        ASSERT_EQ(problems.size(), 1u) << c.name;
        // rfind with position 0 is a starts-with test; the rest of the sentence holds measured
        // widths that vary with the font.
        EXPECT_EQ(problems.front().rfind(c.problem, 0), 0u) << c.name << ": " << problems.front();
    }
}

TEST(TextFitBox, HoldsTheLinesWhoseGlyphCellEndsInside) {
    EXPECT_EQ(LinesTheBoxHolds({0, 400, 76, 17, 0x24}), 3);      // the assistant's chat box
    // The pitch is 26 + 7 = 33: the second cell ends at 59, the third would end at 92.
    EXPECT_EQ(LinesTheBoxHolds({0, 560, 64, 26, 0x1, 7}), 2);    // the two-line instruction bar
    // The pitch is 15: the fourth cell ends at 57, a fifth would end at 72.
    EXPECT_EQ(LinesTheBoxHolds({0, 512, 64, 12, 0x4}), 4);       // a help text
    EXPECT_EQ(LinesTheBoxHolds({0, 128, 32, 24, 0x4}), 1);       // a label
    // The same box as the instruction bar, which holds 2 by height; maxLines overrides that.
    EXPECT_EQ(LinesTheBoxHolds({0, 560, 64, 26, 0x1, 7, 3}), 3); // an explicit allowance
}

} // namespace
} // namespace textfit
