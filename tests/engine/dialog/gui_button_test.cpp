/*
 * Checks CGuiButton from creation to drawing, with two generated PNG textures served from a test
 * archive. One group builds buttons through the different Create calls and reads back sprite
 * sizes, texture coordinates and reference counts. Another sends mouse input through ui.Step or
 * calls handlers directly, then compares the button's background with its state sprites. The order
 * behind these tests is that a message stores a state, the next Update shows the matching sprite,
 * and the state then falls back to Normal. Tests with a panel give it to the message manager as
 * focus and remove it before it leaves the stack.
 */
#include "engine/dialog/gui_button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/device/tex_dic.h"
#include "engine/device/texture.h"
#include "engine/input/message_manager.h"
#include "engine/sprite/sprite.h"
#include "engine/text/sprite_font.h"
#include "tests/engine/dialog/ui_fixture.h"

using namespace OrvEngine;

namespace {

constexpr const char* kFace = "data/test/face.png";   // 100 x 40
constexpr const char* kStrip = "data/test/strip.png"; // 500 x 60: five 100 x 60 frames
// The dictionary is searched with UTF-16 paths while the archive is filled with the narrow ones,
// so each pair must spell the same path.
constexpr const char16_t* kFaceKey = u"data/test/face.png";
constexpr const char16_t* kStripKey = u"data/test/strip.png";
// The archive gets no entry with this path, which is how tests obtain a texture that cannot be
// loaded.
constexpr const char16_t* kMissingKey = u"data/test/missing.png";

// A parent that records what its buttons tell it.
class CPanel : public CDialog {
public:
    // Large enough to contain the mouse positions used below, so a click that the button declines
    // can still land on the panel.
    CPanel() { Create(u"panel", 0, 0, 640, 480, 0xFFFFFFFF, DIALOG_CREATE_NO_OWN_BACKGROUND); }
    // Records the report and declines it. In the base-class test the same click then still arrives
    // at OnClick.
    bool OnChildClicked(u32 childId) override {
        clickedChildren.push_back(childId);
        return false;
    }
    bool OnClick(u32, u32) override {
        ++clicks;
        return true;
    }
    std::vector<u32> clickedChildren;
    int clicks = 0;
};

// A game-style button: reports to the parent first, then does its own work.
class CCountingButton : public CGuiButton {
public:
    // The base result is dropped and true is returned, so the click stops at this button even
    // though the panel declined the report.
    bool OnButtonClicked() override {
        CGuiButton::OnButtonClicked();
        ++ownWork;
        return true;
    }
    int ownWork = 0;
};

class GuiButtonTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
        // fixture that is not ready.
        ASSERT_TRUE(ui.Ready());
        ui.LoadArchive({{kFace, uitest::FramedPng(100, 40, 0xFF203040, 0xFF6080C0, 0xFF90B0E0)},
                        {kStrip, uitest::FramedPng(500, 60, 0xFF000000, 0xFF808080, 0xFFC0C0C0)}});
    }

    // A new button as a child of the panel, which owns it.
    template <typename Button = CGuiButton>
    Button* AddButton(CPanel& panel) {
        auto* button = new Button;
        panel.AddChild(button);
        return button;
    }

    // As a fixture member it outlives the panels and buttons that a test body keeps on its stack.
    uitest::UiFixture ui;
};

struct SColorScaleCase {
    u32 argb;
    f32 factor;
    u32 expected;
};

class ColorScaleTest : public testing::TestWithParam<SColorScaleCase> {};

// Each of the four bytes is multiplied, truncated and cut to 8 bits without clamping. For
// 0xFF7F7F7F and 1.2, alpha gives 306 = 0x132 and keeps 0x32, while 0x7F gives 152.4, so 152 =
// 0x98.
TEST_P(ColorScaleTest, ScalesEachChannelAndKeepsItsLowByte) {
    EXPECT_EQ(ColorScale(GetParam().argb, GetParam().factor), GetParam().expected);
}

