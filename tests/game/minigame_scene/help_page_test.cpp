/*
 * Checks the help texts of the mini-games at three levels: the layout table by itself, the help
 * page built from it, and the rules page that holds a help page among its bars, icon and
 * assistant. The table test runs without a scene, while the page tests set one up first because
 * the pages bring textures and fonts. Pages are checked through their object and child lists,
 * whose order the tests rely on. The last test also plays a click through to the removal of the
 * page.
 */
#include "game/minigame_scene/help_page.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/device/texture.h"
#include "engine/sprite/sprite.h"
#include "engine/text/render_font.h"
#include "engine/text/sprite_font.h"
#include "game/core/default_font.h"
#include "game/minigame_scene/assistant.h"
#include "game/minigame_scene/bar_msg.h"
#include "game/minigame_scene/rules_page.h"
#include "tests/game/minigame_scene/scene_fixture.h"

namespace {

using namespace tq::MiniGame::Dialog;
using HelpPage::CHelpPage;
using HelpPage::GetHelpLayout;

constexpr i32 kButtonX = 550; // the middle of the assistant's button at its place
constexpr i32 kButtonY = 442;

// An empty key has several causes: a null object, one that is not a sprite, a sprite without a
// texture, or a texture whose key is empty. A test that must tell them apart has to look at the
// texture itself.
std::u16string KeyOf(OrvEngine::CObject* object) {
    auto* sprite = dynamic_cast<OrvEngine::CSprite*>(object);
    return sprite && sprite->GetTexture() ? sprite->GetTexture()->GetKey() : u"";
}

// The assertion on null leaves this helper but not the calling test, which goes on with its next
// check. Exact comparison works because the expected positions are whole numbers, which a float
// holds exactly.
void ExpectAt(OrvEngine::CObject* object, f32 x, f32 y) {
    ASSERT_NE(object, nullptr);
    f32 ox = 0.0f, oy = 0.0f;
    object->GetPosition(&ox, &oy);
    EXPECT_EQ(ox, x);
    EXPECT_EQ(oy, y);
}

// A text id of 0 marks an unused slot, so the result is the number of texts a page shows, not the
// number of slots.
int ItemCount(i32 gameId) {
    int count = 0;
    for (const HelpPage::SHelpItem& item : GetHelpLayout(gameId))
        count += item.textId != 0 ? 1 : 0;
    return count;
}

// Each game's items with a text, in order; the rest of its four items are empty and at (0, 0).
TEST(HelpLayout, EveryGamesItems) {
    struct Item {
        f32 x, y;
        i32 textId;
        // Lets EXPECT_EQ compare whole vectors, position and text id together.
        bool operator==(const Item&) const = default;
    };
    // The row number is the game id, so a row must not be inserted or moved without shifting the
    // expectations of the games after it. The array size is fixed at 36, and a row left out at the
    // end would silently expect a game with no texts.
    const std::vector<Item> items[36] = {
        {{308, 118, 173}},                                                   // 0
        {{278, 122, 174}},                                                   // 1
        {{307, 118, 178}},                                                   // 2
        {{183, 318, 180}},                                                   // 3
        {{322, 112, 176}},                                                   // 4
        {{175, 349, 175}},                                                   // 5
        {{307, 127, 179}},                                                   // 6
        {{181, 318, 177}},                                                   // 7
        {{183, 307, 181}},                                                   // 8
        {{309, 124, 182}},                                                   // 9
        {{193, 353, 183}},                                                   // 10
        {{266, 98, 184}, {266, 184, 185}, {266, 271, 186}, {266, 336, 187}}, // 11
        {{196, 346, 194}},                                                   // 12
        {{183, 355, 190}},                                                   // 13
        {{177, 310, 192}},                                                   // 14
        {{177, 365, 195}},                                                   // 15
        {{169, 311, 196}},                                                   // 16
        {{195, 337, 191}},                                                   // 17
        {{206, 150, 188}, {206, 344, 189}},                                  // 18
        {{189, 347, 193}},                                                   // 19
        {{182, 242, 197}},                                                   // 20
        {{271, 235, 198}},                                                   // 21
        {{209, 359, 199}},                                                   // 22
        {{162, 317, 200}},                                                   // 23
        {{64, 240, 204}},                                                    // 24
        {{279, 121, 205}, {280, 229, 206}},                                  // 25
        {{167, 293, 201}},                                                   // 26
        {{50, 333, 209}},                                                    // 27
        {{187, 323, 202}},                                                   // 28
        {{168, 313, 203}},                                                   // 29
        {{176, 367, 207}},                                                   // 30
        {{303, 139, 210}},                                                   // 31
        {{170, 366, 208}},                                                   // 32
        {{181, 345, 211}},                                                   // 33
        {{281, 104, 212}},                                                   // 34
        {{282, 108, 213}},                                                   // 35
    };
    for (i32 id = 0; id < 36; ++id) {
        std::vector<Item> expected = items[id];
        // Filling up to four makes the unused slots part of the check. Game 18 lists two items and
        // gets two of (0, 0) with text id 0, so a stray position in an empty slot or a layout of
        // another length fails.
        expected.resize(4, Item{0.0f, 0.0f, 0});
        std::vector<Item> actual;
        for (const HelpPage::SHelpItem& item : GetHelpLayout(id))
            actual.push_back({item.x, item.y, item.textId});
        EXPECT_EQ(actual, expected) << "game " << id;
    }
    // The ids just outside both ends of the table give a layout without texts, so callers need no
    // range check before asking for one.
    EXPECT_EQ(ItemCount(-1), 0);
    EXPECT_EQ(ItemCount(36), 0);
}

class HelpPageTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(scene.Ready()); }

    scenetest::SceneFixture scene;
};

