/*
 * Drives the mini games' on-screen keypads and reads back what a key press did. The fixture loads
 * generated pictures, freezes the clock and puts a keypad among the message roots, where mouse
 * clicks and physical keys reach it; some tests call PressKey directly, and the layout tests
 * inspect keypads that are never shown. Results are read from watched-key flags, typed cells,
 * textures, the draw queue and the sound recorder's list. The roots, clock, queue and recorder
 * outlast a single test, so SetUp and TearDown have to restore them.
 */
#include "minigame/soft_keyboard.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/tex_dic.h"
#include "engine/device/texture.h"
#include "engine/input/input_system.h"
#include "engine/input/message_manager.h"
#include "engine/sprite/gui_render.h"
#include "engine/sprite/sprite.h"
#include "minigame/common_keyboard.h"
#include "minigame/keisan_keyboard.h"
#include "platform/win32/win32.h"
#include "tests/engine/dialog/ui_fixture.h"
#include "tests/minigame/sound_recorder.h"

using namespace OrvEngine;

namespace {

// Windows virtual-key codes. The keypad digits run on from 0x60, so digit n is 0x60 + n; kClear is
// the keypad's decimal point key.
constexpr u8 kAdd = 0x6B, kSubtract = 0x6D, kComma = 0xBC, kPeriod = 0xBE;
constexpr u8 kPad0 = 0x60, kPad3 = 0x63, kPad5 = 0x65, kPad7 = 0x67;
constexpr u8 kClear = 0x6E, kEnter = 0x0D, kBackspace = 0x08;
constexpr unsigned kKeySound = 18;
// The frozen clock counts nanoseconds: advancing it by 40 * kMs moves a flash timer by 0.04 s.
constexpr int64_t kMs = 1'000'000;

// Ends in a file name prefix, not in a folder, so appending "add" and ".png" gives the complete
// picture key.
const std::string kDir = "data/tq/old/MiniGame/keyboard/keyboard_";

// Key strips of five states, the backgrounds and the read-out glyphs, all as plain framed pictures.
std::vector<std::pair<std::string, std::vector<uint8_t>>> KeyboardPictures() {
    std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
    // Five states side by side: 225 / 45 makes square cells of 45, the key size the operator and
    // comparison layouts expect. The digit strips below give 150 / 30 = 5 cells of 30.
    for (const char* name : {"add", "reduce", "mul", "divi", "small", "big"})
        files.emplace_back(kDir + name + ".png",
                           uitest::FramedPng(225, 45, 0xFF202020, 0xFF8080C0, 0xFFA0A0E0));
    for (const char* name : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "c", "enter"})
        files.emplace_back(kDir + name + ".png",
                           uitest::FramedPng(150, 30, 0xFF202020, 0xFF80C080, 0xFFA0E0A0));
    // The background heights equal the keyboard heights the layout tests expect: 185 for the
    // calculator and the digit keypads, 155 for variant 0 and 108 for variant 1.
    files.emplace_back(kDir + "bg.png", uitest::FramedPng(105, 185, 0xFF000000, 0xFFE0E0E0, 0xFFF0F0F0));
    files.emplace_back(kDir + "bg_1.png", uitest::FramedPng(105, 185, 0xFF000000, 0xFFE0E0E0, 0xFFF0F0F0));
    files.emplace_back(kDir + "bg_2.png", uitest::FramedPng(105, 155, 0xFF000000, 0xFFE0E0E0, 0xFFF0F0F0));
    files.emplace_back(kDir + "bg_3.png", uitest::FramedPng(105, 108, 0xFF000000, 0xFFE0E0E0, 0xFFF0F0F0));
    // 340 wide is 17 glyphs of 20, matching glyph indices 0 to 16 of KeisanGlyphOf.
    files.emplace_back(kDir + "lcd.png", uitest::FramedPng(340, 38, 0xFF000000, 0xFF304030, 0xFF405040));
    return files;
}

class SoftKeyboardTest : public testing::Test {
protected:
    // A failed ASSERT here skips the test body, but TearDown still runs, which is why it has to
    // cope with a null keyboard.
    void SetUp() override {
        ASSERT_TRUE(ui.Ready());
        ui.LoadArchive(KeyboardPictures());
        minigametest::PlayedSounds().clear();
        // With the clock frozen, time passes only through AdvanceClock, so flash timers do not
        // depend on how fast the machine runs the steps.
        win32::FreezeClock(int64_t(1000) * kMs);
    }

