// CKeisanKeyboard: the calculator keypad. Ten digits, a clear key and Enter, and a read-out that
// shows the digits typed so far, the last one rightmost.
#pragma once

#include <array>

#include "minigame/soft_keyboard.h"

namespace OrvEngine {
class CSprite;
}

class CKeisanKeyboard : public CSoftKeyboard {
public:
    static constexpr int kCellCount = 5;
    static constexpr u32 kOptionDrawReadout = 0x100;
    static constexpr u32 kOptionShowZero = 0x200; // a 0 stands in the read-out while nothing is typed

    struct SCell {
        u8 code = 0;
        OrvEngine::CSprite* sprite = nullptr;
        bool typed = false;
    };

    using CSoftKeyboard::Create;

    // The read-out sprites go before the keys.
    ~CKeisanKeyboard() override;

    bool SubmitRender() override;
    void Update() override;
    void ClearKeyStates() override;
    // Digits are typed while there is room; the clear key and Enter empty the read-out, Backspace
    // takes the last digit back.
    bool PressKey(u8 vk) override;

    virtual void Create();

    // Kept to 1 to 5, the cells the read-out has.
    void SetMaxDigits(int digits);
    int GetMaxDigits() const { return m_maxDigits; }
    void SetOptions(u32 options) { m_options = options; }
    u32 GetOptions() const { return m_options; }
    const std::array<SCell, kCellCount>& GetCells() const { return m_cells; }
    int GetTypedCount() const;

private:
    void EmptyCells();
    void Type(u8 code);

    std::array<SCell, kCellCount> m_cells{};
    int m_maxDigits = 2;
    u32 m_options = kOptionDrawReadout | kOptionShowZero;
};

// The read-out glyph of a typed code, or -1 for a code that has none.
int KeisanGlyphOf(u8 code);