TEST_F(HelpPageTest, TheDemoGamesPageIsItsPictureBelowTheBarWithTwoBlackTextsInTheBoldFont) {
    CHelpPage page(25);
    EXPECT_EQ(page.GetName(), u"CHelpPage");
    OrvEngine::CList<OrvEngine::CObject>& objects = page.GetObjects();
    // One picture and the two texts of game 25, which come after the picture in the list.
    ASSERT_EQ(objects.GetCount(), 3);
    EXPECT_EQ(KeyOf(objects.GetAt(0)), u"data/tq/old/MiniGame/help/game_help_mekakushi.png");
    ExpectAt(objects.GetAt(0), 0.0f, 80.0f);

    const tq::CDefaultFont* fonts = tq::CDefaultFont::GetInstance();
    // The page falls back to the regular font when no bold one is loaded, so the expectation
    // follows the same choice and holds on either setup.
    OrvEngine::CFreeTypeFont* expectedFont =
        fonts->GetBoldFont() ? fonts->GetBoldFont() : fonts->GetRegularFont();
    const std::u16string firstLine = u"1 - Memorize the numbers and their positions.";
    for (int i = 1; i <= 2; ++i) {
        auto* text = dynamic_cast<OrvEngine::CSpriteFont*>(objects.GetAt(i));
        ASSERT_NE(text, nullptr);
        ASSERT_NE(text->GetText(), nullptr);
        EXPECT_EQ(text->GetText()->GetPixelSize(), 12u);
        EXPECT_EQ(text->GetText()->GetWidth(), 512.0f); // the layout box
        EXPECT_EQ(text->GetText()->GetHeight(), 64.0f);
        EXPECT_EQ(text->GetText()->GetFont(), expectedFont);
        // The mask removes the alpha byte, so black passes at whatever opacity the text has.
        EXPECT_EQ(text->GetText()->GetColor() & 0xFFFFFFu, 0u);
    }
    EXPECT_EQ(dynamic_cast<OrvEngine::CSpriteFont*>(objects.GetAt(1))->GetText()->GetText(), firstLine);
    // The second text must contain a line break, whereas the first was just compared with a single
    // line in full.
    EXPECT_NE(dynamic_cast<OrvEngine::CSpriteFont*>(objects.GetAt(2))->GetText()->GetText().find(u'\n'),
              std::u16string::npos);
}