    void TearDown() override {
        if (keyboard) {
            // The keyboard leaves the roots before it is deleted; otherwise the message manager
            // would keep a pointer to freed memory for the next test's steps.
            CMessageManager::GetInstance()->GetRoots().Remove(keyboard);
            delete keyboard;
        }
        // Empties the draw queue, so the next test does not begin with this one's sprites in it.
        CGuiRender::GetInstance()->EndFrame();
        win32::UnfreezeClock();
    }

    // Takes over the keyboard: TearDown unregisters and deletes it. There is one slot, so call
    // this once per test; a second call would lose track of the first keyboard. The concrete type
    // is returned so that tests can reach members the base class lacks.
    template <typename Keyboard>
    Keyboard* Show(Keyboard* made) {
        keyboard = made;
        CMessageManager::GetInstance()->GetRoots().PushBack(made);
        // Two quiet steps, so the keyboards' frame time starts from this test's clock.
        Step();
        // The first step reads the frozen clock and the second measures zero against it. That zero
        // is what the first update made by the test itself will add to a flash timer.
        Step();
        return made;
    }

    CCommonKeyboard* Common(int variant) {
        auto* made = new CCommonKeyboard;
        made->Create(variant);
        return Show(made);
    }

    // The options decide the starting read-out: with 0x301 the tests find one typed zero, with
    // 0x100 none. Clearing again after SetOptions starts the test with no key flag left over from
    // the set-up.
    CKeisanKeyboard* Calculator(int maxDigits, u32 options) {
        auto* made = new CKeisanKeyboard;
        made->Create();
        made->ClearKeyStates();
        made->SetMaxDigits(maxDigits);
        made->SetOptions(options);
        made->ClearKeyStates();
        return Show(made);
    }

    // One fixed step; the mouse over the given point, the left button as given.
    void Step(i32 x = 0, i32 y = 0, bool left = false) {
        // The physical keyboard is updated before the UI runs, so keys handed to OnKey since the
        // last step count in this one.
        CInputSystem::GetInstance()->GetKeyboard()->Update();
        ui.Step(x, y, left);
    }

    // A press and release of the left button on the middle of a key.
    void Click(const CSoftKeyboard::Key* key) {
        // Key rectangles are in screen coordinates, as the mouse is, so no conversion is needed.
        // The "big" key of variant 1 spans 579 to 624 by 304 to 349, so the click lands on (601,
        // 326).
        const RECT* r = const_cast<CSoftKeyboard::Key*>(key)->GetRect();
        const i32 x = (r->left + r->right) / 2, y = (r->top + r->bottom) / 2;
        // Press and release take a step each, because one Step carries a single button state.
        Step(x, y, true);
        Step(x, y, false);
    }

    // Physical keys that go down before the same step.
    void PressPhysical(std::initializer_list<u8> codes) {
        CKeyboard* physical = CInputSystem::GetInstance()->GetKeyboard();
        for (u8 vk : codes)
            physical->OnKey(vk, true);
        Step();
        // The release gets its own step, so a later call with the same code is a fresh press and
        // not a key still held down.
        for (u8 vk : codes)
            physical->OnKey(vk, false);
        Step();
    }

    // Returns null when no key has the code, even if the code is watched: variant 0 watches 0x92
    // but has no key for it.
    static CSoftKeyboard::Key* KeyOf(CSoftKeyboard* board, u8 vk) {
        for (CSoftKeyboard::Key* key : board->GetKeys())
            if (key->GetVk() == vk)
                return key;
        return nullptr;
    }

    // Codes of the filled cells in cell order, which is reading order on the display: the first
    // typed digit comes first.
    static std::vector<u8> Typed(const CKeisanKeyboard* board) {
        std::vector<u8> codes;
        for (const CKeisanKeyboard::SCell& cell : board->GetCells())
            if (cell.typed)
                codes.push_back(cell.code);
        return codes;
    }

    // Goes through the watched list, not the keys, so the result is in watch order whatever the
    // order of presses, and a code watched twice appears twice.
    static std::vector<u8> PressedCodes(const CSoftKeyboard* board) {
        std::vector<u8> codes;
        for (const CSoftKeyboard::SWatchedKey& watched : board->GetWatchedKeys())
            if (watched.state & 0x80) // pressed since the last clear
                codes.push_back(watched.vk);
        return codes;
    }