// The third row shows truncation: 0xF2 * 0.25 = 60.5 becomes 60 = 0x3C. The fourth wraps to
// nothing: 0x80 * 2 = 0x100 leaves 0x00.
INSTANTIATE_TEST_SUITE_P(Channels, ColorScaleTest,
                         testing::Values(SColorScaleCase{0xFF7F7F7F, 1.2f, 0x32989898}, // alpha wraps
                                         SColorScaleCase{0xFFFFFFFF, 0.5f, 0x7F7F7F7F},
                                         SColorScaleCase{0xFFE1F2DF, 0.25f, 0x3F383C37},
                                         SColorScaleCase{0x80402010, 2.0f, 0x00804020},
                                         SColorScaleCase{0x12345678, 0.0f, 0x00000000}));

TEST_F(GuiButtonTest, CreateSizesTheStateSpritesAroundTheTexture) {
    CGuiButton button;
    // No size is passed: the 100 x 40 box comes from the texture. The last four arguments are the
    // caption insets.
    button.Create(200, 100, kFaceKey, u"", nullptr, 16, 0xFFFFFFFF, 0, 0, 0, 0);

    f32 w = 0, h = 0;
    button.GetSize(&w, &h);
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 40);
    EXPECT_EQ(button.GetRect()->right, 300);
    EXPECT_EQ(button.GetRect()->bottom, 140);

    struct SExpect {
        u32 state;
        f32 x, y, w, h;
        u32 colour;
        bool bright;
    };
    // Pressed is drawn 2 pixels in on every side, so x = 202 and the width is 100 - 4 = 96.
    // Mouse-over grows by 4, so x = 196 and the width is 108. The pressed colour is 0xFF7F7F7F
    // scaled by 1.2, with the wrapped alpha.
    const SExpect expected[] = {
        {BUTTON_STATE_NORMAL, 200, 100, 100, 40, 0xFFFFFFFF, false},
        {BUTTON_STATE_PRESSED, 202, 102, 96, 36, 0x32989898, true},
        {BUTTON_STATE_RESERVED, 200, 100, 100, 40, 0xFFFFFFFF, false},
        {BUTTON_STATE_MOUSE_OVER, 196, 96, 108, 48, 0xFFFFFFFF, false},
        {BUTTON_STATE_DISABLED, 200, 100, 100, 40, 0xFF7F7F7F, false},
    };
    for (const SExpect& e : expected) {
        SCOPED_TRACE(e.state);
        CSprite* sprite = button.GetStateSprite(e.state);
        ASSERT_NE(sprite, nullptr);
        f32 x = 0, y = 0;
        sprite->GetPosition(&x, &y);
        EXPECT_FLOAT_EQ(x, e.x);
        EXPECT_FLOAT_EQ(y, e.y);
        EXPECT_FLOAT_EQ(sprite->GetWidth(), e.w);
        EXPECT_FLOAT_EQ(sprite->GetHeight(), e.h);
        EXPECT_EQ(sprite->GetColor(), e.colour);
        EXPECT_EQ(sprite->IsBright(), e.bright);
    }
    EXPECT_EQ(button.GetBackground(), button.GetStateSprite(BUTTON_STATE_NORMAL));
    EXPECT_EQ(button.GetCaption(), nullptr) << "an empty caption makes none";
    EXPECT_TRUE(button.IsVisible());
}

TEST_F(GuiButtonTest, CreateLeavesTheTextureCountToTheSprites) {
    CTexDic* dictionary = CTexDic::GetInstance();
    {
        CGuiButton button;
        button.Create(0, 0, kFaceKey, u"", nullptr, 16, 0xFFFFFFFF, 0, 0, 0, 0);
        // Find does not add a reference, so looking the texture up leaves the count at the five
        // held by the sprites.
        CTexture* texture = dictionary->Find(kFaceKey);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->GetRefCount(), 5) << "one per state sprite, none kept by the button";
    }
    EXPECT_EQ(dictionary->Find(kFaceKey), nullptr) << "freed with the button";
    EXPECT_EQ(dictionary->GetCount(), 0);
}

