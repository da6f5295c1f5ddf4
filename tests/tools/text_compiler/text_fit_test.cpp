// Every shown text fits the box it is shown in, measured the way the game's text layout measures:
// per line, the sum of the glyphs' whole-pixel advances, at the box's pixel size and font.
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <string>
#include <vector>

#include "tests/tools/text_compiler/compiled_texts.h"

namespace text_compiler::compiled {
namespace {

enum class Face { Regular, Bold };

struct Box {
    Face face;
    int pixelSize;
    int width;
    int maxLines;
};

// Where each text is shown: font, pixel size, the width its lines may take and its line count.
// Right-aligned labels count only the part of their box that lies on the screen.
std::map<int, Box> ShownBoxes() {
    std::map<int, Box> boxes;
    const auto put = [&](std::initializer_list<int> ids, Box box) {
        for (int id : ids) {
            boxes[id] = box;
        }
    };
    const auto putRange = [&](int first, int last, Box box) {
        for (int id = first; id <= last; ++id) {
            boxes[id] = box;
        }
    };
    put({1}, {Face::Regular, 48, 512, 1});
    put({7}, {Face::Regular, 24, 128, 1}); // the narrowest of its three uses
    put({48, 52}, {Face::Regular, 30, 191, 1});
    put({84}, {Face::Regular, 20, 596, 1});
    put({138}, {Face::Regular, 32, 315, 1});
    put({139, 140, 141}, {Face::Regular, 44, 512, 1});
    put({143}, {Face::Regular, 26, 314, 1});
    put({144}, {Face::Regular, 26, 439, 1});
    put({145}, {Face::Regular, 40, 512, 1});
    put({148}, {Face::Bold, 16, 120, 1});
    put({150, 151}, {Face::Regular, 24, 377, 1});
    put({152}, {Face::Regular, 36, 128, 1});
    put({153, 154}, {Face::Regular, 20, 256, 1});
    put({159}, {Face::Regular, 50, 640, 1});
    put({160, 161, 162}, {Face::Regular, 18, 128, 1});
    put({163}, {Face::Regular, 12, 128, 1});
    put({164}, {Face::Regular, 24, 460, 1});

    // The assistant's chat box: 400 x 76 at 17 px holds three lines.
    const Box chat{Face::Regular, 17, 400, 3};
    putRange(165, 172, chat);
    putRange(214, 306, chat);
    put({339, 340}, chat);

    // Help texts: bold 12 px in a 512 x 64 box at their place over the help picture, cut at the
    // screen's right edge; four lines fit the box.
    const std::map<int, int> helpX = {{173, 308}, {174, 278}, {175, 175}, {176, 322}, {177, 181}, {178, 307},
                                      {179, 307}, {180, 183}, {181, 183}, {182, 309}, {183, 193}, {184, 266},
                                      {185, 266}, {186, 266}, {187, 266}, {188, 206}, {189, 206}, {190, 183},
                                      {191, 195}, {192, 177}, {193, 189}, {194, 196}, {195, 177}, {196, 169},
                                      {197, 182}, {198, 271}, {199, 209}, {200, 162}, {201, 167}, {202, 187},
                                      {203, 168}, {204, 64},  {205, 279}, {206, 280}, {207, 176}, {208, 170},
                                      {209, 50},  {210, 303}, {211, 181}, {212, 281}, {213, 282}};
    for (const auto& [id, x] : helpX) {
        boxes[id] = {Face::Bold, 12, std::min(512, 640 - x), 4};
    }

    putRange(540, 575, {Face::Regular, 48, 544, 1}); // the name banner, the widest use of a name
    putRange(578, 613, {Face::Regular, 14, 400, 3}); // the title's info panel, 400 x 51
    putRange(614, 721, {Face::Regular, 26, 560, 2}); // the instruction bar
    boxes[712].maxLines = 3;
    return boxes;
}

class TextFitTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(FT_Init_FreeType(&library_), 0);
        ASSERT_EQ(FT_New_Face(library_, ZX_REGULAR_FONT, 0, &faces_[0]), 0) << ZX_REGULAR_FONT;
        ASSERT_EQ(FT_New_Face(library_, ZX_BOLD_FONT, 0, &faces_[1]), 0) << ZX_BOLD_FONT;
    }
    static void TearDownTestSuite() {
        for (FT_Face& face : faces_) {
            if (face) {
                FT_Done_Face(face);
                face = nullptr;
            }
        }
        FT_Done_FreeType(library_);
        library_ = nullptr;
    }