    uitest::UiFixture ui;
    // Owned from Show until TearDown; stays null in tests that build their own boards. TearDown
    // runs before members are destroyed, so the keyboard goes while ui still exists.
    CSoftKeyboard* keyboard = nullptr;
};

// Variant 0 has 20 fixed entries plus its 4 keys, 24 in all, so its operator codes have two
// entries each. The order is part of the check, since PressedCodes reports in it.
TEST_F(SoftKeyboardTest, WatchesTheTwentyCodesThenEachKey) {
    CCommonKeyboard* board = Common(0);
    const std::vector<u8> expected = {0x6B, 0x6D, 0x6A, 0x6F, 0x61, 0x62, 0x63, 0xBC, 0x64, 0x65, 0x66, 0xBE,
                                      0x67, 0x68, 0x69, 0x92, 0x60, 0x6E, 0x0D, 0x08,
                                      // the variant's own keys, watched a second time
                                      0x6B, 0x6D, 0x6A, 0x6F};
    std::vector<u8> watched;
    for (const CSoftKeyboard::SWatchedKey& entry : board->GetWatchedKeys()) {
        watched.push_back(entry.vk);
        EXPECT_EQ(entry.state, 0);
    }
    EXPECT_EQ(watched, expected);
    EXPECT_EQ(board->GetName(), u"SoftKeyboard");
}

TEST_F(SoftKeyboardTest, PressSetsEveryEntryOfTheCodeUntilCleared) {
    CCommonKeyboard* board = Common(0);
    // The qualified call turns off virtual dispatch and runs the base class's PressKey itself, so
    // the flags seen here are the work of the base version alone.
    board->CSoftKeyboard::PressKey(kAdd);
    int flagged = 0;
    for (const CSoftKeyboard::SWatchedKey& entry : board->GetWatchedKeys())
        flagged += entry.vk == kAdd && entry.state == 0x80 ? 1 : 0;
    // Both entries of kAdd must be exactly 0x80: the one among the fixed codes and the one added
    // for the key.
    EXPECT_EQ(flagged, 2);
    EXPECT_EQ(PressedCodes(board), (std::vector<u8>{kAdd, kAdd}));
    EXPECT_TRUE(board->IsKeyPressed(kAdd));
    board->CSoftKeyboard::PressKey(0x92); // watched without a key
    EXPECT_TRUE(board->IsKeyPressed(0x92));
    board->ClearKeyStates();
    EXPECT_TRUE(PressedCodes(board).empty());
}

TEST_F(SoftKeyboardTest, ClickOnAKeySoundsFlashesAndSetsItsFlag) {
    CCommonKeyboard* board = Common(1);
    CSoftKeyboard::Key* big = KeyOf(board, kPeriod);
    ASSERT_NE(big, nullptr);
    Click(big);
    // The whole vector is compared, so press and release together must give exactly one sound.
    EXPECT_EQ(minigametest::PlayedSounds(), std::vector<unsigned>{kKeySound});
    EXPECT_TRUE(board->IsKeyPressed(kPeriod));
    EXPECT_FALSE(board->IsKeyPressed(kComma));
    EXPECT_TRUE(big->m_showPressed);
    // Compares sprite pointers: the key shows its own pressed-state sprite as background, not a
    // copy of it.
    EXPECT_EQ(big->GetBackground(), big->GetStateSprite(BUTTON_STATE_PRESSED));
}

TEST_F(SoftKeyboardTest, ClickOnADisabledKeyDoesNothing) {
    CCommonKeyboard* board = Common(1);
    CSoftKeyboard::Key* small = KeyOf(board, kComma);
    // Keys are enabled after Create, so the test has to switch this one off itself.
    small->m_enabled = 0;
    Click(small);
    EXPECT_TRUE(minigametest::PlayedSounds().empty());
    EXPECT_TRUE(PressedCodes(board).empty());
    EXPECT_FALSE(small->m_showPressed);
}

