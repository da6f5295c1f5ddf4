// The shared widgets on the software device, with the compiled language texts and this machine's
// default fonts.
#include <fstream>
#include <iterator>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/device/texture.h"
#include "engine/input/message_manager.h"
#include "engine/sprite/sprite.h"
#include "engine/text/render_font.h"
#include "engine/text/sprite_font.h"
#include "game/common/button_yes_no.h"
#include "game/common/common_button_yes_no.h"
#include "game/common/common_static_msg.h"
#include "game/common/create_render_font.h"
#include "game/common/icon_game.h"
#include "game/common/static_game_info.h"
#include "game/common/static_picture.h"
#include "game/core/default_font.h"
#include "game/core/language_index.h"
#include "game/core/text.h"
#include "game/screens/common_dialog/common_dialog.h"
#include "tests/engine/dialog/ui_fixture.h"

namespace {

using namespace OrvEngine;

// Gives the whole compiled language file for one letter. A file that cannot be opened gives an
// empty vector and no failure here, because a stream without a file yields no characters.
std::vector<uint8_t> ReadCompiled(const std::string& letter) {
    std::ifstream in(std::string(ZX_LANGUAGE_DIR) + "/text_" + letter + ".bin", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Gives each test the software device, an archive with the English and German texts and the three
// textures, and the two singletons the widgets draw on. Tests construct widgets directly and read
// them back through their getters.
class CommonWidgets : public testing::Test {
protected:
    // A failed ASSERT ends SetUp and skips the test body, but TearDown still runs, even if neither
    // singleton has been created by then.
    void SetUp() override {
        ASSERT_TRUE(ui.Ready());
        ui.LoadArchive(
            {{"data/tq/Language/text_e.bin", ReadCompiled("e")},
             {"data/tq/Language/text_g.bin", ReadCompiled("g")},
             {"data/tq/texture/5_1/bu_green_163x64.png",
              uitest::FramedPng(163, 64, 0xFF104010, 0xFF40A040, 0xFF60C060)},
             {"data/tq/texture/5_1/bu_red_163x64.png",
              uitest::FramedPng(163, 64, 0xFF401010, 0xFFA04040, 0xFFC06060)},
             {"data/tq/texture/msg_bg.png", uitest::FramedPng(640, 40, 0xFF5A325B, 0xFFDCD6C8, 0xFFE8E2D6)}});
        // The language is a global, so it is set before the texts load and again in TearDown.
        // Otherwise the German check of one test would leak into the next.
        LanguageIndex = 0;
        tq::CText::Create()->LoadAll();
        tq::CDefaultFont::Create();
        ASSERT_NE(tq::CDefaultFont::GetInstance()->GetRegularFont(), nullptr);
    }
    void TearDown() override {
        tq::CDefaultFont::Destroy();
        tq::CText::Destroy();
        LanguageIndex = 0;
    }

    // Compares exactly, which is fine for these whole pixel positions. A failure is reported at
    // this helper's lines, not at the caller's.
    static void ExpectAt(CDialog& dialog, f32 x, f32 y) {
        f32 px = 0.0f, py = 0.0f;
        dialog.GetPosition(&px, &py);
        EXPECT_EQ(px, x);
        EXPECT_EQ(py, y);
    }

    // As a member it is built before SetUp and destroyed after TearDown, so the device outlives
    // the fonts and texts.
    uitest::UiFixture ui;
};

TEST_F(CommonWidgets, CreateRenderFontSetsUpAnEmptyText) {
    CFreeTypeFont* font = tq::CDefaultFont::GetInstance()->GetRegularFont();
    const std::unique_ptr<CRenderFont> text(
        CreateRenderFont({12.0f, 34.0f, 200.0f, 40.0f, font, 18, 0xFF5A325B, TEXT_LAYOUT_CENTRE_H}));
    f32 x = 0.0f, y = 0.0f;
    text->GetPosition(&x, &y);
    EXPECT_EQ(x, 12.0f);
    EXPECT_EQ(y, 34.0f);
    EXPECT_EQ(text->GetWidth(), 200.0f);
    EXPECT_EQ(text->GetHeight(), 40.0f);
    EXPECT_EQ(text->GetFont(), font);
    EXPECT_EQ(text->GetPixelSize(), 18u);
    EXPECT_EQ(text->GetColor(), 0xFF5A325Bu);
    EXPECT_EQ(text->GetLayoutFlags(), u32{TEXT_LAYOUT_CENTRE_H});
    EXPECT_EQ(text->GetText(), u"");
}

// Only kind 0 is Yes. Kinds 7 and -1 show that any other number takes the red branch while GetKind
// still returns the number unchanged. The green button covers x 135 to 297, which leaves 30 pixels
// before the red one at 328.
TEST_F(CommonWidgets, YesIsGreenOnTheLeftAndEveryOtherKindIsTheRedNo) {
    struct Case {
        int kind;
        f32 x;
        const char16_t* key;
        const char16_t* caption;
    };
    const Case cases[] = {
        {0, 135.0f, u"data/tq/texture/5_1/bu_green_163x64.png", u"Yes"},
        {1, 328.0f, u"data/tq/texture/5_1/bu_red_163x64.png", u"No"},
        {7, 328.0f, u"data/tq/texture/5_1/bu_red_163x64.png", u"No"},
        {-1, 328.0f, u"data/tq/texture/5_1/bu_red_163x64.png", u"No"},
    };
    for (const Case& c : cases) {
        tq::CButtonYesNo button(c.kind);
        EXPECT_EQ(button.GetKind(), c.kind);
        ExpectAt(button, c.x, 266.0f);
        EXPECT_TRUE(button.IsVisible());
        EXPECT_EQ(button.GetTextureWidth(), 163.0f);
        // Stops the test before the next line reads the key through a null texture.
        ASSERT_NE(button.GetStateSprite(BUTTON_STATE_NORMAL)->GetTexture(), nullptr);
        EXPECT_EQ(button.GetStateSprite(BUTTON_STATE_NORMAL)->GetTexture()->GetKey(), c.key);
        ASSERT_NE(button.GetCaption(), nullptr);
        EXPECT_EQ(button.GetCaption()->GetText()->GetText(), c.caption);
        EXPECT_EQ(button.GetCaption()->GetText()->GetPixelSize(), 24u);
    }
    // The caption follows the language at construction.
    LanguageIndex = 1;
    // Kind 0 once more, so the language is all that differs from the first case. LanguageIndex
    // stays at 1 until TearDown resets it.
    tq::CButtonYesNo german(0);
    EXPECT_EQ(german.GetCaption()->GetText()->GetText(), u"Ja");
}

TEST_F(CommonWidgets, TheMessageBarIsOneCentredLineAcrossTheScreen) {
    tq::CCommonStaticMsg bar;
    EXPECT_EQ(bar.GetName(), u"StaticMsg");
    ExpectAt(bar, 0.0f, 200.0f);
    ASSERT_NE(bar.GetBackground(), nullptr);
    ASSERT_NE(bar.GetText(), nullptr);
    f32 x = 0.0f, y = 0.0f;
    bar.GetText()->GetPosition(&x, &y);
    EXPECT_EQ(x, 22.0f);
    EXPECT_EQ(y, 200.0f);
    // The text starts at 22 and is 596 wide, so it ends at 618 and leaves the same 22 pixel margin
    // on the right of a 640 pixel screen.
    EXPECT_EQ(bar.GetText()->GetWidth(), 596.0f);
    EXPECT_EQ(bar.GetText()->GetPixelSize(), 20u);
    EXPECT_EQ(bar.GetText()->GetColor(), 0xFF5A325Bu);
    EXPECT_EQ(bar.GetText()->GetLayoutFlags(), u32{TEXT_LAYOUT_CENTRE_H | TEXT_LAYOUT_CENTRE_V});
    EXPECT_EQ(bar.GetObjects().GetCount(), 1);
    EXPECT_EQ(bar.m_message, u"");
}

// SetGame only stores the name and description, and the two render texts stay empty. The getters
// of the panel and the contents of its texts are therefore checked separately.
TEST_F(CommonWidgets, GameInfoKeepsTheGameButShowsNothingUntilCleared) {
    tq::CStaticGameInfo panel;
    EXPECT_EQ(panel.GetName(), u"GameName");
    ExpectAt(panel, 0.0f, 273.0f);
    ASSERT_NE(panel.GetIconBox(), nullptr);
    ExpectAt(*panel.GetIconBox(), 19.0f, 314.0f);
    f32 x = 0.0f, y = 0.0f;
    panel.GetNameText()->GetPosition(&x, &y);
    EXPECT_EQ(x, 112.0f);
    EXPECT_EQ(y, 313.0f);
    panel.GetDescriptionText()->GetPosition(&x, &y);
    // The name runs from y 313 to 337 and the description starts at 341, so the two lines never
    // overlap.
    EXPECT_EQ(y, 341.0f);
    // Black texts laid out from their top left: neither 0x4 nor 0x40 centres or wraps.
    for (const auto& [text, size, height] :
         {std::tuple{panel.GetNameText(), 20u, 24.0f}, std::tuple{panel.GetDescriptionText(), 14u, 51.0f}}) {
        EXPECT_EQ(text->GetPixelSize(), size);
        EXPECT_EQ(text->GetLayoutFlags(), 0x44u);
        EXPECT_EQ(text->GetColor(), 0xFF000000u);
        EXPECT_EQ(text->GetWidth(), 400.0f);
        EXPECT_EQ(text->GetHeight(), height);
    }
    // These are the constructor's placeholders, which stand until the first SetGame.
    EXPECT_EQ(panel.GetGameName(), u"Game Name");
    EXPECT_EQ(panel.GetDescription(), u"Game Information");

    panel.SetVisible(true);
    panel.SetGame(25);
    EXPECT_EQ(panel.GetGameName(), u"TRACKING");
    EXPECT_EQ(panel.GetDescription(), tq::CText::GetInstance()->GetText(603));
    EXPECT_EQ(panel.GetNameText()->GetText(), u"");
    EXPECT_EQ(panel.GetDescriptionText()->GetText(), u"");
    EXPECT_TRUE(panel.GetIconBox()->IsVisible());

    // Numbers 36 and -1 yield empty strings instead of keeping the old game: the name stored for
    // 25 is gone after 36.
    panel.SetGame(36);
    EXPECT_EQ(panel.GetGameName(), u"");
    panel.SetGame(-1);
    EXPECT_EQ(panel.GetDescription(), u"");

    panel.SetGame(25);
    // SetGame leaves both texts empty, so they are filled by hand here. Without that, the checks
    // after Clear would pass even if Clear never touched them.
    panel.GetNameText()->SetText(u"shown");
    panel.GetDescriptionText()->SetText(u"shown");
    panel.Clear();
    EXPECT_EQ(panel.GetGameName(), u"");
    EXPECT_EQ(panel.GetDescription(), u"");
    EXPECT_FALSE(panel.GetIconBox()->IsVisible());
    EXPECT_EQ(panel.GetNameText()->GetText(), u"");
    EXPECT_EQ(panel.GetDescriptionText()->GetText(), u"");
}

TEST_F(CommonWidgets, TheIconBoxIsAnEmpty86PixelSquare) {
    tq::CIconGame box(40.0f, 50.0f);
    ExpectAt(box, 40.0f, 50.0f);
    f32 w = 0.0f, h = 0.0f;
    box.GetSize(&w, &h);
    EXPECT_EQ(w, 86.0f);
    EXPECT_EQ(h, 86.0f);
    // With neither a background nor an object in its list, the box only reserves its place until
    // something is put into it.
    EXPECT_EQ(box.GetBackground(), nullptr);
    EXPECT_EQ(box.GetObjects().GetCount(), 0);
}

TEST_F(CommonWidgets, TheBlankPictureDarkensJustItsRectangleByTheDialogsAlpha) {
    tq::CStaticPicture picture(100.0f, 50.0f, 200.0f, 120.0f);
    EXPECT_EQ(picture.GetName(), u"Picture");
    EXPECT_EQ(picture.GetPicture(), nullptr);
    EXPECT_EQ(picture.GetBackground(), nullptr);

    picture.CreateBlankPicture();
    // The second call is deliberate: the object list must still hold one sprite, and GetPicture
    // must return that same entry and not a stale pointer.
    picture.CreateBlankPicture();
    EXPECT_EQ(picture.GetObjects().GetCount(), 1) << "a new blank picture replaces the old one";
    CSprite* blank = picture.GetPicture();
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(picture.GetObjects().GetAt(0), blank);
    // The sprite has no texture, so its colour alone fills the rectangle. It starts as black with
    // alpha 0, which draws nothing.
    EXPECT_EQ(blank->GetTexture(), nullptr);
    EXPECT_EQ(blank->GetColor(), 0x00000000u);
    EXPECT_EQ(blank->GetAlpha(), 0u);

    picture.SetVisible(true);
    CMessageManager::GetInstance()->SetFocus(&picture);
    // Each call renders a fresh frame on white, so a darkened pixel can only come from the
    // picture, which SetFocus has made a root.
    const auto frame = [&] { return ui.Draw(0xFFFFFFFF); };
    zxtest::Image image = frame();
    EXPECT_EQ(image.at(200, 100), 0xFFFFFFFFu) << "transparent until the owner sets a strength";

    // Black at alpha 128 over white leaves 255 - 128 = 127, which is 0x7F in each colour channel.
    // The mask below drops the alpha byte from the comparison.
    picture.SetAlpha(128);
    image = frame();
    // The rectangle starts at 100, 50 and is 200 by 120, so its last column is 299 and its last
    // row 169. These points are the four corner pixels and the centre.
    for (auto [x, y] : {std::pair{100, 50}, {299, 50}, {100, 169}, {299, 169}, {200, 110}})
        EXPECT_EQ(image.at(x, y) & 0xFFFFFF, 0x7F7F7Fu) << x << ", " << y;
    // One pixel beyond the left, right, top and bottom edge, where the white must be untouched.
    for (auto [x, y] : {std::pair{99, 50}, {300, 50}, {100, 49}, {100, 170}})
        EXPECT_EQ(image.at(x, y), 0xFFFFFFFFu) << x << ", " << y;
    // The picture lives on the stack, so it leaves the manager's roots before it is destroyed.
    CMessageManager::GetInstance()->RemoveRoot(&picture);
}

// The box's buttons clicked through the message manager: the click closes the box and the clicked
// button is only closed, to be deleted at the end of the step.
TEST_F(CommonWidgets, YesAndNoCloseTheBoxWithoutDeletingTheClickedButton) {
    // Records what happens inside the click. Each override notes its call, and CloseConfirm still
    // runs the real closing code.
    class CBoxDialog : public tq::CCommonDialog {
    public:
        CBoxDialog() {
            Create(u"Box", 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFF, DIALOG_CREATE_NO_OWN_BACKGROUND);
        }
        // The state is read right after the base call because the delete list is emptied at the
        // end of the step; after ui.Step the button could no longer be found there. The clicked
        // button must by then be on that list and out of the children.
        bool CloseConfirm(int kind) override {
            kinds.push_back(kind);
            const bool result = tq::CCommonDialog::CloseConfirm(kind);
            CMessageManager* manager = CMessageManager::GetInstance();
            clickedIsClosed = manager->GetToDelete().IndexOf(clicked) >= 0;
            clickedIsDetached = GetChildren()->IndexOf(clicked) < 0;
            return result;
        }
        void OnConfirmYes() override { ++yes; }
        // Counts clicks that get past the button to the box itself. The test expects none.
        bool OnClick(u32, u32) override {
            ++ownClicks;
            return true;
        }

        // Must be set before each click, since CloseConfirm looks this pointer up in both lists.
        CDialog* clicked = nullptr;
        std::vector<int> kinds;
        bool clickedIsClosed = false;
        bool clickedIsDetached = false;
        int yes = 0;
        int ownClicks = 0;
    };

    CBoxDialog box;
    box.SetVisible(true);
    CMessageManager* manager = CMessageManager::GetInstance();
    manager->SetFocus(&box);
    struct Case {
        int kind;
        i32 x;
        int yes;
    };
    // No comes first, then Yes on the same box, so the second round also proves that a closed box
    // can be opened again. The yes counter is never reset: it is expected to be 0 after No and 1
    // after Yes. Both x values lie 80 pixels into a button 163 wide.
    for (const Case c : {Case{1, 328 + 80, 0}, Case{0, 135 + 80, 1}}) {
        SCOPED_TRACE(c.kind);
        box.kinds.clear();
        ASSERT_TRUE(box.OpenConfirm());
        // The four children are the overlay, the message bar and the two buttons, whose getters
        // must all return null after the close.
        ASSERT_EQ(box.GetChildren()->GetCount(), 4);
        // Fetched while the box is open, because GetButton returns null once it has closed.
        box.clicked = box.GetButton(c.kind);
        // Released, pressed, released at one spot: the first step brings the mouse over the
        // button, so that the press and the release both land on it. The y of 298 is the middle of
        // a button 64 high.
        for (bool left : {false, true, false})
            ui.Step(c.x, 266 + 32, left);
        EXPECT_EQ(box.kinds, std::vector<int>{c.kind});
        EXPECT_TRUE(box.clickedIsClosed);
        EXPECT_TRUE(box.clickedIsDetached);
        EXPECT_EQ(box.yes, c.yes);
        EXPECT_EQ(box.ownClicks, 0) << "the button's true result ends the click";
        EXPECT_EQ(box.GetChildren()->GetCount(), 0);
        EXPECT_EQ(box.GetButton(0), nullptr);
        EXPECT_EQ(box.GetButton(1), nullptr);
        EXPECT_EQ(box.GetOverlay(), nullptr);
        EXPECT_EQ(box.GetMessageBar(), nullptr);
        EXPECT_EQ(manager->GetToDelete().GetCount(), 0) << "the closed parts went at the end of the step";
    }
    // The box is a local too, so the manager has to let go of it before the scope ends.
    manager->RemoveRoot(&box);
}

} // namespace
