/*
 * Creates and removes the bar sprites as the screen shows or hides them. The pointers in
 * SGameDialogData serve as the record of what is on screen: non-null means shown, and removal sets
 * them back to null. The current game's id chooses the pictures at the moment of showing, so a
 * later change of game has no effect until the bars are hidden and shown again.
 */
#include "game/minigame_scene/bars.h"

#include "engine/dialog/dialog.h"
#include "engine/sprite/sprite.h"
#include "game/minigame_scene/drawable_factory.h"
#include "game/minigame_scene/game_category.h"
#include "game/minigame_scene/game_dialog_data.h"
#include "game/minigame_scene/layers.h"
#include "game/minigame_scene/picture_paths.h"

namespace tq::MiniGame {

using Dialog::SGameDialogData;

namespace {

constexpr f32 kBottomBarY = 441.0f; // the 39-pixel bar ends at the screen's bottom edge
constexpr f32 kBarIconX = 14.0f;
constexpr f32 kBarIconY = 15.0f;

// An index outside the slots, for instance a negative one, gives kEmptyGameId instead of reading
// past the array.
i32 CurrentGameId(const SGameDialogData& data) {
    if (data.currentGame < 0 || data.currentGame >= SGameDialogData::kGameSlots)
        return Dialog::kEmptyGameId;
    return data.param.gameIds[data.currentGame];
}

void AddToLayer(OrvEngine::CDialog* host, i32 index, OrvEngine::CSprite* sprite) {
    if (OrvEngine::CDialog* layer = GetMiniGameLayer(host, index))
        layer->AddObject(sprite);
}

// Takes the pointer by reference so that the caller's field becomes null, which lets a later show
// create the sprite anew. The sprite leaves the layer before it is deleted, and is deleted even if
// the layer does not exist.
void RemoveFromLayer(OrvEngine::CDialog* host, i32 index, OrvEngine::CSprite*& sprite) {
    if (OrvEngine::CDialog* layer = GetMiniGameLayer(host, index))
        layer->RemoveObject(sprite);
    delete sprite;
    sprite = nullptr;
}

} // namespace

void ShowMiniGameBars(SGameDialogData& data, OrvEngine::CDialog* host, bool show) {
    if (show) {
        if (data.topBar || data.bottomBar)
            return;
        // The category serves as the colour number; an id without a row passes kNoCategory on to
        // the path functions.
        const i32 colour = GetMiniGameCategory(CurrentGameId(data));
        data.topBar = CreateSprite(0.0f, 0.0f, GetBarTopImagePath(colour), 0.0f, 0.0f, 1.0f, 1.0f);
        AddToLayer(host, Dialog::MINIGAME_LAYER_BAR, data.topBar);
        data.bottomBar =
            CreateSprite(0.0f, kBottomBarY, GetBarBottomImagePath(colour), 0.0f, 0.0f, 1.0f, 1.0f);
        AddToLayer(host, Dialog::MINIGAME_LAYER_BAR, data.bottomBar);
        return;
    }
    if (!data.topBar || !data.bottomBar)
        return;
    RemoveFromLayer(host, Dialog::MINIGAME_LAYER_BAR, data.bottomBar);
    RemoveFromLayer(host, Dialog::MINIGAME_LAYER_BAR, data.topBar);
}

void ShowMiniGameBarIcon(SGameDialogData& data, OrvEngine::CDialog* host, bool show) {
    if (show) {
        // Creating a second icon would overwrite the only pointer kept for removing the first.
        if (data.barIcon)
            return;
        data.barIcon = CreateSprite(kBarIconX, kBarIconY, GetMiniGameIconPath(CurrentGameId(data)), 0.0f,
                                    0.0f, 1.0f, 1.0f);
        AddToLayer(host, Dialog::MINIGAME_LAYER_BAR_ICON, data.barIcon);
        return;
    }
    if (data.barIcon)
        RemoveFromLayer(host, Dialog::MINIGAME_LAYER_BAR_ICON, data.barIcon);
}

} // namespace tq::MiniGame