TEST_F(SoftKeyboardTest, FlashLastsFifteenHundredthsOfASecondOfKeyboardTime) {
    CCommonKeyboard* board = Common(1);
    CSoftKeyboard::Key* big = KeyOf(board, kPeriod);
    // Starts the flash without a mouse click, so no step passes before the timed ones.
    board->PressKey(kPeriod);
    ASSERT_TRUE(big->m_showPressed);
    // Each update adds the time measured by the update before it: 0, then 40 ms a step. The flash
    // of 0.15 s outlasts 0.12 s and ends at 0.16 s.
    const f32 timers[] = {0.0f, 0.04f, 0.08f, 0.12f};
    for (f32 timer : timers) {
        win32::AdvanceClock(40 * kMs);
        Step();
        EXPECT_TRUE(big->m_showPressed) << timer;
        EXPECT_FLOAT_EQ(big->GetFlashTimer(), timer);
        EXPECT_EQ(big->GetBackground(), big->GetStateSprite(BUTTON_STATE_PRESSED));
    }
    // The fifth step adds another 40 ms: 0.12 + 0.04 = 0.16, past 0.15, so the flash ends and the
    // timer goes back to zero.
    win32::AdvanceClock(40 * kMs);
    Step();
    EXPECT_FALSE(big->m_showPressed);
    EXPECT_EQ(big->GetFlashTimer(), 0.0f);
    // The normal picture is looked for one step after the flag drops; the test makes no demand on
    // the background in the step that ends the flash.
    Step();
    EXPECT_EQ(big->GetBackground(), big->GetStateSprite(BUTTON_STATE_NORMAL));
}

TEST_F(SoftKeyboardTest, FlashTimeCarriesOverTheMillisecondCounterWrap) {
    // Must come before Common, whose two quiet steps take their readings from this clock. It
    // stands at 4294967266 ms, 30 short of 2^32.
    win32::FreezeClock((int64_t(1) << 32) * kMs - 30 * kMs);
    CCommonKeyboard* board = Common(1);
    CSoftKeyboard::Key* big = KeyOf(board, kPeriod);
    board->PressKey(kPeriod);
    // A 32-bit millisecond count now goes from 4294967266 to 30. Unsigned subtraction still gives
    // 60, whereas a wider or signed difference would be hugely off.
    win32::AdvanceClock(60 * kMs); // past the wrap
    Step();
    win32::AdvanceClock(60 * kMs);
    // This step adds the 60 ms measured across the wrap, giving 0.06 s; the step before added the
    // zero from Show.
    Step();
    EXPECT_TRUE(big->m_showPressed);
    EXPECT_FLOAT_EQ(big->GetFlashTimer(), 0.06f);
}

TEST_F(SoftKeyboardTest, OnlyTheFirstOfTheVariantsKeysGoesDownInAStep) {
    CCommonKeyboard* board = Common(0);
    // Subtract is sent first, yet add wins: the keypad's own key order decides, and add heads it.
    // The two kAdd codes below are one press seen through its two watched entries.
    PressPhysical({kSubtract, kAdd});
    EXPECT_EQ(PressedCodes(board), (std::vector<u8>{kAdd, kAdd}));
    EXPECT_TRUE(KeyOf(board, kAdd)->m_showPressed);
    EXPECT_FALSE(KeyOf(board, kSubtract)->m_showPressed);
    EXPECT_EQ(minigametest::PlayedSounds(), std::vector<unsigned>{kKeySound});
    // Keys of another variant are not the operator keypad's.
    board->ClearKeyStates();
    // 0x65 is among the fixed watched codes, but variant 0 has no key for it, so the physical
    // press leaves no flag.
    PressPhysical({kPad5});
    EXPECT_TRUE(PressedCodes(board).empty());
}

// What differs between variants; position and width are the same for all five. The physical code
// must belong to one of the variant's own keys, because the test looks that key up and expects it
// to flash.
struct SVariantCase {
    int variant;
    f32 height;
    const char16_t* background;
    size_t keys;
    u8 physical;
};

// WithParamInterface adds the parameter without bringing in a second testing::Test base, which the
// fixture already has.
class CommonKeyboardVariantTest : public SoftKeyboardTest,
                                  public testing::WithParamInterface<SVariantCase> {};

TEST_P(CommonKeyboardVariantTest, LayoutAndPhysicalKeys) {
    const SVariantCase& c = GetParam();
    CCommonKeyboard* board = Common(c.variant);
    f32 x = 0, y = 0, w = 0, h = 0;
    board->GetPosition(&x, &y);
    board->GetSize(&w, &h);
    EXPECT_EQ((std::vector<f32>{x, y, w, h}), (std::vector<f32>{525, 248, 105, c.height}));
    ASSERT_NE(board->GetTextureField(), nullptr);
    EXPECT_EQ(board->GetTextureField()->GetKey(), c.background);
    EXPECT_EQ(board->GetKeys().size(), c.keys);
    for (const CSoftKeyboard::Key* key : board->GetKeys())
        EXPECT_TRUE(key->m_enabled);
    PressPhysical({c.physical});
    EXPECT_TRUE(board->IsKeyPressed(c.physical));
    EXPECT_TRUE(KeyOf(board, c.physical)->m_showPressed);
}

