/*
 * Turns key presses into a row of up to five typed cells and draws them as a right-aligned
 * read-out. Create builds the keys and the cell sprites, Update passes at most one physical key
 * per step to PressKey, and PressKey edits the cells and hands each accepted press on to
 * CSoftKeyboard. The typed flags are the only record of the length: cells fill from index 0
 * without gaps, which GetTypedCount and Type rely on.
 */
#include "minigame/keisan_keyboard.h"

#include <algorithm>
#include <span>

#include "engine/input/input_system.h"
#include "engine/sprite/gui_render.h"
#include "engine/sprite/sprite.h"
#include "minigame/keyboard_layouts.h"
#include "sound/sound.h"

namespace {

constexpr u32 kKeySound = 18; // "paneltouth2"
constexpr u32 kWhite = 0xFFFFFFFFu;
constexpr f32 kHeight = 185.0f;
constexpr f32 kKeysTop = 49.0f; // the key area starts this far below the top, under the read-out
constexpr const char16_t* kBackground = u"data/tq/old/MiniGame/keyboard/keyboard_bg.png";
constexpr const char16_t* kReadoutTexture = u"data/tq/old/MiniGame/keyboard/keyboard_lcd.png";

constexpr u8 kZero = 0x60;
constexpr u8 kClear = 0x6E; // keypad decimal point, shown as "c"
constexpr u8 kEnter = 0x0D;
constexpr u8 kBackspace = 0x08;

constexpr SKeyPlace kExtraKeys[] = {
    {kClear, u"data/tq/old/MiniGame/keyboard/keyboard_c.png", 37.0f, 101.0f},
    {kEnter, u"data/tq/old/MiniGame/keyboard/keyboard_enter.png", 69.0f, 101.0f},
};

// Read-out glyphs are 20 x 38, side by side; the rightmost cell starts 66 in.
constexpr f32 kGlyphW = 20.0f;
constexpr f32 kGlyphH = 38.0f;
constexpr f32 kReadoutRight = 66.0f;

// The physical keys the calculator answers to, tried in this order.
constexpr u8 kPhysicalKeys[] = {0x60, 0x61, 0x62, 0x63,   0x64,   0x65,      0x66,
                                0x67, 0x68, 0x69, kEnter, kClear, kBackspace};

} // namespace

// The strip holds 1 to 9, then 0, then the signs, so 0x61 gives 0, 0x69 gives 8 and 0x60 gives 9,
// whose picture starts at x = 9 * 20 = 180.
int KeisanGlyphOf(u8 code) {
    if (code >= 0x61 && code <= 0x69)
        return code - 0x61;
    switch (code) {
    case kZero:
        return 9;
    case 0x6B: // +
        return 10;
    case 0x6D: // -
        return 11;
    case 0x6A: // x
        return 12;
    case 0x6F: // /
        return 13;
    case 0xBC: // comma
        return 14;
    case 0xBE: // period
        return 15;
    case 0x92: // keypad =
        return 16;
    default:
        return -1;
    }
}

CKeisanKeyboard::~CKeisanKeyboard() {
    for (SCell& cell : m_cells) {
        delete cell.sprite;
        cell.sprite = nullptr;
    }
}

void CKeisanKeyboard::Create() {
    CSoftKeyboard::Create(kKeyboardX, kKeyboardY, kKeyboardWidth, kHeight, kBackground);
    for (const auto& keys : {std::span<const SKeyPlace>(kDigitKeys), std::span<const SKeyPlace>(kExtraKeys)})
        for (const SKeyPlace& key : keys)
            AddKey(key.vk, kKeyboardX + key.x, kKeyboardY + kKeysTop + key.y, kDigitKeySize, kDigitKeySize,
                   true, key.texture);
    for (int k = 0; k < kCellCount; ++k) {
        SCell& cell = m_cells[size_t(k)];
        // A second Create keeps the sprites it already has instead of overwriting the pointers to
        // them.
        if (cell.sprite)
            continue;
        cell.sprite = new OrvEngine::CSprite;
        cell.sprite->Create(m_x + kReadoutRight - kGlyphW * static_cast<f32>(k), m_y + 7.0f, kGlyphW, kGlyphH,
                            kWhite, 0.0f, 0.0f, 1.0f, 1.0f);
        cell.sprite->SetTexture(kReadoutTexture);
    }
    ClearKeyStates();
}