TEST_F(GuiButtonTest, AMissingTextureGivesEmptySpritesAndTheDefaultFactors) {
    CGuiButton button;
    button.Create(50, 60, kMissingKey, u"", nullptr, 16, 0xFFFFFFFF, 0, 0, 0, 0);
    EXPECT_EQ(button.GetTextureWidth(), 0);
    // The usual margins would make the Pressed sprite 0 - 4 = -4 wide and the mouse-over one 8.
    // With an empty texture all five have to be exactly 0.
    for (u32 s = 0; s < kButtonStateCount; ++s) {
        EXPECT_EQ(button.GetStateSprite(s)->GetWidth(), 0);
        EXPECT_EQ(button.GetStateSprite(s)->GetHeight(), 0);
    }
    EXPECT_EQ(button.GetBackground(), button.GetStateSprite(BUTTON_STATE_NORMAL))
        << "the dictionary still returned a texture object";
    EXPECT_TRUE(button.IsVisible());
}

TEST_F(GuiButtonTest, CaptionKeepsToTheInsetBoxOfTheShownSprite) {
    CPanel panel;
    CMessageManager::GetInstance()->SetFocus(&panel);
    CGuiButton* button = AddButton(panel);
    button->Create(200, 100, kFaceKey, u"Start", ui.Font(), 20, 0xFFE1F2DF, 6, 4, 6, 4);
    CSpriteFont* caption = button->GetCaption();
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->IsBright());
    // Measured from the rendered text, so the expected values follow the font instead of fixed
    // glyph sizes.
    const f32 textW = static_cast<f32>(caption->GetTexture()->GetWidth());
    const f32 textH = static_cast<f32>(caption->GetTexture()->GetHeight());
    ASSERT_GT(textW, 0);

    struct SCase {
        u32 state;
        f32 scaleX, scaleY;
        u32 colour;
    };
    // The text is scaled by the shown sprite's size over the normal one, separately per axis. Its
    // colour is the given one at 0.5, raised to 0.6 when pressed and lowered to 0.25 when
    // disabled.
    const SCase cases[] = {
        {BUTTON_STATE_NORMAL, 1.0f, 1.0f, ColorScale(0xFFE1F2DF, 0.5f)},
        {BUTTON_STATE_PRESSED, 96.0f / 100.0f, 36.0f / 40.0f, ColorScale(0xFFE1F2DF, 0.6f)},
        {BUTTON_STATE_RESERVED, 1.0f, 1.0f, ColorScale(0xFFE1F2DF, 0.5f)},
        {BUTTON_STATE_MOUSE_OVER, 108.0f / 100.0f, 48.0f / 40.0f, ColorScale(0xFFE1F2DF, 0.5f)},
        {BUTTON_STATE_DISABLED, 1.0f, 1.0f, ColorScale(0xFFE1F2DF, 0.25f)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.state);
        // Disabled is not set as a state. It is chosen from m_enabled while the stored state stays
        // Normal.
        button->m_enabled = c.state != BUTTON_STATE_DISABLED;
        button->SetState(c.state == BUTTON_STATE_DISABLED ? BUTTON_STATE_NORMAL : c.state);
        // Update applies the state and resets it to Normal, which is why every pass sets it again.
        button->Update();
        CSprite* shown = button->GetStateSprite(c.state);
        EXPECT_EQ(button->GetBackground(), shown);

        f32 sx = 0, sy = 0, cx = 0, cy = 0;
        shown->GetPosition(&sx, &sy);
        caption->GetPosition(&cx, &cy);
        // Left and right insets of 6 take 12 from the width, and top and bottom insets of 4 take 8
        // from the height. The normal sprite leaves 88 x 32, the pressed one 84 x 28.
        const f32 boxW = shown->GetWidth() - 12;
        const f32 boxH = shown->GetHeight() - 8;
        // Text wider or higher than the box is limited to the box; smaller text keeps its scaled
        // size.
        const f32 cw = std::min(textW * c.scaleX, boxW);
        const f32 ch = std::min(textH * c.scaleY, boxH);
        EXPECT_FLOAT_EQ(caption->GetWidth(), cw);
        EXPECT_FLOAT_EQ(caption->GetHeight(), ch);
        // The centring offset is rounded down to whole pixels. A caption 51 wide in the 88 box has
        // 37 spare, half is 18.5, so it starts at 200 + 6 + 18 = 224.
        EXPECT_FLOAT_EQ(cx, sx + 6 + std::floor((boxW - cw) / 2));
        EXPECT_FLOAT_EQ(cy, sy + 4 + std::floor((boxH - ch) / 2));
        EXPECT_EQ(caption->GetClipRect().right, static_cast<LONG>(cw));
        EXPECT_EQ(caption->GetColor(), c.colour);
    }
    // The panel is a local, so the manager must drop it before it is destroyed. A new test that
    // calls SetFocus needs the same last step.
    CMessageManager::GetInstance()->RemoveRoot(&panel);
}

