/*
 * Creates the dialog's background sprite and switches its look. The sprite and the current mode
 * live in SGameDialogData, which is how repeated calls are recognised and ignored. Creation comes
 * first: a mode set before it is dropped, not remembered.
 */
#include "game/minigame_scene/background.h"

#include "engine/dialog/dialog.h"
#include "engine/sprite/sprite.h"
#include "game/minigame_scene/drawable_factory.h"
#include "game/minigame_scene/game_dialog_data.h"
#include "game/minigame_scene/layers.h"

namespace tq::MiniGame {

using Dialog::SGameDialogData;

void CreateMiniGameBackground(SGameDialogData& data, OrvEngine::CDialog* host) {
    if (data.background)
        return;
    data.background = CreateSprite(0.0f, 0.0f, kMiniGameBackgroundKey, 0.0f, 0.0f, 1.0f, 1.0f);
    if (OrvEngine::CDialog* layer = GetMiniGameLayer(host, Dialog::MINIGAME_LAYER_BG))
        layer->AddObject(data.background);
    data.backgroundMode = Dialog::BACKGROUND_PICTURE;
}

void SetMiniGameBackgroundMode(SGameDialogData& data, i32 mode) {
    if (!data.background || data.backgroundMode == mode)
        return;
    // Recorded before the switch, so an unknown mode also becomes the current one while the sprite
    // keeps its look; a later change to the picture then reloads it.
    data.backgroundMode = mode;
    switch (mode) {
    case Dialog::BACKGROUND_PICTURE:
        // From a mode that kept the texture, its reference must go before the new one is taken.
        data.background->ReleaseTexture();
        data.background->SetTexture(kMiniGameBackgroundKey);
        // White takes back the plain mode's colour, which would otherwise tint the picture.
        data.background->SetColor(0xFFFFFFFFu);
        break;
    case Dialog::BACKGROUND_PLAIN:
        data.background->ReleaseTexture();
        data.background->SetColor(kPlainBackgroundColour);
        break;
    default:
        break;
    }
}

} // namespace tq::MiniGame