TEST_F(HelpPageTest, AGameWithoutARowGetsAnEmptyPictureAndNoTexts) {
    // 36 is the first id past the table. The picture object is still created, so the list has one
    // entry with an empty key and not zero entries.
    CHelpPage page(36);
    ASSERT_EQ(page.GetObjects().GetCount(), 1);
    EXPECT_EQ(KeyOf(page.GetObjects().GetAt(0)), u"");
}

TEST_F(HelpPageTest, TheRulesPageHasTheBlueBarsIconNameHelpAndOkAndTheFirstOkClosesIt) {
    // The page is tested as a child of this dialog, because closing it shows as a drop in the
    // owner's child count.
    auto* owner = new OrvEngine::CDialog;
    owner->Create(u"Owner", 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFFu,
                  OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
    scene.AddRoot(owner);
    OrvEngine::CDialog* page = CreateTutorial(25);
    owner->AddChild(page);

    EXPECT_EQ(page->GetName(), u"CTutorial");
    OrvEngine::CList<OrvEngine::CObject>& objects = page->GetObjects();
    ASSERT_EQ(objects.GetCount(), 4);
    auto* plain = dynamic_cast<OrvEngine::CSprite*>(objects.GetAt(0));
    ASSERT_NE(plain, nullptr);
    // Checked directly, since KeyOf would give the same empty string for a texture with an empty
    // key. This sprite shows a plain colour.
    EXPECT_EQ(plain->GetTexture(), nullptr);
    EXPECT_EQ(plain->GetColor(), 0xFFDCD6C8u);
    EXPECT_EQ(KeyOf(objects.GetAt(1)), u"data/tq/texture/bar/bg_img_blue_top.png");
    EXPECT_EQ(KeyOf(objects.GetAt(2)), u"data/tq/texture/bar/bg_img_blue_bottom.png");
    ExpectAt(objects.GetAt(2), 0.0f, 441.0f);
    EXPECT_EQ(KeyOf(objects.GetAt(3)), u"data/tq/texture/icon/minigame_52x52/pic_mekakushi.png");
    ExpectAt(objects.GetAt(3), 14.0f, 15.0f);

    OrvEngine::CList<OrvEngine::CDialog>* children = page->GetChildren();
    ASSERT_EQ(children->GetCount(), 3);
    EXPECT_NE(dynamic_cast<BarMsg::CMiniGameBarMsg*>(children->GetAt(0)), nullptr);
    auto* help = dynamic_cast<CHelpPage*>(children->GetAt(1));
    ASSERT_NE(help, nullptr);
    // The rules page hands its game id on: its help page has the same picture as one built
    // directly for game 25.
    EXPECT_EQ(KeyOf(help->GetObjects().GetAt(0)), u"data/tq/old/MiniGame/help/game_help_mekakushi.png");
    auto* assistant = dynamic_cast<Assistant::CMiniGameAssistant*>(children->GetAt(2));
    ASSERT_NE(assistant, nullptr);
    EXPECT_FALSE(assistant->HasCharacter());

    // A second's worth of steps without input must leave the page open, so that its removal below
    // can be put down to the click.
    for (int i = 0; i < 60; ++i)
        scene.Step();
    EXPECT_EQ(owner->GetChildren()->GetCount(), 1);
    // The press alone does not finish the assistant; the release completes the click. The owner
    // removes nothing in that step, and the page goes in the one after it.
    scene.Step(true, kButtonX, kButtonY, true);
    scene.Step(true, kButtonX, kButtonY, false); // the click
    EXPECT_TRUE(assistant->GetContext()->finished);
    EXPECT_EQ(owner->GetChildren()->GetCount(), 1); // still there until the next update
    // From this step on, page, help and assistant point to deleted objects and must not be used.
    scene.Step();
    EXPECT_EQ(owner->GetChildren()->GetCount(), 0); // removed, and deleted with the step
    // The fixture has no TearDown for dialogs, so the test deletes the one it added.
    scene.DeleteRoot(owner);
}

} // namespace
