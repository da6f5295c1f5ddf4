// CSoftKeyboard: an on-screen keyboard at the lower right of the screen for the mini-games that take
// numbers or operators. Clicks on its keys and presses of the matching physical keys set one pressed
// flag per watched virtual-key code, which the game reads and clears.
#pragma once

#include <string>
#include <vector>

#include "engine/core/types.h"
#include "engine/dialog/dialog.h"
#include "engine/dialog/gui_button.h"

// The keyboards' own frame time in milliseconds, read from timeGetTime by every keyboard update.
u32 KeyboardFrameDeltaMs();
void UpdateKeyboardFrameTime();

class CSoftKeyboard : public OrvEngine::CDialog {
public:
    static constexpr u8 kPressed = 0x80;

    // One key: a five-state strip button that flashes pressed for a moment when it is used.
    class Key : public OrvEngine::CGuiButton {
    public:
        static constexpr f32 kFlashLength = 0.15f;

        explicit Key(u8 vk) : m_vk(vk) {}

        void Update() override;
        // Consumed: the click never reaches the keyboard behind the key.
        bool OnLButtonDown(u32 p1, u32 p2) override;

        void Flash();
        u8 GetVk() const { return m_vk; }
        f32 GetFlashTimer() const { return m_flashTimer; }

    private:
        u8 m_vk;
        f32 m_flashTimer = 0.0f;
        f32 m_flashLength = kFlashLength;
    };

    struct SWatchedKey {
        u8 vk;
        u8 state; // kPressed: pressed since the last clear
    };

    void Update() override;

    // An empty background key makes a plain white box.
    virtual void Create(f32 x, f32 y, f32 w, f32 h, const std::u16string& background);
    virtual void AddKey(u8 vk, f32 x, f32 y, f32 w, f32 h, bool enabled, const std::u16string& texture);
    virtual void ClearKeyStates();
    // Sets the flag of every watched entry with this code; the variants add sound, flash and input.
    virtual bool PressKey(u8 vk);

    // True when the code was pressed since the last clear.
    bool IsKeyPressed(u8 vk) const;
    const std::vector<SWatchedKey>& GetWatchedKeys() const { return m_watchedKeys; }
    const std::vector<Key*>& GetKeys() const { return m_keys; }

protected:
    // Flashes the first key with this code, if there is one.
    void FlashKey(u8 vk);

private:
    std::vector<Key*> m_keys; // the dialog's children, deleted by it
    std::vector<SWatchedKey> m_watchedKeys;
};