// 0x6F is the last of variant 0's four keys and kComma the first of variant 1's two, so both ends
// of a key list are reached by physical presses.
INSTANTIATE_TEST_SUITE_P(
    Variants, CommonKeyboardVariantTest,
    testing::Values(SVariantCase{0, 155, u"data/tq/old/MiniGame/keyboard/keyboard_bg_2.png", 4, 0x6F},
                    SVariantCase{1, 108, u"data/tq/old/MiniGame/keyboard/keyboard_bg_3.png", 2, kComma},
                    SVariantCase{2, 185, u"data/tq/old/MiniGame/keyboard/keyboard_bg_1.png", 10, kPad0},
                    SVariantCase{3, 185, u"data/tq/old/MiniGame/keyboard/keyboard_bg_1.png", 10, kPad5},
                    SVariantCase{4, 185, u"data/tq/old/MiniGame/keyboard/keyboard_bg_1.png", 10, 0x69}));

// Each layout is flattened to five numbers a key, code then rectangle, so comparing two vectors
// covers codes, places and key order at once. Keypad 7 is traced as 525 + 5 = 530 across and 298 +
// 5 = 303 down, with 30 added for the far edges.
TEST_F(SoftKeyboardTest, DigitKeypadsOfVariantsTwoToFourAreAlike) {
    std::vector<std::vector<LONG>> layouts;
    for (int variant : {2, 3, 4}) {
        CCommonKeyboard board;
        board.Create(variant);
        std::vector<LONG> layout;
        for (CSoftKeyboard::Key* key : board.GetKeys()) {
            const RECT* r = key->GetRect();
            layout.insert(layout.end(), {LONG(key->GetVk()), r->left, r->top, r->right, r->bottom});
        }
        layouts.push_back(layout);
    }
    EXPECT_EQ(layouts[0], layouts[1]);
    EXPECT_EQ(layouts[0], layouts[2]);
    // Keypad 7 at the top left of the key area, 50 below the keyboard's top; keypad 0 at the bottom.
    EXPECT_EQ(std::vector<LONG>(layouts[0].begin(), layouts[0].begin() + 5),
              (std::vector<LONG>{kPad7, 530, 303, 560, 333}));
    EXPECT_EQ(std::vector<LONG>(layouts[0].end() - 5, layouts[0].end()),
              (std::vector<LONG>{kPad0, 530, 399, 560, 429}));
}

// One expected key. Positions are relative to the key area because layouts start it at different
// heights: 298 for the common keypads, 297 for the calculator.
struct SKeyRow {
    u8 vk;
    const char* picture; // after "keyboard_"
    LONG x, y;           // from the top left of the key area
};

// Rows and columns are 32 apart, a key of 30 and a gap of 2. The list is in the order keys are
// added, 7 8 9 first and 0 last, and the comparison depends on that order.
const std::vector<SKeyRow> kDigitRows = {
    {0x67, "7", 5, 5},   {0x68, "8", 37, 5}, {0x69, "9", 69, 5},  {0x64, "4", 5, 37},  {0x65, "5", 37, 37},
    {0x66, "6", 69, 37}, {0x61, "1", 5, 69}, {0x62, "2", 37, 69}, {0x63, "3", 69, 69}, {0x60, "0", 5, 101},
};

// Gives a maker instead of a board, so a board is built when the loop reaches its layout and is
// gone before the next. The caller owns the pointer it returns.
std::function<CSoftKeyboard*()> CommonOf(int variant) {
    return [variant] {
        auto* board = new CCommonKeyboard;
        board->Create(variant);
        return board;
    };
}