void CKeisanKeyboard::SetMaxDigits(int digits) {
    m_maxDigits = std::clamp(digits, 1, kCellCount);
}

int CKeisanKeyboard::GetTypedCount() const {
    int count = 0;
    while (count < kCellCount && m_cells[size_t(count)].typed)
        ++count;
    return count;
}

void CKeisanKeyboard::EmptyCells() {
    // Only the flags are reset; an old code stays behind but is ignored while typed is false.
    for (SCell& cell : m_cells)
        cell.typed = false;
    if (m_options & kOptionShowZero)
        Type(kZero);
}

void CKeisanKeyboard::Type(u8 code) {
    const int count = GetTypedCount();
    if (count >= kCellCount)
        return;
    m_cells[size_t(count)].code = code;
    m_cells[size_t(count)].typed = true;
}

void CKeisanKeyboard::ClearKeyStates() {
    CSoftKeyboard::ClearKeyStates();
    EmptyCells();
}

bool CKeisanKeyboard::PressKey(u8 vk) {
    if (vk != kBackspace) {
        SoundPlaySE(kKeySound);
        FlashKey(vk);
    }
    if (vk == kClear || vk == kEnter) {
        EmptyCells();
        CSoftKeyboard::PressKey(vk);
        return true;
    }
    if (vk == kBackspace) {
        const int count = GetTypedCount();
        if (count > 0)
            m_cells[size_t(count - 1)].typed = false;
        // Taking back the only digit, or pressing with none typed, brings the 0 back; with 42
        // typed, count is 2 and the 4 simply stays.
        if ((m_options & kOptionShowZero) && count <= 1)
            Type(kZero);
        CSoftKeyboard::PressKey(vk);
        return true;
    }
    const int count = GetTypedCount();
    // The sound and the flash have already been started by now; only the cells and CSoftKeyboard
    // miss the press.
    if (count >= m_maxDigits)
        return true; // full: the press is not recorded
    // With a lone 0 in cell 0, pressing 5 frees the cell and Type fills it again, so the read-out
    // becomes 5 and not 05.
    if ((m_options & kOptionShowZero) && count == 1 && m_cells[0].code == kZero)
        m_cells[0].typed = false; // the stand-in 0 gives way to the first digit
    Type(vk);
    CSoftKeyboard::PressKey(vk);
    return true;
}

void CKeisanKeyboard::Update() {
    CSoftKeyboard::Update();
    const OrvEngine::CInputSystem* input = OrvEngine::CInputSystem::GetInstance();
    const OrvEngine::CKeyboard* keyboard = input ? input->GetKeyboard() : nullptr;
    if (!keyboard)
        return;
    // One key a step: the first that went down.
    for (u8 vk : kPhysicalKeys)
        if (keyboard->IsPressed(vk)) {
            // Returning after the first hit drops other keys pressed in the same step: of 1 and 5
            // together, only 1 is typed.
            PressKey(vk);
            return;
        }
}

bool CKeisanKeyboard::SubmitRender() {
    CSoftKeyboard::SubmitRender();
    OrvEngine::CGuiRender* render = OrvEngine::CGuiRender::GetInstance();
    if (!IsVisible() || !(m_options & kOptionDrawReadout) || !render)
        return true;
    int slot = 0;
    // Runs from the last typed cell to the first while slot counts leftward from the right edge:
    // for 42, the 2 goes to m_x + 66 and the 4 to m_x + 46.
    for (int i = kCellCount - 1; i >= 0; --i) {
        const SCell& cell = m_cells[size_t(i)];
        if (!cell.typed || !cell.sprite)
            continue;
        const int glyph = KeisanGlyphOf(cell.code);
        if (glyph >= 0) {
            cell.sprite->SetSourceRect(kGlyphW * static_cast<f32>(glyph), 0.0f, kGlyphW, kGlyphH);
            cell.sprite->SetPosition(m_x + kReadoutRight - kGlyphW * static_cast<f32>(slot), m_y + 6.0f);
            render->Submit(cell.sprite);
        }
        // Advances even for a code without a glyph, which leaves a blank place in the row.
        ++slot;
    }
    return true;
}
