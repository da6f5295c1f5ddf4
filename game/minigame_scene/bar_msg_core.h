// CMiniGameBarMsg_Core: the instruction bar's text in the top bar. In mode 0 it shows a fixed text;
// in mode 1 it follows the running mini-game's BarMessageKey, and shows nothing while the window is
// inactive. Inline icon tokens become icon sprites; a text with a line feed goes on two lines.
#pragma once

#include <string>
#include <vector>

#include "engine/dialog/dialog.h"

namespace OrvEngine {
class CRenderFont;
class CSprite;
} // namespace OrvEngine

namespace tq::MiniGame::Dialog::BarMsg {

class CMiniGameBarMsg_Core : public OrvEngine::CDialog {
public:
    enum EMode : int {
        MODE_FIXED = 0,
        MODE_FOLLOW_KEY = 1,
    };

    explicit CMiniGameBarMsg_Core(const std::u16string& text);

    bool SubmitRender() override;
    void Update() override;

    // Mode 0 shows text; mode 1 shows the text of the current BarMessageKey (text is not used).
    void SetMode(int mode, const std::u16string& text);
    void Layout(const std::u16string& text);

    int GetMode() const { return m_mode; }
    int GetCurrentKey() const { return m_currentKey; }
    OrvEngine::CRenderFont* GetOneLineText() const { return m_oneLineText; }
    OrvEngine::CRenderFont* GetTwoLineText() const { return m_twoLineText; }
    const std::vector<OrvEngine::CSprite*>& GetIcons() const { return m_icons; }

private:
    void TakeKey();
    void ClearIcons();

    int m_mode = MODE_FIXED;
    int m_currentKey = -1;
    std::u16string m_text;
    std::u16string m_oneLineString;
    std::u16string m_twoLineString;
    OrvEngine::CRenderFont* m_oneLineText = nullptr; // owned through the object list
    OrvEngine::CRenderFont* m_twoLineText = nullptr;
    std::vector<OrvEngine::CSprite*> m_icons; // also in the object list
};

} // namespace tq::MiniGame::Dialog::BarMsg
