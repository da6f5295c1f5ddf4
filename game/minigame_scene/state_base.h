// CStateBase: what the game dialog's states share: the operations most states leave empty, the
// current game and play record, and putting a widget into a layer and taking it out again.
#pragma once

#include "engine/dialog/dialog.h"
#include "game/minigame_scene/game_dialog_data.h"
#include "game/minigame_scene/layers.h"
#include "game/minigame_scene/state.h"

namespace tq::MiniGame::Dialog {

// The assistant's mode in which it waits for a first click before it speaks.
inline constexpr u8 kAssistantWaitsForClick = 1;

class CStateBase : public IState {
public:
    void OnAttach() override {}
    void OnDetach() override {}
    void Enter(OrvEngine::CDialog*) override {}
    void Exit(OrvEngine::CDialog*) override {}
    void OnRefresh() override {}
    void Update(OrvEngine::CDialog*, bool) override {}
    bool Render() override { return false; }
    bool IsDialogRenderEnabled() override { return true; }
};

// param.gameIds[currentGame].
i32 CurrentGameId(const SGameDialogData& data);
// results[currentRepeat x 3 + currentGame]; a record at its construction values outside the twelve.
const SGameResultRecord& CurrentRecord(const SGameDialogData& data);

// The widget becomes a child of the host's layer; without that layer it is deleted and null returned.
template <typename Widget>
Widget* AddToLayer(OrvEngine::CDialog* host, i32 layer, Widget* widget) {
    OrvEngine::CDialog* parent = GetMiniGameLayer(host, layer);
    if (!parent) {
        delete widget;
        return nullptr;
    }
    parent->AddChild(widget);
    return widget;
}

// Takes the widget out of the layer and closes it, so that it is deleted at the end of the step.
template <typename Widget>
void CloseInLayer(OrvEngine::CDialog* host, i32 layer, Widget*& widget) {
    if (!widget)
        return;
    if (OrvEngine::CDialog* parent = GetMiniGameLayer(host, layer))
        parent->RemoveChild(widget);
    widget->Close();
    widget = nullptr;
}

} // namespace tq::MiniGame::Dialog
