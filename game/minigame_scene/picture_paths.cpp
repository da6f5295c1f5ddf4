/*
 * Puts texture keys together from constant tables and does no file access, so a key says nothing
 * about whether its picture exists. Lookups by game id go through GamePath, which gives either a
 * whole path or nothing. The others use Pick, which drops only the part it can't find, so a folder
 * may remain.
 */
#include "game/minigame_scene/picture_paths.h"

namespace tq::MiniGame {

namespace {

// Returns an empty string and never null for an index outside the table, so the result can be
// appended or converted without a test. The bound comes from the table's own size and follows when
// a table grows.
template <size_t N>
const char16_t* Pick(const std::array<const char16_t*, N>& table, i32 index) {
    return index >= 0 && static_cast<size_t>(index) < N ? table[static_cast<size_t>(index)] : u"";
}

// Checks the id before joining, so that a bad one doesn't leave a bare folder. The folder must end
// with a slash, as none is added here.
std::u16string GamePath(const char16_t* folder, const std::array<const char16_t*, kPictureGameCount>& names,
                        i32 gameId) {
    if (gameId < 0 || gameId >= kPictureGameCount)
        return {};
    return std::u16string(folder) + names[static_cast<size_t>(gameId)];
}

// Both icon sizes use these file names; only the folder tells them apart.
constexpr std::array<const char16_t*, 3> kZenthoFiles = {u"zentho0.png", u"zentho1.png", u"zentho2.png"};

// Yellow, green and blue stand in the same order as in the table of bottom bars, so one colour
// index gives a matching pair.
constexpr std::array<const char16_t*, 3> kBarTop = {u"data/tq/texture/bar/bg_img_yellow_top.png",
                                                    u"data/tq/texture/bar/bg_img_green_top.png",
                                                    u"data/tq/texture/bar/bg_img_blue_top.png"};
constexpr std::array<const char16_t*, 3> kBarBottom = {u"data/tq/texture/bar/bg_img_yellow_bottom.png",
                                                       u"data/tq/texture/bar/bg_img_green_bottom.png",
                                                       u"data/tq/texture/bar/bg_img_blue_bottom.png"};

// Each name brings its own slash, so an unknown face drops out of the path without leaving a
// double one.
constexpr std::array<const char16_t*, 3> kFaceFolders = {u"normal/", u"laugh/", u"grieve/"};
// Character 3 has no picture.
constexpr std::array<const char16_t*, 5> kCharacterFiles = {u"assi_female.png", u"assi_male.png",
                                                            u"assi_panda.png", u"", u"assi_mervatoni.png"};

} // namespace

// The position is the game id, so a new name can't be put in the middle without shifting every
// later game. A missing name would leave a null pointer at the end, which GamePath must not
// append.
const std::array<const char16_t*, kPictureGameCount> MiniGamePictureNames = {
    u"pic_keisan.png",     u"pic_hogan.png",     u"pic_hikaku.png",       u"pic_haguruma.png",
    u"pic_sanjutsu.png",   u"pic_kinto.png",     u"pic_keisan_x.png",     u"pic_plus11.png",
    u"pic_saitan.png",     u"pic_suretsu.png",   u"pic_juryo.png",        u"pic_gum.png",
    u"pic_kumiki.png",     u"pic_pair.png",      u"pic_shirokuro.png",    u"pic_nakama.png",
    u"pic_pair_touch.png", u"pic_shigen.png",    u"pic_kaiten.png",       u"pic_zukei.png",
    u"pic_pentomino.png",  u"pic_tsumiki.png",   u"pic_zukei_keisan.png", u"pic_zukei_touch.png",
    u"pic_tasuketsu.png",  u"pic_mekakushi.png", u"pic_junban_m.png",     u"pic_kozeni.png",
    u"pic_tento.png",      u"pic_amida.png",     u"pic_category.png",     u"pic_pipy.png",
    u"pic_gokaku.png",     u"pic_kata.png",      u"pic_pattern.png",      u"pic_slide_panel.png"};

// Holds the same stems in the same order as the table above; game 25, for example, is "mekakushi"
// in both. A change of order in one table has to be made in the other too.
const std::array<const char16_t*, kPictureGameCount> MiniGameHelpPictureNames = {
    u"game_help_keisan.png",    u"game_help_hogan.png",        u"game_help_hikaku.png",
    u"game_help_haguruma.png",  u"game_help_sanjutsu.png",     u"game_help_kinto.png",
    u"game_help_keisan_x.png",  u"game_help_plus11.png",       u"game_help_saitan.png",
    u"game_help_suretsu.png",   u"game_help_juryo.png",        u"game_help_gum.png",
    u"game_help_kumiki.png",    u"game_help_pair.png",         u"game_help_shirokuro.png",
    u"game_help_nakama.png",    u"game_help_pair_touch.png",   u"game_help_shigen.png",
    u"game_help_kaiten.png",    u"game_help_zukei.png",        u"game_help_pentomino.png",
    u"game_help_tsumiki.png",   u"game_help_zukei_keisan.png", u"game_help_zukei_touch.png",
    u"game_help_tasuketsu.png", u"game_help_mekakushi.png",    u"game_help_junban_m.png",
    u"game_help_kozeni.png",    u"game_help_tento.png",        u"game_help_amida.png",
    u"game_help_category.png",  u"game_help_pipy.png",         u"game_help_gokaku.png",
    u"game_help_kata.png",      u"game_help_pattern.png",      u"game_help_slide_panel.png"};

std::u16string GetMiniGameIconPath(i32 gameId) {
    return GamePath(u"data/tq/texture/icon/minigame_52x52/", MiniGamePictureNames, gameId);
}

std::u16string GetMiniGameSmallIconPath(i32 gameId) {
    return GamePath(u"data/tq/texture/icon/minigame_36x36/", MiniGamePictureNames, gameId);
}

// Kind 1 gives the folder followed by "zentho1.png".
std::u16string GetZenthoIconPath(i32 kind) {
    return std::u16string(u"data/tq/texture/icon/zentho_142x103/") + Pick(kZenthoFiles, kind);
}

std::u16string GetZenthoSmallIconPath(i32 kind) {
    return std::u16string(u"data/tq/texture/icon/zentho_51x38/") + Pick(kZenthoFiles, kind);
}

// The help pictures lie in a folder tree of their own, outside the "texture" folder that the other
// keys use.
std::u16string GetHelpImagePath(i32 gameId) {
    return GamePath(u"data/tq/old/MiniGame/help/", MiniGameHelpPictureNames, gameId);
}

// The table holds whole paths, so nothing is left over for an unknown colour.
std::u16string GetBarTopImagePath(i32 colour) {
    return Pick(kBarTop, colour);
}

std::u16string GetBarBottomImagePath(i32 colour) {
    return Pick(kBarBottom, colour);
}

// Face and character are looked up independently: face 1 with character 2 ends in
// "laugh/assi_panda.png", face 0 with character 3 ends at "normal/", and an unknown face with
// character 0 ends in "chat/assi_female.png".
std::u16string GetAssistantChatImagePath(i32 character, i32 face) {
    return std::u16string(u"data/tq/texture/assistant/chat/") + Pick(kFaceFolders, face) +
           Pick(kCharacterFiles, character);
}

} // namespace tq::MiniGame