// What the button shows in each step of a mouse script, one step after the messages that decide it.
struct SMouseStep {
    i32 x, y;
    // Whether the left button is held during this step. A press or a release is the difference
    // from the step before.
    bool left;
    u32 shown; // after the step's update
};

struct SMouseScript {
    const char* name;
    std::vector<SMouseStep> steps;
    int clicks;
};

// WithParamInterface adds GetParam to an existing fixture, so the scripts can reuse SetUp and
// AddButton.
class GuiButtonMouseTest : public GuiButtonTest, public testing::WithParamInterface<SMouseScript> {};

TEST_P(GuiButtonMouseTest, ShowsTheStateOfThePreviousStep) {
    CPanel panel;
    CMessageManager::GetInstance()->SetFocus(&panel);
    auto* button = AddButton<CCountingButton>(panel);
    button->Create(200, 100, kFaceKey, u"", nullptr, 16, 0xFFFFFFFF, 0, 0, 0, 0);
    for (size_t i = 0; i < GetParam().steps.size(); ++i) {
        const SMouseStep& s = GetParam().steps[i];
        ui.Step(s.x, s.y, s.left);
        EXPECT_EQ(button->GetBackground(), button->GetStateSprite(s.shown)) << "step " << i;
    }
    EXPECT_EQ(button->ownWork, GetParam().clicks);
    // Parentheses matter here: they build that many copies of the id, and none for zero clicks,
    // whereas braces would make a two-element list.
    const std::vector<u32> expected(size_t(GetParam().clicks), button->GetId());
    EXPECT_EQ(panel.clickedChildren, expected) << "each click reported with the button's id";
    EXPECT_EQ(panel.clicks, 0) << "a handled click stops at the button";
    CMessageManager::GetInstance()->RemoveRoot(&panel);
}

constexpr u32 N = BUTTON_STATE_NORMAL, P = BUTTON_STATE_PRESSED, M = BUTTON_STATE_MOUSE_OVER;

// In the first script the press in step 1 still shows the hover from step 0, and Pressed appears
// in step 2. The release in step 3 shows the hold before it, and the hover returns in step 4. In
// the second, releasing away from the button gives no click. In the last, (198, 98) lies inside
// the grown mouse-over sprite, which starts at 196, but outside the button's box, which starts at
// 200, so there is no hover.
INSTANTIATE_TEST_SUITE_P(
    Scripts, GuiButtonMouseTest,
    testing::Values(
        SMouseScript{"PressAndReleaseOver",
                     {{250, 120, false, N},
                      {250, 120, true, M},
                      {250, 120, true, P},
                      {250, 120, false, P},
                      {250, 120, false, M},
                      {10, 10, false, M},
                      {10, 10, false, N}},
                     1},
        SMouseScript{"MoveOffWhileHolding",
                     {{250, 120, true, N},
                      {250, 120, true, P},
                      {10, 10, true, P},
                      {10, 10, true, N},
                      {10, 10, false, N}},
                     0},
        SMouseScript{"HoverOnly", {{250, 120, false, N}, {250, 120, false, M}, {260, 125, false, M}}, 0},
        SMouseScript{"MouseOverEdgeOfTheGrownSprite", {{198, 98, false, N}, {198, 98, false, N}}, 0}),
    [](const testing::TestParamInfo<SMouseScript>& info) { return std::string(info.param.name); });

