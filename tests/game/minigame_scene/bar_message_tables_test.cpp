/*
 * Pins down the lookups behind the bar's messages: from a key to a text number, from an icon
 * number to a picture file, and from a mode number to the left edge of the text. The expected
 * values are written out a second time here, so a changed table entry fails with its key or icon
 * number in the output. The lookups are called directly, with no scene set up.
 */
#include "game/minigame_scene/bar_message_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace tq::MiniGame::Dialog::BarMsg;

// Keys 0 to 76 each name their text; every other key the empty text 0.
TEST(BarMessageTables, KeysNameTheirTextsAndEveryOtherKeyTheEmptyText) {
    const int texts[77] = {
        614, 615, 616, 617, 618, 619, 620, 621, 622, 623, 629, 642, 705, 643, 638, 650, 636, 637, 630, 631,
        632, 633, 634, 635, 704, 641, 644, 649, 654, 711, 708, 717, 645, 646, 647, 648, 628, 639, 651, 652,
        653, 680, 681, 682, 683, 684, 685, 686, 687, 688, 689, 690, 691, 692, 693, 694, 695, 696, 697, 698,
        699, 700, 701, 702, 715, 716, 626, 627, 712, 714, 709, 721, 710, 719, 713, 720, 655,
    };
    for (int key = 0; key < 77; ++key)
        EXPECT_EQ(GetBarMessageText(key), texts[key]) << "key " << key;
    // -1 and 77 lie just outside the range and catch a bounds check that is off by one at either
    // end.
    for (int key : {-1, 77, 1000})
        EXPECT_EQ(GetBarMessageText(key), 0) << "key " << key;
}

TEST(BarMessageTables, IconsWithoutAPictureOfTheirOwnShowTheDummy) {
    const std::map<int, std::u16string> files = {
        {10, u"icon_saitan_00_0.png"},     {11, u"icon_saitan_00_1.png"}, {12, u"icon_kaiten_02.png"},
        {13, u"icon_hogan_01.png"},        {14, u"icon_hogan_02.png"},    {15, u"icon_hogan_03.png"},
        {16, u"icon_hogan_04.png"},        {17, u"icon_hogan_05.png"},    {18, u"icon_hogan_06.png"},
        {19, u"icon_hogan_07.png"},        {20, u"icon_hogan_08.png"},    {25, u"icon_kaiten_01.png"},
        {26, u"icon_kaiten_03.png"},       {27, u"icon_kaiten_04.png"},   {28, u"icon_kaiten_05.png"},
        {29, u"icon_keisan_x.png"},        {30, u"icon_gokaku_00_0.png"}, {31, u"icon_gokaku_00_1.png"},
        {32, u"icon_zukei_keisan_00.png"},
    };
    // The range takes in the gaps, such as 21 to 24, and numbers past both ends, so a number
    // missing from the map has to give the dummy.
    for (int number = -1; number <= 40; ++number) {
        const auto found = files.find(number);
        EXPECT_EQ(GetMessageIconFile(number), found != files.end() ? found->second : u"icon_dummy.png")
            << "icon " << number;
    }
    EXPECT_EQ(GetMessageIconFile(99), u"icon_dummy.png");
    EXPECT_EQ(GetMessageIconPath(30), u"data/tq/texture/icon/icon_message/icon_gokaku_00_0.png");
}

TEST(BarMessageTables, TheTextStartsRightOfTheGameIconOnlyInPlay) {
    EXPECT_EQ(GetBarMessageX(0), 40.0f);
    EXPECT_EQ(GetBarMessageX(1), 74.0f);
    EXPECT_EQ(GetBarMessageX(2), 74.0f);
}

} // namespace
