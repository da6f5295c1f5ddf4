/*
 * Holds the instruction bar's fixed data and the lookups into it. A message key is a direct index
 * into the text ids, while an icon number is searched for in a list. A miss gives text id 0 or the
 * dummy icon, so callers get a usable value without a check of their own.
 */
#include "game/minigame_scene/bar_message_tables.h"

#include <array>

namespace tq::MiniGame::Dialog::BarMsg {

namespace {

// The position is the message key, so entries cannot be moved or dropped without changing other
// keys' texts: key 0 gives 614, key 10 gives 629 and key 76 gives 655.
constexpr std::array<int, 77> kKeyTexts = {
    614, 615, 616, 617, 618, 619, 620, 621, 622, 623, 629, 642, 705, 643, 638, 650, 636, 637, 630, 631,
    632, 633, 634, 635, 704, 641, 644, 649, 654, 711, 708, 717, 645, 646, 647, 648, 628, 639, 651, 652,
    653, 680, 681, 682, 683, 684, 685, 686, 687, 688, 689, 690, 691, 692, 693, 694, 695, 696, 697, 698,
    699, 700, 701, 702, 715, 716, 626, 627, 712, 714, 709, 721, 710, 719, 713, 720, 655};

struct SIconFile {
    int number;
    const char16_t* file;
};

// The numbers have gaps, 21 to 24 for example, so each entry carries its own number instead of
// relying on its position.
constexpr SIconFile kIconFiles[] = {
    {10, u"icon_saitan_00_0.png"},    {11, u"icon_saitan_00_1.png"}, {12, u"icon_kaiten_02.png"},
    {13, u"icon_hogan_01.png"},       {14, u"icon_hogan_02.png"},    {15, u"icon_hogan_03.png"},
    {16, u"icon_hogan_04.png"},       {17, u"icon_hogan_05.png"},    {18, u"icon_hogan_06.png"},
    {19, u"icon_hogan_07.png"},       {20, u"icon_hogan_08.png"},    {25, u"icon_kaiten_01.png"},
    {26, u"icon_kaiten_03.png"},      {27, u"icon_kaiten_04.png"},   {28, u"icon_kaiten_05.png"},
    {29, u"icon_keisan_x.png"},       {30, u"icon_gokaku_00_0.png"}, {31, u"icon_gokaku_00_1.png"},
    {32, u"icon_zukei_keisan_00.png"}};

constexpr const char16_t* kDummyIcon = u"icon_dummy.png";

} // namespace

int GetBarMessageText(int key) {
    // Negative keys are turned away before the cast to size_t, which would make them huge.
    if (key < 0 || key >= static_cast<int>(kKeyTexts.size()))
        return 0;
    return kKeyTexts[static_cast<size_t>(key)];
}

std::u16string GetMessageIconFile(int number) {
    for (const SIconFile& icon : kIconFiles)
        if (icon.number == number)
            return icon.file;
    return kDummyIcon;
}

std::u16string GetMessageIconFolder() {
    return u"data/tq/texture/icon/icon_message/";
}

// Number 12 gives "data/tq/texture/icon/icon_message/icon_kaiten_02.png"; number 21 ends in
// "icon_dummy.png".
std::u16string GetMessageIconPath(int number) {
    return GetMessageIconFolder() + GetMessageIconFile(number);
}

f32 GetBarMessageX(int mode) {
    return mode == 0 ? 40.0f : 74.0f;
}

} // namespace tq::MiniGame::Dialog::BarMsg
