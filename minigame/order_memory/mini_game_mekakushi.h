// CMiniGame_Mekakushi: the order-memory game, game id 25. Its state lives in MekakushiState.
#pragma once

#include "minigame/mini_game.h"

class CMiniGame_Mekakushi : public CMiniGame {
public:
    static constexpr int kGameId = 25;

    void Destroy() override;
    int Init() override;
    bool Update() override;
    void Draw() override;
    void Cleanup() override;
    int GetId() override { return kGameId; }
};

// Deletes the game's 18 layers and empties their pointers.
void DeleteMekakushiLayers();
