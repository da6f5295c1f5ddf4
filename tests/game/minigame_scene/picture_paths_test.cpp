/*
 * Checks the functions that turn game ids, categories, colours and assistant parts into picture
 * paths. One parameterised test runs every function of one argument through the same table shape,
 * and plain tests cover the two name tables and the assistant path, which takes two arguments.
 * What an unknown value gives depends on the function: some return an empty path, others the
 * folder without a file name.
 */
#include "game/minigame_scene/picture_paths.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using tq::MiniGame::GetAssistantChatImagePath;

// A row pairs a function with one argument and the path it must return. The name is only for
// messages.
struct SPathCase {
    const char* name;
    std::function<std::u16string(int)> path;
    int argument;
    std::u16string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SPathCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const SPathCase& c, std::ostream* os) {
    *os << c.name << "(" << c.argument << ")";
}

class PicturePathTest : public testing::TestWithParam<SPathCase> {};

TEST_P(PicturePathTest, NamesThePictureOrNothing) {
    EXPECT_EQ(GetParam().path(GetParam().argument), GetParam().expected);
}

// These wrappers give the functions under test short names and one call shape that fits
// SPathCase::path.
const auto Icon = [](int id) { return tq::MiniGame::GetMiniGameIconPath(id); };
const auto SmallIcon = [](int id) { return tq::MiniGame::GetMiniGameSmallIconPath(id); };
const auto Help = [](int id) { return tq::MiniGame::GetHelpImagePath(id); };
const auto Zentho = [](int kind) { return tq::MiniGame::GetZenthoIconPath(kind); };
const auto SmallZentho = [](int kind) { return tq::MiniGame::GetZenthoSmallIconPath(kind); };
const auto BarTop = [](int colour) { return tq::MiniGame::GetBarTopImagePath(colour); };
const auto BarBottom = [](int colour) { return tq::MiniGame::GetBarBottomImagePath(colour); };

// Valid ids run from 0 to 35, and both ends are covered. Ids outside that range give an empty path
// from each of these three functions.
INSTANTIATE_TEST_SUITE_P(
    ByGameId, PicturePathTest,
    testing::Values(SPathCase{"icon", Icon, 25, u"data/tq/texture/icon/minigame_52x52/pic_mekakushi.png"},
                    SPathCase{"icon", Icon, 0, u"data/tq/texture/icon/minigame_52x52/pic_keisan.png"},
                    SPathCase{"icon", Icon, 35, u"data/tq/texture/icon/minigame_52x52/pic_slide_panel.png"},
                    SPathCase{"small icon", SmallIcon, 25,
                              u"data/tq/texture/icon/minigame_36x36/pic_mekakushi.png"},
                    SPathCase{"help", Help, 25, u"data/tq/old/MiniGame/help/game_help_mekakushi.png"},
                    SPathCase{"help", Help, 22, u"data/tq/old/MiniGame/help/game_help_zukei_keisan.png"},
                    // An id without a row has no picture.
                    SPathCase{"icon", Icon, 36, u""}, SPathCase{"icon", Icon, -1, u""},
                    SPathCase{"small icon", SmallIcon, 37, u""}, SPathCase{"help", Help, -5, u""}));

// The zentho functions put the file name behind a fixed folder, so an unknown kind leaves just the
// folder. The bar functions return nothing at all for an unknown colour. The small icons know
// fewer kinds: 3 is already unknown there.
INSTANTIATE_TEST_SUITE_P(
    ByCategory, PicturePathTest,
    testing::Values(SPathCase{"zentho", Zentho, 2, u"data/tq/texture/icon/zentho_142x103/zentho2.png"},
                    SPathCase{"zentho", Zentho, 0, u"data/tq/texture/icon/zentho_142x103/zentho0.png"},
                    SPathCase{"zentho", Zentho, 4, u"data/tq/texture/icon/zentho_142x103/"},
                    SPathCase{"zentho", Zentho, -1, u"data/tq/texture/icon/zentho_142x103/"},
                    SPathCase{"small zentho", SmallZentho, 1,
                              u"data/tq/texture/icon/zentho_51x38/zentho1.png"},
                    SPathCase{"small zentho", SmallZentho, 3, u"data/tq/texture/icon/zentho_51x38/"},
                    SPathCase{"bar top", BarTop, 0, u"data/tq/texture/bar/bg_img_yellow_top.png"},
                    SPathCase{"bar top", BarTop, 2, u"data/tq/texture/bar/bg_img_blue_top.png"},
                    SPathCase{"bar top", BarTop, 4, u""},
                    SPathCase{"bar bottom", BarBottom, 1, u"data/tq/texture/bar/bg_img_green_bottom.png"},
                    SPathCase{"bar bottom", BarBottom, -1, u""}));

// Both picture tables are made of one stem per game, in game-id order.
TEST(PicturePaths, EveryGameHasOnePictureStemForBothTables) {
    // The position in this list is the game id, so stem 25 gives "pic_mekakushi.png" in one table
    // and "game_help_mekakushi.png" in the other. A new game must be added at the same position in
    // both tables.
    const std::u16string stems[36] = {
        u"keisan",    u"hogan",     u"hikaku",    u"haguruma", u"sanjutsu",     u"kinto",
        u"keisan_x",  u"plus11",    u"saitan",    u"suretsu",  u"juryo",        u"gum",
        u"kumiki",    u"pair",      u"shirokuro", u"nakama",   u"pair_touch",   u"shigen",
        u"kaiten",    u"zukei",     u"pentomino", u"tsumiki",  u"zukei_keisan", u"zukei_touch",
        u"tasuketsu", u"mekakushi", u"junban_m",  u"kozeni",   u"tento",        u"amida",
        u"category",  u"pipy",      u"gokaku",    u"kata",     u"pattern",      u"slide_panel",
    };
    // This stops the test before the loop if the count differs, since the loop reads both tables
    // up to id 35.
    ASSERT_EQ(tq::MiniGame::kPictureGameCount, 36);
    for (int id = 0; id < 36; ++id) {
        EXPECT_EQ(std::u16string(tq::MiniGame::MiniGamePictureNames[id]), u"pic_" + stems[id] + u".png")
            << id;
        EXPECT_EQ(std::u16string(tq::MiniGame::MiniGameHelpPictureNames[id]),
                  u"game_help_" + stems[id] + u".png")
            << id;
    }
}

// The first argument picks the character file and the second the face folder, the reverse of their
// order in the path: (0, 1) gives "laugh/" and then "assi_female.png".
TEST(PicturePaths, AssistantChatPictureJoinsTheFaceFolderAndTheCharacterFile) {
    EXPECT_EQ(GetAssistantChatImagePath(0, 1), u"data/tq/texture/assistant/chat/laugh/assi_female.png");
    EXPECT_EQ(GetAssistantChatImagePath(4, 2), u"data/tq/texture/assistant/chat/grieve/assi_mervatoni.png");
    EXPECT_EQ(GetAssistantChatImagePath(2, 0), u"data/tq/texture/assistant/chat/normal/assi_panda.png");
    // Unknown parts are left out, so such a path names no picture.
    EXPECT_EQ(GetAssistantChatImagePath(3, 0), u"data/tq/texture/assistant/chat/normal/");
    EXPECT_EQ(GetAssistantChatImagePath(1, 7), u"data/tq/texture/assistant/chat/assi_male.png");
    EXPECT_EQ(GetAssistantChatImagePath(-1, -1), u"data/tq/texture/assistant/chat/");
}

} // namespace