// Every key in the order added: its code, its picture and its screen rectangle.
TEST_F(SoftKeyboardTest, EveryKeyOfEveryLayout) {
    std::vector<SKeyRow> calculatorRows = kDigitRows;
    // The calculator is the digit keypad plus two keys that fill the bottom row to the right of 0.
    calculatorRows.push_back({0x6E, "c", 37, 101});
    calculatorRows.push_back({0x0D, "enter", 69, 101});
    const struct {
        const char* name;
        std::function<CSoftKeyboard*()> make;
        LONG areaTop, size;
        std::vector<SKeyRow> keys;
        const char* background; // after "keyboard_"
        f32 height;
    } layouts[] = {
        {"variant 0",
         CommonOf(0),
         298,
         45,
         {{0x6B, "add", 6, 6}, {0x6D, "reduce", 54, 6}, {0x6A, "mul", 6, 54}, {0x6F, "divi", 54, 54}},
         "bg_2",
         155},
        {"variant 1", CommonOf(1), 298, 45, {{0xBC, "small", 6, 6}, {0xBE, "big", 54, 6}}, "bg_3", 108},
        {"variant 2", CommonOf(2), 298, 30, kDigitRows, "bg_1", 185},
        {"calculator",
         [] {
             auto* board = new CKeisanKeyboard;
             board->Create();
             return board;
         },
         297, 30, calculatorRows, "bg", 185},
    };
    for (const auto& layout : layouts) {
        std::unique_ptr<CSoftKeyboard> board(layout.make());
        std::vector<std::vector<LONG>> actual, expected;
        std::vector<std::u16string> pictures, expectedPictures;
        for (const CSoftKeyboard::Key* key : board->GetKeys()) {
            const RECT* r = const_cast<CSoftKeyboard::Key*>(key)->GetRect();
            actual.push_back({LONG(key->GetVk()), r->left, r->top, r->right, r->bottom});
            // A missing sprite or texture turns into an empty name, so it is reported as a
            // mismatch in the list instead of a crash.
            CTexture* texture = key->GetStateSprite(0) ? key->GetStateSprite(0)->GetTexture() : nullptr;
            pictures.push_back(texture ? texture->GetKey() : u"");
        }
        for (const SKeyRow& row : layout.keys) {
            // For "add" of variant 0: left 525 + 6 = 531, top 298 + 6 = 304, and with size 45 the
            // far corner is 576, 349.
            const LONG left = 525 + row.x, top = layout.areaTop + row.y;
            expected.push_back({LONG(row.vk), left, top, left + layout.size, top + layout.size});
            const std::string file = kDir + row.picture + ".png";
            // Widening byte by byte is correct here because the picture names are plain ASCII.
            expectedPictures.push_back(std::u16string(file.begin(), file.end()));
        }
        EXPECT_EQ(actual, expected) << layout.name;
        EXPECT_EQ(pictures, expectedPictures) << layout.name;
        f32 x = 0, y = 0, w = 0, h = 0;
        board->GetPosition(&x, &y);
        board->GetSize(&w, &h);
        EXPECT_EQ((std::vector<f32>{x, y, w, h}), (std::vector<f32>{525, 248, 105, layout.height}))
            << layout.name;
        const std::string background = kDir + layout.background + ".png";
        ASSERT_NE(board->GetBackground(), nullptr) << layout.name;
        EXPECT_EQ(board->GetBackground()->GetColor(), 0xFFFFFFFFu) << layout.name;
        ASSERT_NE(board->GetTextureField(), nullptr) << layout.name;
        EXPECT_EQ(board->GetTextureField()->GetKey(), std::u16string(background.begin(), background.end()))
            << layout.name;
    }
}

TEST_F(SoftKeyboardTest, DeletedKeyboardsGiveBackTheirTextures) {
    // The baseline is taken after SetUp, so textures already in the dictionary do not count as
    // leaks.
    const int before = CTexDic::GetInstance()->GetCount();
    for (int variant = 0; variant < 5; ++variant) {
        auto* board = new CCommonKeyboard;
        board->Create(variant);
        // Shows that Create really added textures; without it the equality after the delete would
        // also hold for a board that loaded nothing.
        EXPECT_GT(CTexDic::GetInstance()->GetCount(), before);
        delete board;
        EXPECT_EQ(CTexDic::GetInstance()->GetCount(), before) << variant;
    }
    auto* calculator = new CKeisanKeyboard;
    calculator->Create();
    delete calculator;
    EXPECT_EQ(CTexDic::GetInstance()->GetCount(), before);
}

