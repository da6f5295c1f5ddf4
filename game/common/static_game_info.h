// CStaticGameInfo: the panel with a game's name, description and icon box.
#pragma once

#include <string>

#include "engine/dialog/dialog.h"

namespace OrvEngine {
class CRenderFont;
}

namespace tq {

class CIconGame;

class CStaticGameInfo : public OrvEngine::CDialog {
public:
    CStaticGameInfo();

    // Keeps the game's name and description (texts 540 + id and 578 + id; empty for an id outside
    // 0 to 35). The text objects keep showing what they showed: the title's artwork carries them.
    virtual void SetGame(int gameId);
    // Empties both strings and both text objects, and hides the icon box.
    virtual void Clear();

    OrvEngine::CRenderFont* GetNameText() const { return m_nameText; }
    OrvEngine::CRenderFont* GetDescriptionText() const { return m_descriptionText; }
    CIconGame* GetIconBox() const { return m_iconBox; }
    const std::u16string& GetGameName() const { return m_name; }
    const std::u16string& GetDescription() const { return m_description; }

private:
    OrvEngine::CRenderFont* m_nameText = nullptr;        // owned through the object list
    OrvEngine::CRenderFont* m_descriptionText = nullptr; // owned through the object list
    CIconGame* m_iconBox = nullptr;                      // a child
    std::u16string m_name;
    std::u16string m_description;
};

} // namespace tq
