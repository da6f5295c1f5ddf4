/*
 * Creates the cover and its text once and then asks the window's state anew in every update and
 * every draw. No state is kept between calls, so the screen comes and goes without anyone
 * switching it.
 */
#include "game/minigame_scene/pause.h"

#include "engine/text/render_font.h"
#include "game/common/create_render_font.h"
#include "game/core/window_active_history.h"
#include "game/minigame_scene/background.h"
#include "game/minigame_scene/drawable_factory.h"
#include "game/minigame_scene/scene_text.h"

namespace tq::MiniGame::Dialog::Pause {

namespace {

constexpr int kPauseText = 145;

bool WindowActive() {
    return WindowActiveHistory[0];
}

} // namespace

CMiniGamePause::CMiniGamePause() {
    Create(u"CMiniGamePause", 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFFu,
           OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
    // Lets the mouse through until the first update has looked at the window.
    SetFlags(OrvEngine::DIALOG_FLAG_MOUSE_TRANSPARENT, true);

    AddObject(CreateColorRect(kPlainBackgroundColour, 0.0f, 0.0f, 640.0f, 480.0f));
    OrvEngine::CRenderFont* text = CreateRenderFont(
        {64.0f, 229.0f, 512.0f, 64.0f, GetRegularFont(), 40, 0xFF5A3B5Bu, OrvEngine::TEXT_LAYOUT_CENTRE_H});
    text->SetLineSpacing(3);
    text->SetText(GetSceneText(kPauseText), nullptr);
    AddObject(text);
}

void CMiniGamePause::Update() {
    const bool active = WindowActive();
    // Set on every update and before the test below, so that the mouse is released again as soon
    // as the window is active.
    SetFlags(OrvEngine::DIALOG_FLAG_MOUSE_TRANSPARENT, active);
    if (!active)
        OrvEngine::CDialog::Update();
}

bool CMiniGamePause::SubmitRender() {
    // Asks the window itself instead of relying on the last update, so a draw between two updates
    // is right as well.
    if (WindowActive())
        return true;
    return OrvEngine::CDialog::SubmitRender();
}

} // namespace tq::MiniGame::Dialog::Pause
