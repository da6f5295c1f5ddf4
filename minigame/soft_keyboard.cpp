/*
 * Keeps a pressed flag for each watched key code and times the short flash of the on-screen keys.
 * A click goes from a Key to its parent's PressKey, which sets the flags; they stay set until
 * ClearKeyStates, so a reader that wants new presses must clear them. The flash runs on a clock
 * shared by all keyboards and refreshed at the end of a keyboard's update.
 */
#include "minigame/soft_keyboard.h"

#include "platform/win32/win32.h"

namespace {

constexpr u32 kWhite = 0xFFFFFFFFu;

// Keypad + - x /, 1-3, comma, 4-6, period, 7-9, =, 0, decimal point, then Enter and Backspace.
constexpr u8 kWatchedCodes[] = {0x6B, 0x6D, 0x6A, 0x6F, 0x61, 0x62, 0x63, 0xBC, 0x64, 0x65,
                                0x66, 0xBE, 0x67, 0x68, 0x69, 0x92, 0x60, 0x6E, 0x0D, 0x08};

u32 g_lastMs = 0;
u32 g_deltaMs = 0;
bool g_timeRead = false;

} // namespace

u32 KeyboardFrameDeltaMs() {
    return g_deltaMs;
}

void UpdateKeyboardFrameTime() {
    // The first call has no earlier reading, so its delta is 0 instead of the whole counter value.
    const u32 now = timeGetTime();
    // Unsigned, so a wrap of the millisecond counter still gives the small difference.
    g_deltaMs = g_timeRead ? now - g_lastMs : 0;
    g_lastMs = now;
    g_timeRead = true;
}

void CSoftKeyboard::Key::Update() {
    CGuiButton::Update();
    if (!m_showPressed)
        return;
    m_flashTimer += static_cast<f32>(static_cast<double>(KeyboardFrameDeltaMs()) / 1000.0);
    // At 16 ms per update the flash ends on the tenth one, when 0.16 s passes the 0.15 s length.
    if (!(m_flashLength > m_flashTimer)) {
        m_showPressed = 0;
        m_flashTimer = 0.0f;
    }
}

bool CSoftKeyboard::Key::OnLButtonDown(u32, u32) {
    if (m_enabled)
        if (auto* keyboard = dynamic_cast<CSoftKeyboard*>(GetParent()))
            keyboard->PressKey(m_vk);
    return true;
}

void CSoftKeyboard::Key::Flash() {
    m_showPressed = 1;
    m_flashTimer = 0.0f;
}

void CSoftKeyboard::Update() {
    CDialog::Update();
    UpdateKeyboardFrameTime();
}

void CSoftKeyboard::Create(f32 x, f32 y, f32 w, f32 h, const std::u16string& background) {
    CDialog::Create(u"SoftKeyboard", x, y, w, h, kWhite, 0);
    if (!background.empty())
        SetTexture(background);
    for (u8 vk : kWatchedCodes)
        m_watchedKeys.push_back({vk, 0});
}

void CSoftKeyboard::AddKey(u8 vk, f32 x, f32 y, f32 w, f32 h, bool enabled, const std::u16string& texture) {
    auto* key = new Key(vk);
    key->CreateFromStrip(x, y, w, h, texture);
    AddChild(key);
    key->SetVisible(true);
    m_keys.push_back(key);
    // OnLButtonDown then skips PressKey, but the code is still watched through the entry added
    // below.
    if (!enabled)
        key->m_enabled = 0;
    m_watchedKeys.push_back({vk, 0});
}

void CSoftKeyboard::ClearKeyStates() {
    for (SWatchedKey& watched : m_watchedKeys)
        watched.state = 0;
}

bool CSoftKeyboard::PressKey(u8 vk) {
    // There is no stop at the first match: AddKey may append a code that Create has already
    // listed, and then both entries are flagged.
    for (SWatchedKey& watched : m_watchedKeys)
        if (watched.vk == vk)
            watched.state |= kPressed;
    return false;
}

bool CSoftKeyboard::IsKeyPressed(u8 vk) const {
    for (const SWatchedKey& watched : m_watchedKeys)
        if (watched.vk == vk && (watched.state & kPressed))
            return true;
    return false;
}

void CSoftKeyboard::FlashKey(u8 vk) {
    for (Key* key : m_keys)
        if (key->GetVk() == vk) {
            key->Flash();
            return;
        }
}
