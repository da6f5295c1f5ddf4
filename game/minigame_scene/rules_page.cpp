/*
 * Shows one game's rules as a self-contained dialog that ends itself. The constructor assembles
 * background, bars, icon, name, help page and assistant; Update then polls the assistant until it
 * reports that it has finished.
 */
#include "game/minigame_scene/rules_page.h"

#include "engine/dialog/dialog.h"
#include "engine/sprite/sprite.h"
#include "game/minigame_scene/assistant.h"
#include "game/minigame_scene/background.h"
#include "game/minigame_scene/bar_msg.h"
#include "game/minigame_scene/drawable_factory.h"
#include "game/minigame_scene/game_category.h"
#include "game/minigame_scene/help_page.h"
#include "game/minigame_scene/picture_paths.h"
#include "game/minigame_scene/scene_labels.h"

namespace tq::MiniGame::Dialog {

namespace {

constexpr f32 kBottomBarY = 441.0f;
constexpr f32 kIconX = 14.0f;
constexpr f32 kIconY = 15.0f;

class CTutorial : public OrvEngine::CDialog {
public:
    explicit CTutorial(i32 gameId) : m_gameId(gameId) {
        // The pointer is kept because Update reads the assistant's context; the object itself is
        // handed over as a child below.
        m_assistant = new Assistant::CMiniGameAssistant(Assistant::kAssistantButtonOnly, {}, true, 0);
        Create(u"CTutorial", 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFFu,
               OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);

        // Holds the game's category, which selects the matching pair of bar pictures.
        const i32 colour = GetMiniGameCategory(m_gameId);
        AddObject(CreateColorRect(kPlainBackgroundColour, 0.0f, 0.0f, 640.0f, 480.0f));
        AddObject(CreateSprite(0.0f, 0.0f, GetBarTopImagePath(colour), 0.0f, 0.0f, 1.0f, 1.0f));
        AddObject(CreateSprite(0.0f, kBottomBarY, GetBarBottomImagePath(colour), 0.0f, 0.0f, 1.0f, 1.0f));
        AddObject(CreateSprite(kIconX, kIconY, GetMiniGameIconPath(m_gameId), 0.0f, 0.0f, 1.0f, 1.0f));

        AddChild(new BarMsg::CMiniGameBarMsg(GetSceneGameName(m_gameId)));
        AddChild(new HelpPage::CHelpPage(m_gameId));
        AddChild(m_assistant);
    }

    void Update() override {
        CDialog::Update();
        if (!m_assistant || !m_assistant->GetContext()->finished)
            return;
        // Detaching comes before Close, while the parent link can still be read. A page that was
        // never added as a child has no parent and is just closed.
        if (CDialog* parent = GetParent())
            parent->RemoveChild(this);
        Close();
    }

private:
    i32 m_gameId;
    Assistant::CMiniGameAssistant* m_assistant = nullptr; // a child
};

} // namespace

// Callers get the base type because the class is local to this source; the page has no parent
// until they add it.
OrvEngine::CDialog* CreateTutorial(i32 gameId) {
    return new CTutorial(gameId);
}

} // namespace tq::MiniGame::Dialog