// The variant number is kept even when it is unknown, but nothing else is built: not even the
// twenty fixed codes are watched.
TEST_F(SoftKeyboardTest, UnknownVariantMakesNothing) {
    CCommonKeyboard board;
    board.Create(5);
    EXPECT_TRUE(board.GetKeys().empty());
    EXPECT_TRUE(board.GetWatchedKeys().empty());
    EXPECT_EQ(board.GetVariant(), 5);
}

// The typed zero is a placeholder that the first digit replaces, so 3 then 5 reads 35, not 035.
// Backspace goes the other way, 35 to 3 to 0, and never leaves the read-out empty.
TEST_F(SoftKeyboardTest, CalculatorReplacesItsZeroAndHoldsTwoDigits) {
    CKeisanKeyboard* board = Calculator(2, 0x301);
    EXPECT_EQ(Typed(board), std::vector<u8>{kPad0});

    board->PressKey(kPad3);
    EXPECT_EQ(Typed(board), std::vector<u8>{kPad3});
    board->PressKey(kPad5);
    EXPECT_EQ(Typed(board), (std::vector<u8>{kPad3, kPad5}));
    board->PressKey(kPad7); // no room: typed nowhere and not recorded
    EXPECT_EQ(Typed(board), (std::vector<u8>{kPad3, kPad5}));
    EXPECT_FALSE(board->IsKeyPressed(kPad7));
    EXPECT_TRUE(board->IsKeyPressed(kPad5));

    // Drops the digit sounds so far, so the silence check below sees Backspace alone.
    minigametest::PlayedSounds().clear();
    board->PressKey(kBackspace);
    EXPECT_EQ(Typed(board), std::vector<u8>{kPad3});
    board->PressKey(kBackspace);
    EXPECT_EQ(Typed(board), std::vector<u8>{kPad0});
    EXPECT_TRUE(board->IsKeyPressed(kBackspace));
    EXPECT_TRUE(minigametest::PlayedSounds().empty()); // Backspace is silent

    // Clear and Enter both put the read-out back to zero. Flags pile up over the test, but each of
    // these codes is pressed once, so its flag can only come from its own press.
    for (u8 vk : {kClear, kEnter}) {
        board->PressKey(kPad5);
        board->PressKey(vk);
        EXPECT_EQ(Typed(board), std::vector<u8>{kPad0}) << int(vk);
        EXPECT_TRUE(board->IsKeyPressed(vk)) << int(vk);
        EXPECT_TRUE(KeyOf(board, vk)->m_showPressed) << int(vk);
    }
    // Two rounds of a digit and a command key make 2 * 2 = 4 sounds.
    EXPECT_EQ(minigametest::PlayedSounds(), std::vector<unsigned>(4, kKeySound));
}

// With no placeholder, a pressed 0 is an ordinary digit and stays in front of the 3. The third
// Backspace meets an empty read-out and changes nothing.
TEST_F(SoftKeyboardTest, CalculatorWithoutTheZeroStartsEmpty) {
    CKeisanKeyboard* board = Calculator(2, 0x100);
    EXPECT_TRUE(Typed(board).empty());
    board->PressKey(kPad0);
    board->PressKey(kPad3);
    EXPECT_EQ(Typed(board), (std::vector<u8>{kPad0, kPad3}));
    board->PressKey(kBackspace);
    board->PressKey(kBackspace);
    board->PressKey(kBackspace);
    EXPECT_TRUE(Typed(board).empty());
    board->PressKey(kClear);
    EXPECT_TRUE(Typed(board).empty());
}

// The limit is clamped to 1 to 5: 9 becomes 5, while 0 and -4 become 1. Of seven digits pressed
// the first five stay and the rest are refused, with no scrolling.
TEST_F(SoftKeyboardTest, CalculatorDigitsStayWithinTheReadout) {
    CKeisanKeyboard* board = Calculator(9, 0x100);
    EXPECT_EQ(board->GetMaxDigits(), 5);
    for (int i = 0; i < 7; ++i)
        board->PressKey(u8(0x61 + i));
    EXPECT_EQ(Typed(board), (std::vector<u8>{0x61, 0x62, 0x63, 0x64, 0x65}));
    board->SetMaxDigits(0);
    EXPECT_EQ(board->GetMaxDigits(), 1);
    board->SetMaxDigits(-4);
    EXPECT_EQ(board->GetMaxDigits(), 1);
}

