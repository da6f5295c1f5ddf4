#include "game/minigame_scene/bar_message_tables.h"

#include <gtest/gtest.h>

namespace {

using namespace tq::MiniGame::Dialog::BarMsg;

TEST(BarMessageTables, KeysNameTheirTextsAndEveryOtherKeyTheEmptyText) {
    EXPECT_EQ(GetBarMessageText(0), 614);
    EXPECT_EQ(GetBarMessageText(2), 616);
    EXPECT_EQ(GetBarMessageText(10), 629);
    EXPECT_EQ(GetBarMessageText(13), 643);
    EXPECT_EQ(GetBarMessageText(38), 651);
    EXPECT_EQ(GetBarMessageText(39), 652);
    EXPECT_EQ(GetBarMessageText(40), 653);
    EXPECT_EQ(GetBarMessageText(68), 712);
    EXPECT_EQ(GetBarMessageText(76), 655);
    EXPECT_EQ(GetBarMessageText(77), 0);
    EXPECT_EQ(GetBarMessageText(-1), 0);
}

TEST(BarMessageTables, IconsWithoutAPictureOfTheirOwnShowTheDummy) {
    EXPECT_EQ(GetMessageIconFile(10), u"icon_saitan_00_0.png");
    EXPECT_EQ(GetMessageIconFile(13), u"icon_hogan_01.png");
    EXPECT_EQ(GetMessageIconFile(20), u"icon_hogan_08.png");
    EXPECT_EQ(GetMessageIconFile(25), u"icon_kaiten_01.png");
    EXPECT_EQ(GetMessageIconFile(32), u"icon_zukei_keisan_00.png");
    for (int number : {-1, 0, 9, 21, 24, 33, 99})
        EXPECT_EQ(GetMessageIconFile(number), u"icon_dummy.png") << number;
    EXPECT_EQ(GetMessageIconPath(30), u"data/tq/texture/icon/icon_message/icon_gokaku_00_0.png");
}

TEST(BarMessageTables, TheTextStartsRightOfTheGameIconOnlyInPlay) {
    EXPECT_EQ(GetBarMessageX(0), 40.0f);
    EXPECT_EQ(GetBarMessageX(1), 74.0f);
    EXPECT_EQ(GetBarMessageX(2), 74.0f);
}

} // namespace
