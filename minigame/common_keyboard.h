// CCommonKeyboard: the small keypad in one of five layouts: variant 0 the four operators, variant 1
// the "small" and "big" keys, variants 2 to 4 the ten digits.
#pragma once

#include "minigame/soft_keyboard.h"

class CCommonKeyboard : public CSoftKeyboard {
public:
    static constexpr int kVariantCount = 5;

    using CSoftKeyboard::Create;

    void Update() override;
    // Plays the key sound and flashes the key before setting its flag.
    bool PressKey(u8 vk) override;

    // A variant outside 0 to 4 makes nothing.
    virtual void Create(int variant);

    int GetVariant() const { return m_variant; }

private:
    int m_variant = 0;
};