TEST_F(SoftKeyboardTest, CalculatorTakesOnePhysicalKeyAStep) {
    CKeisanKeyboard* board = Calculator(2, 0x301);
    // Enter is sent first, but the digit is taken and Enter is dropped for good, since both are
    // released before the next step.
    PressPhysical({kEnter, kPad5});
    EXPECT_EQ(Typed(board), std::vector<u8>{kPad5});
    EXPECT_FALSE(board->IsKeyPressed(kEnter));
    // Backspace works from the physical keyboard although the calculator has no key for it.
    PressPhysical({kBackspace});
    EXPECT_EQ(Typed(board), std::vector<u8>{kPad0});
    PressPhysical({kPad3});
    PressPhysical({kClear});
    EXPECT_EQ(Typed(board), std::vector<u8>{kPad0});
    EXPECT_TRUE(board->IsKeyPressed(kClear));
}

TEST_F(SoftKeyboardTest, ReadoutDrawsTheLastTypedDigitRightmost) {
    CKeisanKeyboard* board = Calculator(3, 0x301);
    board->PressKey(kPad3);
    board->PressKey(0x69);
    CGuiRender* render = CGuiRender::GetInstance();
    // Drops what Show's steps queued, so a sprite found in the queue comes from the SubmitRender
    // below.
    render->EndFrame();
    board->RebuildDrawList();
    board->SubmitRender();
    // Glyph g is at 20 g in the read-out strip; keypad 3 is glyph 2, keypad 9 glyph 8.
    std::vector<std::vector<f32>> drawn;
    for (const CKeisanKeyboard::SCell& cell : board->GetCells()) {
        if (!cell.typed)
            continue;
        bool queued = false;
        for (i32 i = 0; i < render->GetDrawQueue().GetCount(); ++i)
            queued = queued || render->GetDrawQueue().GetAt(i) == cell.sprite;
        ASSERT_TRUE(queued);
        EXPECT_EQ(cell.sprite->GetColor(), 0xFFFFFFFFu); // the glyphs untinted
        f32 x = 0, y = 0, left = 0;
        cell.sprite->GetPosition(&x, &y);
        cell.sprite->GetUV(&left, nullptr, nullptr, nullptr);
        // Positions become relative to the keyboard's corner and the texture coordinate becomes
        // pixels: glyph 8 starts at 160 / 340 of the strip, and times 340 that is 160 again.
        drawn.push_back({x - 525, y - 248, left * 340, cell.sprite->GetWidth(), cell.sprite->GetHeight()});
    }
    EXPECT_EQ(drawn, (std::vector<std::vector<f32>>{{46, 6, 40, 20, 38}, {66, 6, 160, 20, 38}}));

    // Without the read-out option nothing of it is queued.
    board->SetOptions(0x200);
    render->EndFrame();
    board->SubmitRender();
    // Checks the untyped cells as well, so no part of the digit display may reach the queue.
    for (i32 i = 0; i < render->GetDrawQueue().GetCount(); ++i)
        for (const CKeisanKeyboard::SCell& cell : board->GetCells())
            EXPECT_NE(render->GetDrawQueue().GetAt(i), cell.sprite);
}

// A glyph of -1 means the code has no picture in the read-out strip.
struct SGlyphCase {
    u8 code;
    int glyph;
};

class KeisanGlyphTest : public testing::TestWithParam<SGlyphCase> {};

TEST_P(KeisanGlyphTest, CodeMapsToItsReadoutGlyph) {
    EXPECT_EQ(KeisanGlyphOf(GetParam().code), GetParam().glyph);
}

// Keypad 1 to 9 map to code - 0x61, and 0 follows the 9 at index 9 instead of leading the strip.
// Clear, Enter and the letter A have no glyph.
INSTANTIATE_TEST_SUITE_P(Codes, KeisanGlyphTest,
                         testing::Values(SGlyphCase{0x61, 0}, SGlyphCase{0x65, 4}, SGlyphCase{0x69, 8},
                                         SGlyphCase{0x60, 9}, SGlyphCase{0x6B, 10}, SGlyphCase{0x6D, 11},
                                         SGlyphCase{0x6A, 12}, SGlyphCase{0x6F, 13}, SGlyphCase{0xBC, 14},
                                         SGlyphCase{0xBE, 15}, SGlyphCase{0x92, 16}, SGlyphCase{0x6E, -1},
                                         SGlyphCase{0x0D, -1}, SGlyphCase{0x41, -1}));

} // namespace