TEST_F(GuiButtonTest, ADisabledButtonDeclinesButStillTakesTheMouseOver) {
    CPanel panel;
    CMessageManager::GetInstance()->SetFocus(&panel);
    auto* button = AddButton<CCountingButton>(panel);
    button->Create(200, 100, kFaceKey, u"", nullptr, 16, 0xFFFFFFFF, 0, 0, 0, 0);
    button->m_enabled = 0;

    EXPECT_FALSE(button->OnLButtonHold(0, 0));
    EXPECT_FALSE(button->OnLButtonUp(0, 0));
    EXPECT_FALSE(button->OnMouseEnter(0, 0));
    EXPECT_FALSE(button->OnDragRelease(0, 0));
    EXPECT_FALSE(button->OnClick(0, 0));
    EXPECT_TRUE(button->OnMouseOver(0, 0));
    EXPECT_EQ(button->GetState(), BUTTON_STATE_MOUSE_OVER) << "stored while disabled";

    // Hover, press and release over the button, which together make one click.
    for (bool left : {false, true, false})
        ui.Step(250, 120, left);
    EXPECT_EQ(button->GetBackground(), button->GetStateSprite(BUTTON_STATE_DISABLED));
    EXPECT_EQ(button->ownWork, 0);
    EXPECT_TRUE(panel.clickedChildren.empty());
    EXPECT_EQ(panel.clicks, 1) << "the declined click went on to the parent";

    button->m_enabled = 1;
    // The messages of the last step stored a mouse-over state. The first update after enabling
    // shows it and then resets the state to Normal.
    button->Update();
    EXPECT_EQ(button->GetBackground(), button->GetStateSprite(BUTTON_STATE_MOUSE_OVER))
        << "the state stored while disabled shows first";
    EXPECT_EQ(button->GetState(), BUTTON_STATE_NORMAL);
    CMessageManager::GetInstance()->RemoveRoot(&panel);
}

TEST_F(GuiButtonTest, TheBaseClickReportsToTheParentAndLetsTheClickClimb) {
    CPanel panel;
    CMessageManager::GetInstance()->SetFocus(&panel);
    CGuiButton* button = AddButton(panel);
    button->Create(200, 100, kFaceKey, u"", nullptr, 16, 0xFFFFFFFF, 0, 0, 0, 0);
    for (bool left : {false, true, false})
        ui.Step(250, 120, left);
    EXPECT_EQ(panel.clickedChildren, std::vector<u32>{button->GetId()});
    EXPECT_EQ(panel.clicks, 1);
    CMessageManager::GetInstance()->RemoveRoot(&panel);

    // Neither created nor added to a parent, so the click report must cope with having no parent.
    CGuiButton orphan;
    EXPECT_FALSE(orphan.OnButtonClicked()) << "no parent to tell";
}

TEST_F(GuiButtonTest, ShowPressedHoldsThePressedSprite) {
    CPanel panel;
    CMessageManager::GetInstance()->SetFocus(&panel);
    CGuiButton* button = AddButton(panel);
    button->Create(200, 100, kFaceKey, u"", nullptr, 16, 0xFFFFFFFF, 0, 0, 0, 0);
    button->m_showPressed = 1;
    // Goes over the button, off it, presses and releases. The flag overrides only which sprite is
    // shown; the messages still change the state underneath.
    for (auto [x, left] : {std::pair{250, false}, {10, false}, {250, true}, {250, false}}) {
        ui.Step(x, 120, left);
        EXPECT_EQ(button->GetBackground(), button->GetStateSprite(BUTTON_STATE_PRESSED));
    }
    // Uses up the mouse-over state left by the release. Without this extra update, clearing the
    // flag below would show the hover sprite first instead of Normal.
    button->Update();
    EXPECT_EQ(button->GetState(), BUTTON_STATE_NORMAL)
        << "the state still returns to Normal after each update";
    button->m_showPressed = 0;
    button->Update();
    EXPECT_EQ(button->GetBackground(), button->GetStateSprite(BUTTON_STATE_NORMAL));
    CMessageManager::GetInstance()->RemoveRoot(&panel);
}

