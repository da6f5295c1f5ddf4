/*
 * Builds the test screen and turns its input into records a test can read. The constructor adds
 * pictures and texts as objects, and the button and chat box as children. A click runs the base
 * button's handling first, then raises the button's count and has the screen rewrite its status
 * text. Keys and characters that reach the screen are appended to its lists in order of arrival.
 */
#include "tests/e2e/engine_app/test_screen.h"

#include <string>

#include "engine/sprite/sprite.h"
#include "engine/text/render_font.h"

using namespace OrvEngine;

namespace engineapp {

namespace {

CRenderFont* MakeText(f32 x, f32 y, f32 w, f32 h, CFreeTypeFont* font, u32 pixelSize, u32 colour,
                      const std::u16string& text) {
    auto* object = new CRenderFont;
    object->Setup(x, y, w, h, font, pixelSize, colour, TEXT_LAYOUT_CENTRE_H);
    object->SetText(text);
    return object;
}

} // namespace

// The base class's result is dropped and true is returned whatever it was.
bool CClickButton::OnButtonClicked() {
    CGuiButton::OnButtonClicked();
    ++clicks;
    m_screen.ShowClicks(clicks);
    return true;
}

CTestScreen::CTestScreen(CFreeTypeFont* font) {
    Create(u"engine test", 0, 0, 640, 480, 0xFFFFFFFF, 0);
    SetTexture(u"data/app/background.png");

    auto* badge = new CSprite;
    badge->CreateFromTexture(40, 32, u"data/app/badge.png", 0xFFFFFFFF, 0, 0, 1, 1);
    AddObject(badge);
    AddObject(MakeText(120, 40, 400, 40, font, 32, 0xFFFFFFFF, u"Engine test"));
    // Unlike the title, this text is kept in a member, because ShowClicks changes it later.
    m_status = MakeText(120, 270, 400, 30, font, 18, 0xFFDCD6C8, u"Not clicked yet");
    AddObject(m_status);
    auto* panel = new CSprite;
    panel->CreateFromTexture(40, 330, u"data/app/panel.png", 0xFFFFFFFF, 0, 0, 1, 1);
    AddObject(panel);

    // The button stores a reference to this screen and calls ShowClicks through it, so it must not
    // be clicked before m_status is set.
    m_button = new CClickButton(*this);
    m_button->Create(240, 200, u"data/app/button.png", u"Click me", font, 20, 0xFFE1F2DF, 8, 6, 8, 6);
    AddChild(m_button);

    m_chatBox = new CChatBox;
    m_chatBox->Create(60, 350, 520, 100, CHAT_EFFECT_SCALE_IN | CHAT_EFFECT_FADE_IN, font, 22, 0xFF5A3B5B,
                      TEXT_LAYOUT_WRAP_LINES);
    m_chatBox->SetInterval(0.34f); // three steps a character
    m_chatBox->SetText(kChatText);
    AddChild(m_chatBox);
}

bool CTestScreen::OnChildClicked(u32 childId) {
    clickedChildren.push_back(childId);
    return false;
}

bool CTestScreen::OnKeyDown(u32 p1, u32) {
    keys.push_back(p1);
    return true;
}

bool CTestScreen::OnChar(u32 p1, u32) {
    // One UTF-16 unit is kept per call; a p1 above 0xFFFF would lose its upper bits.
    typed.push_back(static_cast<char16_t>(p1));
    return true;
}

void CTestScreen::ShowClicks(int clicks) {
    std::u16string text = u"Clicked ";
    // std::to_string gives plain ASCII, so each char widens to the same character. 1 becomes
    // "Clicked 1 time" and 2 "Clicked 2 times".
    for (char digit : std::to_string(clicks))
        text.push_back(static_cast<char16_t>(digit));
    m_status->SetText(text + (clicks == 1 ? u" time" : u" times"));
}

} // namespace engineapp
