/*
 * Builds the keypad from static layout tables and feeds it from the physical keyboard. The variant
 * picks both a layout for Create and a list of key codes for Update, so the two lookups must cover
 * the same variants. Physical presses go through PressKey, which adds sound and flash to what the
 * base class does with a key.
 */
#include "minigame/common_keyboard.h"

#include <span>

#include "engine/input/input_system.h"
#include "minigame/keyboard_layouts.h"
#include "sound/sound.h"

namespace {

constexpr u32 kKeySound = 18;   // "paneltouth2"
constexpr f32 kKeysTop = 50.0f; // the key area starts this far below the top

constexpr SKeyPlace kOperatorKeys[] = {
    {0x6B, u"data/tq/old/MiniGame/keyboard/keyboard_add.png", 6.0f, 6.0f},
    {0x6D, u"data/tq/old/MiniGame/keyboard/keyboard_reduce.png", 54.0f, 6.0f},
    {0x6A, u"data/tq/old/MiniGame/keyboard/keyboard_mul.png", 6.0f, 54.0f},
    {0x6F, u"data/tq/old/MiniGame/keyboard/keyboard_divi.png", 54.0f, 54.0f},
};
constexpr SKeyPlace kCompareKeys[] = {
    {0xBC, u"data/tq/old/MiniGame/keyboard/keyboard_small.png", 6.0f, 6.0f},
    {0xBE, u"data/tq/old/MiniGame/keyboard/keyboard_big.png", 54.0f, 6.0f},
};

struct SLayout {
    f32 height;
    const char16_t* background;
    std::span<const SKeyPlace> keys;
    f32 keySize;
};

// The height follows from the keys: 50 for the top, 54 to the second row, 45 for the key and 6
// below make 155.
const SLayout kOperators{155.0f, u"data/tq/old/MiniGame/keyboard/keyboard_bg_2.png", kOperatorKeys, 45.0f};
const SLayout kCompare{108.0f, u"data/tq/old/MiniGame/keyboard/keyboard_bg_3.png", kCompareKeys, 45.0f};
const SLayout kDigits{185.0f, u"data/tq/old/MiniGame/keyboard/keyboard_bg_1.png", kDigitKeys, kDigitKeySize};

const SLayout* LayoutOf(int variant) {
    switch (variant) {
    case 0:
        return &kOperators;
    case 1:
        return &kCompare;
    case 2:
    case 3:
    case 4:
        return &kDigits;
    default:
        return nullptr;
    }
}

// The physical keys each variant answers to, tried in this order.
constexpr u8 kOperatorCodes[] = {0x6B, 0x6D, 0x6A, 0x6F};
constexpr u8 kCompareCodes[] = {0xBC, 0xBE};
constexpr u8 kDigitCodes[] = {0x60, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69};

// The order matters only when several keys go down in one step: with 0x60 and 0x65 together, only
// 0x60 is entered.
std::span<const u8> PhysicalKeysOf(int variant) {
    switch (variant) {
    case 0:
        return kOperatorCodes;
    case 1:
        return kCompareCodes;
    case 2:
    case 3:
    case 4:
        return kDigitCodes;
    default:
        return {};
    }
}

} // namespace

void CCommonKeyboard::Create(int variant) {
    m_variant = variant;
    const SLayout* layout = LayoutOf(variant);
    // m_variant is already set, but PhysicalKeysOf gives an empty list for such a variant, so
    // Update presses nothing either.
    if (!layout)
        return;
    CSoftKeyboard::Create(kKeyboardX, kKeyboardY, kKeyboardWidth, layout->height, layout->background);
    // Key places count from the key area, so the key at 54, 6 goes to kKeyboardX + 54, kKeyboardY
    // + 56.
    for (const SKeyPlace& key : layout->keys)
        AddKey(key.vk, kKeyboardX + key.x, kKeyboardY + kKeysTop + key.y, layout->keySize, layout->keySize,
               true, key.texture);
}

void CCommonKeyboard::Update() {
    CSoftKeyboard::Update();
    const OrvEngine::CInputSystem* input = OrvEngine::CInputSystem::GetInstance();
    const OrvEngine::CKeyboard* keyboard = input ? input->GetKeyboard() : nullptr;
    if (!keyboard)
        return;
    // One key a step: the first of the variant's keys that went down.
    for (u8 vk : PhysicalKeysOf(m_variant))
        if (keyboard->IsPressed(vk)) {
            PressKey(vk);
            return;
        }
}

bool CCommonKeyboard::PressKey(u8 vk) {
    SoundPlaySE(kKeySound);
    FlashKey(vk);
    // Whatever the base class answers, the caller is told true.
    CSoftKeyboard::PressKey(vk);
    return true;
}