TEST_F(GuiButtonTest, StripWithoutSizeCutsFiveFrames) {
    CGuiButton button;
    button.CreateFromStrip(10, 20, kStripKey);
    for (u32 s = 0; s < kButtonStateCount; ++s) {
        SCOPED_TRACE(s);
        CSprite* sprite = button.GetStateSprite(s);
        EXPECT_FLOAT_EQ(sprite->GetWidth(), 100);
        EXPECT_FLOAT_EQ(sprite->GetHeight(), 60);
        f32 left = 0, top = 0, right = 0, bottom = 0;
        sprite->GetUV(&left, &top, &right, &bottom);
        // Each state takes one fifth of the strip's width and its full height: 500 / 5 = 100
        // pixels. State 3, for example, spans 0.6 to 0.8.
        EXPECT_FLOAT_EQ(left, s / 5.0f);
        EXPECT_FLOAT_EQ(right, (s + 1) / 5.0f);
        EXPECT_EQ(top, 0);
        EXPECT_EQ(bottom, 1);
    }
    EXPECT_EQ(CTexDic::GetInstance()->Find(kStripKey)->GetRefCount(), 5);
    EXPECT_EQ(button.GetBackground(), button.GetStateSprite(BUTTON_STATE_NORMAL));
}

TEST_F(GuiButtonTest, TexturesStandInForMissingOnesAndShareTheCount) {
    CTexDic* dictionary = CTexDic::GetInstance();
    CTexture* normal = dictionary->GetTexture(kFaceKey);
    CTexture* pressed = dictionary->GetTexture(kStripKey);
    {
        CGuiButton button;
        button.CreateFromTextures(0, 0, 100, 40, normal, pressed, nullptr, nullptr, nullptr);
        EXPECT_EQ(button.GetStateSprite(BUTTON_STATE_PRESSED)->GetTexture(), pressed);
        EXPECT_EQ(button.GetStateSprite(BUTTON_STATE_DISABLED)->GetTexture(), normal);
        // Four sprites use the normal texture: its own and three standing in for null arguments.
        // The caller's reference serves the first, so only three are added. The pressed texture
        // instead gets one of its own on top of the caller's, giving 2.
        EXPECT_EQ(normal->GetRefCount(), 4) << "the caller's reference and three more";
        EXPECT_EQ(pressed->GetRefCount(), 2);
    }
    EXPECT_EQ(dictionary->Find(kFaceKey), nullptr);
    EXPECT_EQ(pressed->GetRefCount(), 1);
    // The button's sprites gave back the caller's reference to normal as well, so normal must not
    // be released here. The one to pressed still belongs to the caller.
    dictionary->Release(pressed);
}

