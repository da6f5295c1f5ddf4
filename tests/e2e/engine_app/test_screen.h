// The engine test application's one screen: a textured background, a picture, a title and a status
// text in FreeType, a push button and a typewriter chat box. It records the clicks and keys it is told of.
#pragma once

#include <string>
#include <vector>

#include "engine/dialog/chat_box.h"
#include "engine/dialog/dialog.h"
#include "engine/dialog/gui_button.h"

namespace OrvEngine {
class CFreeTypeFont;
class CRenderFont;
} // namespace OrvEngine

namespace engineapp {

class CTestScreen;

// The screen's button: reports to the screen first, then counts the click in the status text.
class CClickButton : public OrvEngine::CGuiButton {
public:
    explicit CClickButton(CTestScreen& screen) : m_screen(screen) {}
    bool OnButtonClicked() override;

    int clicks = 0;

private:
    CTestScreen& m_screen;
};

class CTestScreen : public OrvEngine::CDialog {
public:
    static constexpr const char16_t* kChatText = u"Hello! The engine draws, types and listens.";

    explicit CTestScreen(OrvEngine::CFreeTypeFont* font);

    bool OnChildClicked(u32 childId) override;
    bool OnKeyDown(u32 p1, u32 p2) override;
    bool OnChar(u32 p1, u32 p2) override;

    void ShowClicks(int clicks);

    CClickButton* GetButton() const { return m_button; }
    OrvEngine::CChatBox* GetChatBox() const { return m_chatBox; }

    std::vector<u32> clickedChildren;
    std::vector<u32> keys;
    std::u16string typed;

private:
    OrvEngine::CRenderFont* m_status = nullptr; // owned through the objects list
    CClickButton* m_button = nullptr;           // children, owned through the tree
    OrvEngine::CChatBox* m_chatBox = nullptr;
};

} // namespace engineapp
