/*
 * Builds a page that is complete once its constructor has run: a full-screen dialog, the game's
 * help picture, then one sprite-font text for each used slot of a layout table. The game id
 * selects both the picture and the layout, so the two tables must agree on the order of the games.
 * The picture is added before the texts that are laid over it.
 */
#include "game/minigame_scene/help_page.h"

#include "engine/text/render_font.h"
#include "engine/text/sprite_font.h"
#include "game/minigame_scene/drawable_factory.h"
#include "game/minigame_scene/picture_paths.h"
#include "game/minigame_scene/scene_labels.h"
#include "game/minigame_scene/scene_text.h"

namespace tq::MiniGame::Dialog::HelpPage {

namespace {

// No alignment bit: each paragraph starts at its item's left edge.
constexpr u32 kTextLayoutFlags = 0x4;

// Rows of one text item; games 11, 18 and 25 have more.
constexpr HelpLayout One(f32 x, f32 y, i32 textId) {
    // Fills the first slot and leaves three default ones, whose text id 0 marks them as unused.
    return {{{x, y, textId}, {}, {}, {}}};
}

// The position in the table is the game id, while the text ids follow an order of their own: game
// 2 uses text 178. Too few rows would still compile, and the last games would then show no text.
constexpr std::array<HelpLayout, kPictureGameCount> kHelpLayouts = {{
    One(308, 118, 173),
    One(278, 122, 174),
    One(307, 118, 178),
    One(183, 318, 180),
    One(322, 112, 176),
    One(175, 349, 175),
    One(307, 127, 179),
    One(181, 318, 177),
    One(183, 307, 181),
    One(309, 124, 182),
    One(193, 353, 183),
    {{{266, 98, 184}, {266, 184, 185}, {266, 271, 186}, {266, 336, 187}}},
    One(196, 346, 194),
    One(183, 355, 190),
    One(177, 310, 192),
    One(177, 365, 195),
    One(169, 311, 196),
    One(195, 337, 191),
    {{{206, 150, 188}, {206, 344, 189}, {}, {}}},
    One(189, 347, 193),
    One(182, 242, 197),
    One(271, 235, 198),
    One(209, 359, 199),
    One(162, 317, 200),
    One(64, 240, 204),
    {{{279, 121, 205}, {280, 229, 206}, {}, {}}},
    One(167, 293, 201),
    One(50, 333, 209),
    One(187, 323, 202),
    One(168, 313, 203),
    One(176, 367, 207),
    One(303, 139, 210),
    One(170, 366, 208),
    One(181, 345, 211),
    One(281, 104, 212),
    One(282, 108, 213),
}};

} // namespace

HelpLayout GetHelpLayout(i32 gameId) {
    if (gameId < 0 || gameId >= kPictureGameCount)
        return {};
    return kHelpLayouts[size_t(gameId)];
}

CHelpPage::CHelpPage(i32 gameId) {
    Create(u"CHelpPage", 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFFu, OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
    AddObject(CreateSprite(0.0f, kPictureY, GetHelpImagePath(gameId), 0.0f, 0.0f, 1.0f, 1.0f));

    OrvEngine::CFreeTypeFont* font = GetBoldOrRegularFont();
    for (const SHelpItem& item : GetHelpLayout(gameId)) {
        // Skips the slot instead of ending the loop: game 18 gets two texts and passes over two
        // slots.
        if (item.textId == 0)
            continue;
        // The box keeps its full width wherever it starts, so at x 322 it reaches to 834, past the
        // 640 pixels of the page. The box alone does not keep a long line on the screen.
        const OrvEngine::SRenderFontDesc desc{item.x, item.y,         kTextWidth,  kTextHeight,
                                              font,   kTextPixelSize, kTextColour, kTextLayoutFlags};
        AddObject(CreateSpriteFontText(desc, GetSceneText(item.textId), false));
    }
}

} // namespace tq::MiniGame::Dialog::HelpPage