TEST_F(GuiButtonTest, NullOrEmptyTexturesLeaveNoBackgroundAndNoBrokenCoordinates) {
    CGuiButton strip;
    // The cast selects the overload that takes a texture instead of the one that takes a path.
    strip.CreateFromStrip(0, 0, static_cast<CTexture*>(nullptr));
    EXPECT_EQ(strip.GetBackground(), nullptr);
    strip.Update();
    EXPECT_FALSE(strip.GetStateSprite(BUTTON_STATE_NORMAL)->IsVisible()) << "plain sprites draw nothing";

    CGuiButton textures;
    textures.CreateFromTextures(0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(textures.GetBackground(), nullptr);

    // An entry is x, y, width, height and texture path. The Pressed one covers 0 to 50 and 20 to
    // 40 of the 100 x 40 face, which gives 0, 0.5, 0.5, 1. The missing texture has no size to
    // divide by, so its coordinates must come out as 0.
    const SAtlasEntry entries[kButtonStateCount] = {
        {0, 0, 50, 20, kMissingKey}, {0, 20, 50, 20, kFaceKey}, {}, {}, {}};
    CGuiButton atlas;
    atlas.CreateFromAtlas(0, 0, 50, 20, entries);
    // Preset to 1, so that the zeros expected below must really have been written.
    f32 uv[4] = {1, 1, 1, 1};
    atlas.GetStateSprite(BUTTON_STATE_NORMAL)->GetUV(&uv[0], &uv[1], &uv[2], &uv[3]);
    EXPECT_EQ((std::vector<f32>{uv[0], uv[1], uv[2], uv[3]}), (std::vector<f32>{0, 0, 0, 0}));
    atlas.GetStateSprite(BUTTON_STATE_PRESSED)->GetUV(&uv[0], &uv[1], &uv[2], &uv[3]);
    EXPECT_EQ((std::vector<f32>{uv[0], uv[1], uv[2], uv[3]}), (std::vector<f32>{0, 0.5f, 0.5f, 1}));
    EXPECT_EQ(atlas.GetStateSprite(BUTTON_STATE_DISABLED)->GetTexture(), nullptr);
    EXPECT_EQ(atlas.GetBackground(), nullptr) << "the first update sets it";
    atlas.Update();
    EXPECT_EQ(atlas.GetBackground(), atlas.GetStateSprite(BUTTON_STATE_NORMAL));
}

TEST_F(GuiButtonTest, MovingKeepsTheSpritesOffsets) {
    CGuiButton button;
    button.Create(200, 100, kFaceKey, u"Go", ui.Font(), 16, 0xFFFFFFFF, 0, 0, 0, 0);
    f32 captionX = 0, captionY = 0;
    button.GetCaption()->GetPosition(&captionX, &captionY);
    // A shift of (30, -10) is applied to all sprites and the caption instead of placing each at
    // the new corner, so Pressed keeps its 2 pixels: 202 becomes 232 and 102 becomes 92.
    button.SetPosition(230, 90);
    const std::pair<u32, std::pair<f32, f32>> expected[] = {{BUTTON_STATE_NORMAL, {230, 90}},
                                                            {BUTTON_STATE_PRESSED, {232, 92}},
                                                            {BUTTON_STATE_MOUSE_OVER, {226, 86}}};
    for (const auto& [state, position] : expected) {
        f32 x = 0, y = 0;
        button.GetStateSprite(state)->GetPosition(&x, &y);
        EXPECT_FLOAT_EQ(x, position.first) << state;
        EXPECT_FLOAT_EQ(y, position.second) << state;
    }
    f32 x = 0, y = 0;
    button.GetCaption()->GetPosition(&x, &y);
    EXPECT_FLOAT_EQ(x, captionX + 30);
    EXPECT_FLOAT_EQ(y, captionY - 10);
    EXPECT_EQ(button.GetRect()->left, 230);
    EXPECT_EQ(button.GetRect()->bottom, 130);
}

TEST_F(GuiButtonTest, FiveStatesDraw) {
    CPanel panel;
    CMessageManager::GetInstance()->SetFocus(&panel);
    const u32 states[] = {BUTTON_STATE_NORMAL, BUTTON_STATE_PRESSED, BUTTON_STATE_RESERVED,
                          BUTTON_STATE_MOUSE_OVER, BUTTON_STATE_DISABLED};
    for (u32 i = 0; i < kButtonStateCount; ++i) {
        CGuiButton* button = AddButton(panel);
        // Buttons are 120 apart and 100 wide, so the 20-pixel gaps leave room for the mouse-over
        // sprite, which grows by 4 on each side.
        button->Create(20.0f + 120.0f * static_cast<f32>(i), 60, kFaceKey, u"Play", ui.Font(), 20, 0xFFE1F2DF,
                       4, 4, 4, 4);
        button->m_enabled = states[i] != BUTTON_STATE_DISABLED;
        button->SetState(button->m_enabled ? states[i] : BUTTON_STATE_NORMAL);
        button->Update();
    }
    zxtest::Image frame = ui.Draw(0xFF2D32AA);
    // The top 160 rows are enough, since the tallest sprite ends at y = 104. The pixels start
    // empty and are appended row by row, so the loops must add exactly width times height of them,
    // with y outermost.
    zxtest::Image strip{640, 160, {}};
    for (int y = 0; y < strip.height; ++y)
        for (int x = 0; x < strip.width; ++x)
            strip.pixels.push_back(frame.at(x, y));
    EXPECT_TRUE(zxtest::MatchesGolden(strip, "tests/engine/dialog/golden/button_states.png"));
    CMessageManager::GetInstance()->RemoveRoot(&panel);
}

} // namespace
