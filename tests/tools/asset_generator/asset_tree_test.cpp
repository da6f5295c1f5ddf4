// The committed pictures and the three manifests: every entry present, every picture at the game's size.
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/golden.h"

namespace {

// Returns the manifest's lines in file order, duplicates included, because the tests check both. A
// file that cannot be opened gives an empty list, which fails the count and the list comparisons
// below.
std::vector<std::string> ReadManifest(const std::string& name) {
    std::ifstream in(zxtest::SourcePath("data/manifests/" + name));
    std::vector<std::string> lines;
    // getline drops the newline, and a newline at the very end adds no entry. An empty line
    // elsewhere would count as one.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Width and height in pixels, compared with what ReadPng reports.
struct Size {
    int w, h;
};

// Every picture of the main archive with the size the game draws it at.
const std::map<std::string, Size> kPictures = {
    {"data/tq/Loading/txt_loding.png", {178, 59}},
    {"data/tq/texture/1_3/object_log_qe.png", {640, 480}},
    {"data/tq/texture/1_3/object_log_qo.png", {360, 25}},
    {"data/tq/texture/trialzentho/bg_demo_00.png", {640, 480}},
    {"data/tq/texture/1_1/bu_language_menu_e.png", {105, 38}},
    {"data/tq/texture/1_1/bu_language_menu_g.png", {105, 38}},
    {"data/tq/texture/1_1/bu_language_menu_f.png", {105, 38}},
    {"data/tq/texture/1_1/bu_language_menu_s.png", {105, 38}},
    {"data/tq/texture/1_1/bu_language_menu_i.png", {105, 38}},
    {"data/tq/texture/trialzentho/bu_exercise_start.png", {290, 69}},
    {"data/tq/texture/bar/bg_img_blue_top.png", {640, 80}},
    {"data/tq/texture/bar/bg_img_blue_bottom.png", {640, 39}},
    {"data/tq/texture/bar/bg_img_yellow_top.png", {640, 80}},
    {"data/tq/texture/bar/bg_img_yellow_bottom.png", {640, 39}},
    {"data/tq/texture/bar/bg_img_green_top.png", {640, 80}},
    {"data/tq/texture/bar/bg_img_green_bottom.png", {640, 39}},
    {"data/tq/texture/icon/minigame_52x52/pic_mekakushi.png", {52, 52}},
    {"data/tq/texture/icon/minigame_36x36/pic_mekakushi.png", {36, 36}},
    {"data/tq/old/MiniGame/help/game_help_mekakushi.png", {640, 361}},
    {"data/tq/texture/control/bu_green_201x64.png", {201, 64}},
    {"data/tq/texture/5_1/bu_green_163x64.png", {163, 64}},
    {"data/tq/texture/bg/bg_000.png", {640, 480}},
    {"data/tq/texture/icon/zentho_142x103/zenthobase.png", {142, 103}},
    {"data/tq/texture/icon/zentho_142x103/zentho0.png", {142, 103}},
    {"data/tq/texture/icon/zentho_142x103/zentho1.png", {142, 103}},
    {"data/tq/texture/icon/zentho_142x103/zentho2.png", {142, 103}},
    {"data/tq/texture/icon/zentho_51x38/zenthobase.png", {51, 38}},
    {"data/tq/texture/icon/zentho_51x38/zentho0.png", {51, 38}},
    {"data/tq/texture/icon/zentho_51x38/zentho1.png", {51, 38}},
    {"data/tq/texture/icon/zentho_51x38/zentho2.png", {51, 38}},
    {"data/tq/texture/6_3/game_djs_round.png", {500, 300}},
    {"data/tq/texture/6_3/game_djs_3.png", {100, 100}},
    {"data/tq/texture/6_3/game_djs_2.png", {100, 100}},
    {"data/tq/texture/6_3/game_djs_1.png", {100, 100}},
    {"data/tq/old/GameProgress/game_time_bg_orange.png", {140, 120}},
    {"data/tq/old/GameProgress/game_time_bg.png", {140, 120}},
    {"data/tq/old/GameProgress/game_time_bg_blue.png", {140, 120}},
    {"data/tq/old/GameProgress/game_time_y1_orange.png", {64, 64}},
    {"data/tq/old/GameProgress/game_time_y1.png", {64, 64}},
    {"data/tq/old/GameProgress/game_time_y1_blue.png", {64, 64}},
    {"data/tq/old/GameProgress/game_time_y4_orange.png", {13, 13}},
    {"data/tq/old/GameProgress/game_time_y4.png", {13, 13}},
    {"data/tq/old/GameProgress/game_time_y4_blue.png", {13, 13}},
    {"data/tq/old/GameProgress/game_time_y3_orange.png", {54, 54}},
    {"data/tq/old/GameProgress/game_time_y3.png", {54, 54}},
    {"data/tq/old/GameProgress/game_time_y3_blue.png", {54, 54}},
    {"data/tq/old/GameProgress/game_time_num_1.png", {330, 40}},
    {"data/tq/old/GameProgress/game_time_num_2.png", {330, 40}},
    {"data/tq/old/GameProgress/game_time_num_3.png", {330, 40}},
    {"data/tq/old/GameProgress/game_time_num_l1.png", {330, 40}},
    {"data/tq/old/GameProgress/game_time_num_l2.png", {330, 40}},
    {"data/tq/old/GameProgress/game_time_num_l3.png", {330, 40}},
    {"data/tq/old/MiniGame/KVR/correctwrong.png", {765, 302}},
    {"data/tq/old/MiniGame/KVR/game_finish.e.png", {300, 200}},
    {"data/tq/old/MiniGame/KVR/game_finish.g.png", {300, 200}},
    {"data/tq/old/MiniGame/KVR/game_finish.f.png", {300, 200}},
    {"data/tq/old/MiniGame/KVR/game_finish.s.png", {300, 200}},
    {"data/tq/old/MiniGame/KVR/game_finish.i.png", {300, 200}},
    {"data/tq/old/MiniGame/KVR/mekakushi.png", {707, 101}},
    {"data/tq/texture/6_5/object_sc_txtbase_01.png", {640, 25}},
    {"data/tq/texture/6_5/object_sc_txtbase_02.png", {640, 25}},
    {"data/tq/texture/6_5/object_point.png", {351, 51}},
    {"data/tq/texture/6_5/object_newrecord.e.png", {496, 111}},
    {"data/tq/texture/6_5/f_score_00.png", {418, 89}},
    {"data/tq/texture/assistant/chat/normal/assi_female.png", {311, 370}},
    {"data/tq/texture/assistant/chat/laugh/assi_female.png", {311, 370}},
    {"data/tq/texture/assistant/chat/grieve/assi_female.png", {311, 370}},
    {"data/tq/texture/6_7/img_sc_txtbase_00.png", {189, 25}},
    {"data/tq/texture/6_7/icon_suji_01.png", {48, 48}},
    {"data/tq/texture/6_7/icon_suji_02.png", {48, 48}},
    {"data/tq/texture/6_7/icon_suji_03.png", {48, 48}},
    {"data/tq/texture/6_7/ba_score_00.png", {552, 48}},
    {"data/tq/texture/icon/icon_message/icon_dummy.png", {32, 32}},
    {"data/tq/texture/icon/icon_message/icon_gokaku_00_0.png", {32, 32}},
    {"data/tq/texture/icon/icon_message/icon_gokaku_00_1.png", {32, 32}},
    {"data/tq/texture/icon/icon_message/icon_keisan_x.png", {32, 32}},
    {"data/tq/texture/trialzentho/bg_demo_02.png", {640, 480}},
    {"data/tq/texture/trialzentho/bu_site_junp.png", {572, 134}},
    {"data/tq/texture/trialzentho/bu_back_menu.png", {576, 71}},
};

// Kept apart from the picture table because these are not PNGs: they must be listed in the main
// manifest, but they have no size to check.
const std::vector<std::string> kLanguageFiles = {"data/tq/Language/text_e.bin", "data/tq/Language/text_g.bin",
                                                 "data/tq/Language/text_f.bin", "data/tq/Language/text_s.bin",
                                                 "data/tq/Language/text_i.bin"};

// Checks the main manifest in both directions: nothing unexpected apart from one cursor entry, and
// nothing expected left out. The numbers add up as 79 pictures, 5 language files and 1 cursor, 85
// in all, so a new picture needs a row in the table, a line in the manifest and a higher count
// here.
TEST(AssetTree, MainManifestHoldsEveryPictureTheCursorAndTheLanguageFiles) {
    const std::vector<std::string> main = ReadManifest("main.txt");
    // Stops the test at once on a wrong count, since the comparisons after it would only repeat
    // the same fault in more words.
    ASSERT_EQ(main.size(), 85u);
    // The set drops repeated lines, so it is smaller than the list as soon as one path is listed
    // twice. The count of 85 alone would not show a duplicate that had taken the place of another
    // entry.
    std::set<std::string> unique(main.begin(), main.end());
    EXPECT_EQ(unique.size(), main.size()) << "an entry is listed twice";

    std::set<std::string> expected;
    // Only the paths matter here; the sizes are checked in the next test.
    for (const auto& [path, size] : kPictures) {
        expected.insert(path);
    }
    expected.insert(kLanguageFiles.begin(), kLanguageFiles.end());
    std::vector<std::string> others;
    // Walks the list and not the set, so an unexpected path listed twice is collected twice and
    // fails the check for a single one.
    for (const std::string& path : main) {
        if (!expected.count(path)) {
            others.push_back(path);
        }
    }
    // Must be an assertion that ends the test, because others[0] is read next and does not exist
    // in an empty vector.
    ASSERT_EQ(others.size(), 1u) << "only the cursor is outside the table";
    // rfind with position 0 can match only at the start of the string, so it returns 0 when the
    // path begins with the folder and npos otherwise. The cursor's file name is left open.
    EXPECT_EQ(others[0].rfind("data/tq/cursor/", 0), 0u) << others[0];
    // The reverse direction. Each missing path is reported by name and the loop goes on, so one
    // run lists them all.
    for (const std::string& path : expected) {
        EXPECT_TRUE(unique.count(path)) << "missing: " << path;
    }
}

// Decodes each picture in the main manifest in full, so a damaged file fails here even when its
// name and place are right. Sizes are compared for those that the table knows.
TEST(AssetTree, EveryPictureIsAPngOfItsSize) {
    for (const std::string& path : ReadManifest("main.txt")) {
        if (path.rfind("data/tq/Language/", 0) == 0) {
            continue; // compiled at build time from the text sources
        }
        zxtest::Image image;
        // An unreadable picture ends the test, because there would be no size to compare; a wrong
        // size is only recorded and the loop continues.
        ASSERT_TRUE(zxtest::ReadPng(zxtest::SourcePath(path), image)) << path;
        auto it = kPictures.find(path);
        // The cursor has no row in the table, so it only has to decode. The test above ensures
        // that no other picture gets past the size check this way.
        if (it != kPictures.end()) {
            EXPECT_EQ(image.width, it->second.w) << path;
            EXPECT_EQ(image.height, it->second.h) << path;
        }
    }
}

// The loading text is listed here as well as in the main manifest, since the picture table, which
// the main manifest must cover, contains it too.
TEST(AssetTree, LoadingArchiveHoldsTheLoadingTextAlone) {
    // Compares whole lists, so an extra line, even an empty one, fails as well as a missing one.
    EXPECT_EQ(ReadManifest("loading.txt"), std::vector<std::string>{"data/tq/Loading/txt_loding.png"});
}

// The position in this list is the sound's index, so the order is part of what is checked.
// Inserting a name in the middle moves every later index by one.
TEST(AssetTree, SoundManifestFollowsTheSoundIndices) {
    // Holds 41 names from index 0 to 40. The name gattai stands at both 5 and 40, so the list must
    // not be sorted or cleared of duplicates. Upper and lower case count, as in countLow and
    // counthi.
    const char* names[] = {"bb35",    "bin",    "counthi",   "countLow", "fuseikai",    "gattai",   "haglit",
                           "jyaguti", "kansei", "mervaton",  "LS009",    "LS011",       "maney01",  "maney02",
                           "nagare",  "PA001",  "PA004",     "pane08",   "paneltouth2", "piseikai", "pot",
                           "pt02",    "SE0103", "SE0104",    "SE0501",   "se08",        "SE1101",   "SE1301",
                           "SE1501",  "seikai", "sentaku01", "skip",     "suru",        "syamp",    "toys04",
                           "toys05",  "wings",  "bronze",    "j14fan",   "j16fan",      "gattai"};
    std::vector<std::string> expected;
    for (const char* n : names) {
        expected.push_back(std::string("data/tq/SoundData/") + n + ".ogg");
    }
    // Vectors compare element by element in order, so two swapped lines fail even though the same
    // files are present.
    EXPECT_EQ(ReadManifest("sound.txt"), expected);
}

} // namespace
