// A stand-in for the game dialog in the scene tests: a root dialog holding the seven layers, and the
// data block its states share, set up for one game.
#pragma once

#include "engine/dialog/dialog.h"
#include "game/minigame_scene/game_dialog_data.h"
#include "game/minigame_scene/layers.h"

namespace scenetest {

class CGameDialogHost : public OrvEngine::CDialog {
public:
    explicit CGameDialogHost(int gameId = 25) {
        Create(u"MiniGameDialog", 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFFu,
               OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
        for (int i = 0; i < tq::MiniGame::Dialog::MINIGAME_LAYER_COUNT; ++i)
            AddChild(tq::MiniGame::CreateLayerDialog(tq::MiniGame::GetMiniGameLayerName(i)));
        data.param.gameIds[0] = gameId;
        data.param.gameIds[1] = data.param.gameIds[2] = tq::MiniGame::Dialog::kEmptyGameId;
        data.param.repeatCount = 1;
    }

    OrvEngine::CDialog* Layer(int index) { return tq::MiniGame::GetMiniGameLayer(this, index); }

    tq::MiniGame::Dialog::SGameDialogData data;
};

} // namespace scenetest