    // Width of one line as the layout advances through it; a unit the face lacks fails the test.
    static int LineWidth(const std::u16string& line, const Box& box, const std::string& where) {
        FT_Face face = faces_[box.face == Face::Bold ? 1 : 0];
        FT_Set_Pixel_Sizes(face, box.pixelSize, box.pixelSize);
        const FT_Int32 flags = box.pixelSize > 16 ? FT_LOAD_RENDER : FT_LOAD_MONOCHROME;
        int width = 0;
        for (char16_t unit : line) {
            EXPECT_NE(FT_Get_Char_Index(face, unit), 0u)
                << where << ": no glyph for U+" << std::hex << int(unit);
            if (FT_Load_Char(face, unit, flags) == 0) {
                width += static_cast<int>(face->glyph->advance.x >> 6);
            }
        }
        return width;
    }

    static void ExpectFits(const std::u16string& text, const Box& box, const std::string& where) {
        std::vector<std::u16string> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find(u'\n', start)) != std::u16string::npos; start = end + 1) {
            lines.push_back(text.substr(start, end - start));
        }
        lines.push_back(text.substr(start));
        EXPECT_LE(static_cast<int>(lines.size()), box.maxLines) << where << ": too many lines";
        for (const std::u16string& line : lines) {
            const int width = LineWidth(line, box, where);
            EXPECT_LE(width, box.width) << where << ": line \"" << ToUtf8(line) << "\" is " << width
                                        << " px wide, the box " << box.width << " px";
        }
    }

    static FT_Library library_;
    static FT_Face faces_[2];
};

FT_Library TextFitTest::library_ = nullptr;
FT_Face TextFitTest::faces_[2] = {nullptr, nullptr};

// What the instruction bar lays out: each "$NN" icon token becomes four spaces.
std::u16string WithIconRoom(std::u16string text) {
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] == u'$' && text[i + 1] >= u'0' && text[i + 1] <= u'9' && text[i + 2] >= u'0' &&
            text[i + 2] <= u'9') {
            text.replace(i, 3, u"    ");
        }
    }
    return text;
}

TEST_F(TextFitTest, ShownTextsFitTheirBoxesInEveryLanguage) {
    const auto boxes = ShownBoxes();
    for (const Language& language : kLanguages) {
        const auto texts = ReadCompiledTexts(language.letter);
        ASSERT_EQ(texts.size(), 770u);
        for (const auto& [id, box] : boxes) {
            if (id == 340) {
                continue;
            }
            ExpectFits(WithIconRoom(texts[id]), box,
                       std::string(language.name) + " text " + std::to_string(id));
        }
    }
}

TEST_F(TextFitTest, TitleNoticeFitsWithEveryTitle) {
    const Box box = ShownBoxes().at(340);
    for (const Language& language : kLanguages) {
        const auto texts = ReadCompiledTexts(language.letter);
        ASSERT_EQ(texts.size(), 770u);
        const std::u16string& notice = texts[340];
        const std::size_t at = notice.find(u"%s");
        ASSERT_NE(at, std::u16string::npos) << language.name;
        for (int title = 724; title <= 743; ++title) {
            std::u16string text = notice;
            text.replace(at, 2, texts[title]);
            ExpectFits(text, box,
                       std::string(language.name) + " text 340 with title " + std::to_string(title));
        }
    }
}

} // namespace
} // namespace text_compiler::compiled
