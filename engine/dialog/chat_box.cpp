/*
 * Types text out through three text objects made by Create. SetText restarts the typing, Update
 * advances m_revealed and m_shown, and SubmitRender hands m_shown and the next character to their
 * objects before the base class submits them. In effect mode Update first lays out the whole text
 * in the hidden layout object, reads off where the next character belongs and animates it there
 * until RevealOne moves it into the shown text.
 */
#include "engine/dialog/chat_box.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/text/render_font.h"

namespace OrvEngine {

void CChatBox::Create(f32 x, f32 y, f32 w, f32 h, u32 effects, CFreeTypeFont* font, u32 pixelSize, u32 colour,
                      u32 layoutFlags) {
    CDialog::Create(u"chatbox", x, y, w, h, 0xFFFFFFFFu, DIALOG_CREATE_NO_OWN_BACKGROUND);
    m_effects = effects;
    // RebuildDrawList keeps this order, so the next character is submitted after the shown text.
    for (CRenderFont** object : {&m_shownObject, &m_layoutObject, &m_nextObject}) {
        CRenderFont* text = new CRenderFont;
        text->Create(x, y, w, h, 0xFFFFFFFFu, 0.0f, 0.0f, 1.0f, 1.0f);
        text->SetFont(font);
        text->SetColor(colour);
        text->SetPixelSize(pixelSize);
        text->SetLayoutFlags(layoutFlags);
        AddObject(text);
        *object = text;
    }
}

void CChatBox::SetText(const std::u16string& text) {
    m_text = text;
    m_shown.clear();
    m_next[0] = 0;
    m_revealed = 0;
    m_timer = 0.0f;
    if (m_layoutObject)
        m_layoutObject->SetText(std::u16string());
    ResetNextEffects();
}

void CChatBox::Clear() {
    m_text.clear();
    m_shown.clear();
    m_next[0] = 0;
    m_revealed = 0;
    m_timer = 0.0f;
}

// Puts each enabled effect back at its start, so a new character does not appear with the full
// size or opacity its predecessor ended with.
void CChatBox::ResetNextEffects() {
    if (!m_nextObject)
        return;
    if (m_effects & CHAT_EFFECT_SCALE_IN)
        m_nextObject->SetScale(0.0f, 0.0f, 1.0f);
    if (m_effects & CHAT_EFFECT_FADE_IN)
        m_nextObject->SetAlpha(0);
}

void CChatBox::RevealOne() {
    // The plain-mode timer keeps firing after the last character; the minimum holds the count at
    // the text's length.
    m_revealed = std::min<u32>(m_revealed + 1, static_cast<u32>(m_text.size()));
    m_shown = m_text.substr(0, m_revealed);
}

bool CChatBox::SubmitRender() {
    // This object holds the entire text and serves only for measuring, so it must not show.
    if (m_layoutObject)
        m_layoutObject->SetVisible(false);
    if (m_shownObject)
        m_shownObject->SetText(m_shown, nullptr);
    if (m_nextObject)
        m_nextObject->SetText(std::u16string(m_next[0] ? m_next : u""), nullptr);
    return CDialog::SubmitRender();
}

void CChatBox::Update() {
    // An empty box also skips its timer and the base update of its children.
    if (m_text.empty())
        return;
    if (m_effects == 0) {
        // With an interval of 0.1 and frames of 0.04 s, the fourth Update sees 0.12 and reveals
        // one character; the extra 0.02 is dropped.
        if (m_timer > m_interval) {
            RevealOne();
            m_timer = 0.0f;
        }
    } else if (m_layoutObject && m_shownObject && m_nextObject) {
        m_layoutObject->SetText(m_text);
        CList<CFontChar>& chars = m_layoutObject->GetChars();
        if (m_revealed < static_cast<u32>(chars.GetCount())) {
            const CFontChar* c = chars.GetAt(static_cast<i32>(m_revealed));
            f32 tx = 0.0f, ty = 0.0f;
            // With tx 100, c->x 40 and left 2 the object goes to 138, and its own layout adds the
            // 2 back, so the bitmap lands at 140.
            m_shownObject->GetPosition(&tx, &ty);
            // The single character's own layout puts its bitmap at (left, pixelSize - top).
            m_nextObject->SetPosition(
                tx + static_cast<f32>(c->x - c->metrics.left),
                ty + static_cast<f32>(c->y + c->metrics.top - static_cast<i32>(c->pixelSize)));
            m_next[0] = c->code;
        } else {
            m_next[0] = 0;
        }
        if (m_next[0] != 0) {
            int active = 0;
            int complete = 0;
            if (m_effects & CHAT_EFFECT_SCALE_IN) {
                ++active;
                vec3* scale = m_nextObject->GetScalePtr();
                scale->x += m_interval;
                scale->y += m_interval;
                if (scale->x >= 1.0f) {
                    scale->x = 1.0f;
                    scale->y = 1.0f;
                    ++complete;
                }
            }
            if (m_effects & CHAT_EFFECT_FADE_IN) {
                ++active;
                // The step is cut to a whole number: an interval of 0.1 adds 25, so the eleventh
                // update reaches 275, stored as 255.
                const u32 alpha = m_nextObject->GetAlpha() + static_cast<u32>(m_interval * 255.0f);
                m_nextObject->SetAlpha(std::min<u32>(alpha, 255));
                if (alpha >= 255)
                    ++complete;
            }
            // An effect that ends early stays clamped and counts as complete again each time until
            // the other catches up. With neither bit set, 0 >= 0 reveals one character per Update.
            if (complete >= active) {
                RevealOne();
                ResetNextEffects();
            }
        }
    }
    if (const CTime* time = CTime::GetInstance())
        m_timer += time->m_frameDelta;
    CDialog::Update();
}

} // namespace OrvEngine
