// CChatBox: a text box without a background that types its text out one character at a time, either
// on a timer or by bringing each next character in at its final place with scale and fade effects.
#pragma once

#include <string>

#include "engine/core/types.h"
#include "engine/dialog/dialog.h"

namespace OrvEngine {

class CFreeTypeFont;
class CRenderFont;

// Any non-zero value selects the effect mode, even without these bits.
enum EChatEffect : u32 {
    CHAT_EFFECT_SCALE_IN = 0x2, // the next character grows from nothing
    CHAT_EFFECT_FADE_IN = 0x4,  // the next character fades in
};

class CChatBox : public CDialog {
public:
    CChatBox() = default;
    ~CChatBox() override = default;

    // Lays the shown text and the next character out again for every draw pass.
    bool SubmitRender() override;
    // Plain mode: one character once the accumulated frame time passes the interval. Effect mode:
    // the effects advance by one step each, and the character joins the text when all are complete.
    void Update() override;

    using CDialog::Create;

    // Both texts emptied; the next character's effects keep their values.
    virtual void Clear();
    virtual void Create(f32 x, f32 y, f32 w, f32 h, u32 effects, CFreeTypeFont* font, u32 pixelSize,
                        u32 colour, u32 layoutFlags);
    virtual bool IsFinished() { return m_revealed >= m_text.size(); }
    // Starts typing the text from its first character.
    virtual void SetText(const std::u16string& text);
    // Plain mode: seconds per character. Effect mode: scale added per step (alpha: 255 times that).
    virtual void SetInterval(f32 interval) { m_interval = interval; }

    const std::u16string& GetText() const { return m_text; }
    char16_t GetNextChar() const { return m_next[0]; }
    u32 GetEffects() const { return m_effects; }
    CRenderFont* GetShownObject() const { return m_shownObject; }
    CRenderFont* GetNextObject() const { return m_nextObject; }

    // A user completes the text at once by writing both.
    u32 m_revealed = 0;
    std::u16string m_shown;

private:
    void RevealOne();
    void ResetNextEffects();

    u32 m_effects = 0;
    f32 m_interval = 0.1f;
    f32 m_timer = 0.0f;
    CRenderFont* m_shownObject = nullptr;  // owned through the objects list, like the two below
    CRenderFont* m_layoutObject = nullptr; // lays the whole text out to find each character's place
    CRenderFont* m_nextObject = nullptr;   // drawn over the shown text
    std::u16string m_text;
    char16_t m_next[2] = {0, 0}; // with its terminator, a one-character string
};

} // namespace OrvEngine
