#include "tests/game/text_fit/shown_texts.h"

#include "engine/text/render_font.h"

namespace textfit {

using namespace OrvEngine;

namespace {

constexpr u32 kNoFlags = 0x4; // passed by the screens, acted on by nobody
constexpr u32 kCentre = TEXT_LAYOUT_CENTRE_H;
constexpr u32 kRight = TEXT_LAYOUT_ALIGN_RIGHT;
// Button captions run on one line, centred on the button (squeezed when wider than it).
constexpr u32 kCaption = TEXT_LAYOUT_SINGLE_LINE | TEXT_LAYOUT_CENTRE_H;
constexpr u32 kChat = 0x4 | TEXT_LAYOUT_WRAP_LINES;

constexpr STextBox kChatBox{40, 400, 76, 17, kChat};
constexpr STextBox kBarBox{74, 560, 64, 26, kCentre};

// The help texts over a game's help picture, bold 12 px in a 512 x 64 box at the item's place. The
// sprite font is not clipped to the box, so the screen's right edge is where a line ends.
std::vector<SShownText> HelpTexts() {
    struct SItem {
        int id;
        f32 x;
    };
    constexpr SItem items[] = {{173, 308}, {174, 278}, {175, 175}, {176, 322}, {177, 181}, {178, 307},
                               {179, 307}, {180, 183}, {181, 183}, {182, 309}, {183, 193}, {184, 266},
                               {185, 266}, {186, 266}, {187, 266}, {188, 206}, {189, 206}, {190, 183},
                               {191, 195}, {192, 177}, {193, 189}, {194, 196}, {195, 177}, {196, 169},
                               {197, 182}, {198, 271}, {199, 209}, {200, 162}, {201, 167}, {202, 187},
                               {203, 168}, {204, 64},  {205, 279}, {206, 280}, {207, 176}, {208, 170},
                               {209, 50},  {210, 303}, {211, 181}, {212, 281}, {213, 282}};
    std::vector<SShownText> texts;
    for (const SItem& item : items)
        texts.push_back({item.id, item.id, "help text", EFace::Bold, {item.x, 512, 64, 12, kNoFlags}});
    return texts;
}

std::vector<SShownText> MakeShownTexts() {
    std::vector<SShownText> texts = {
        {1, 1, "score age label", EFace::Regular, {-44, 512, 64, 48, kCentre}},
        {7, 7, "count-down unit", EFace::Regular, {380, 256, 32, 26, kNoFlags}},
        {7, 7, "result time unit", EFace::Regular, {449, 128, 32, 24, kNoFlags}},
        {7, 7, "score column unit", EFace::Regular, {416, 128, 32, 18, kNoFlags}},
        {46, 46, "Yes button caption", EFace::Regular, {135, 163, 64, 24, kCaption}},
        {47, 47, "No button caption", EFace::Regular, {328, 163, 64, 24, kCaption}},
        // The assistant's button: its 201 x 64 picture at x 449 less the insets 5, 0, 5, 5.
        {48, 48, "assistant button caption", EFace::Regular, {454, 191, 59, 30, kCaption}},
        {52, 52, "assistant button caption", EFace::Regular, {454, 191, 59, 30, kCaption}},
        {84,
         84,
         "confirmation message",
         EFace::Regular,
         {22, 596, 40, 20, TEXT_LAYOUT_CENTRE_H | TEXT_LAYOUT_CENTRE_V}},
        {138, 138, "banner best-score label", EFace::Regular, {-197, 512, 64, 32, kRight}},
        {139, 141, "name banner round", EFace::Regular, {64, 512, 64, 44, kCentre}},
        {143, 143, "count-down label", EFace::Regular, {-198, 512, 32, 26, kRight}},
        {144, 144, "count-down label", EFace::Regular, {-73, 512, 32, 26, kRight}},
        {145, 145, "pause overlay", EFace::Regular, {64, 512, 64, 40, kCentre}},
        {148, 148, "clock label", EFace::Bold, {505, 120, 20, 16, kNoFlags}},
        {150, 151, "result label", EFace::Regular, {-135, 512, 32, 24, kRight}},
        {152, 152, "result points label", EFace::Regular, {192, 128, 64, 36, kNoFlags}},
        {153, 154, "result average label", EFace::Regular, {34, 256, 64, 20, kNoFlags}},
        {159, 159, "score watermark", EFace::Regular, {108, 640, 64, 50, kNoFlags}},
        // The score columns stand at x 16.
        {160, 160, "score column label", EFace::Regular, {189, 128, 32, 18, kNoFlags}},
        {161, 161, "score column label", EFace::Regular, {332, 128, 32, 18, kNoFlags}},
        {162, 162, "score column label", EFace::Regular, {501, 128, 32, 18, kNoFlags}},
        {163, 163, "score best badge", EFace::Regular, {510, 128, 32, 12, kCentre}},
        {164, 164, "score difference label", EFace::Regular, {-52, 512, 32, 24, kRight}},
        {165, 172, "assistant remark", EFace::Regular, kChatBox},
        {214, 306, "assistant comment", EFace::Regular, kChatBox},
        {339, 339, "assistant notice", EFace::Regular, kChatBox},
        {340, 340, "assistant title notice", EFace::Regular, kChatBox, EShownAs::TitleNotice},
        {540, 575, "name banner", EFace::Regular, {48, 544, 64, 48, kCentre}},
        {540, 575, "instruction bar name", EFace::Regular, {40, 560, 64, 26, kCentre}},
        // The title's info panel; its place is relative to the panel.
        {540, 575, "info panel name", EFace::Regular, {112, 400, 24, 20, 0x44}},
        {578, 613, "info panel description", EFace::Regular, {112, 400, 51, 14, 0x44}},
        {614, 711, "instruction bar", EFace::Regular, kBarBox, EShownAs::BarMessage},
        // Its two line breaks stay although the third line falls below the bar: no game of this
        // edition sets its key.
        {712, 712, "instruction bar", EFace::Regular, {74, 560, 64, 26, kCentre, 7, 3}, EShownAs::BarMessage},
        {713, 721, "instruction bar", EFace::Regular, kBarBox, EShownAs::BarMessage},
    };
    for (const SShownText& help : HelpTexts())
        texts.push_back(help);
    return texts;
}

} // namespace

const std::vector<SShownText>& ShownTexts() {
    static const std::vector<SShownText> texts = MakeShownTexts();
    return texts;
}

} // namespace textfit
