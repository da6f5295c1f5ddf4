/*
 * Connects the order-memory game to the mini-game interface: Init builds the state and its sprite
 * layers, Update and Draw run one frame, and Cleanup takes the layers down again.
 */
#include "minigame/order_memory/mini_game_mekakushi.h"

#include "minigame/order_memory/mekakushi_game.h"
#include "minigame/order_memory/mekakushi_records.h"
#include "minigame/sprite_layer.h"
#include "sound/sound.h"

namespace {

constexpr int kPlayfieldOffsetY = 20;
constexpr int kSheet = 25;

} // namespace

void CMiniGame_Mekakushi::Destroy() {
    DestroyMiniGameInstance();
}

int CMiniGame_Mekakushi::Init() {
    PlayfieldOffsetY = kPlayfieldOffsetY;
    InitMekakushiState();
    // Pieces join the active list before the covers, so at equal priority the covers are drawn on
    // top.
    for (SMekakushiPiece& piece : MekakushiState.pieces)
        piece.layer = CreateSpriteLayer(kSheet);
    for (SSpriteLayer*& cover : MekakushiState.covers)
        cover = CreateSpriteLayer(kSheet);
    return 0;
}

bool CMiniGame_Mekakushi::Update() {
    finished = UpdateMekakushi();
    return finished;
}

void CMiniGame_Mekakushi::Draw() {
    DrawSpriteLayers();
}

void CMiniGame_Mekakushi::Cleanup() {
    // The active list has to be emptied before the deletes, or it would keep pointers to freed
    // layers.
    ClearSpriteLayers();
    ClearPolylines();
    DeleteMekakushiLayers();
    SoundStopAllSE();
}

void DeleteMekakushiLayers() {
    for (SMekakushiPiece& piece : MekakushiState.pieces) {
        delete piece.layer;
        piece.layer = nullptr;
    }
    for (SSpriteLayer*& cover : MekakushiState.covers) {
        delete cover;
        cover = nullptr;
    }
}
