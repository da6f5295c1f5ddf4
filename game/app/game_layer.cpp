/*
 * Runs one game step and draws one frame through singletons, skipping those that are absent. The
 * scene switch falls between the input update and the dialog work, so this step's dialog updates
 * and dispatch follow it. In a frame the dialogs draw before the queue is rendered, and the
 * snapshot comes last.
 */
#include "game/app/game_layer.h"

#include "engine/input/message_manager.h"
#include "engine/sprite/gui_render.h"
#include "game/core/shell.h"
#include "game/core/snap_shot.h"
#include "game/scene/scene_state_controller.h"
#include "platform/dxut/dxut.h"
#include "sound/sound.h"

bool GameLayerRendering = false;

void UpdateGameLayer() {
    // Only the window's active state mutes the sound; a minimized window that keeps focus plays on.
    SoundSetEnabled(DXUTIsActive());
    OrvEngine::CMessageManager* manager = OrvEngine::CMessageManager::GetInstance();
    // The same pointer is used again after the scene switch, so a switch must leave the message
    // manager alive.
    if (manager)
        manager->Update();
    if (tq::CSceneStateController* controller = tq::CSceneStateController::GetInstance())
        controller->SwitchScene();
    if (manager) {
        manager->UpdateDialogs();
        manager->DispatchAll();
        manager->EndStep();
    }
    if (tq::CShell* shell = tq::CShell::GetInstance())
        shell->Flush();
}

void RenderGameLayer() {
    // Leaves the flag alone: the outer call clears it when its own frame is done.
    if (GameLayerRendering)
        return;
    GameLayerRendering = true;
    if (OrvEngine::CMessageManager* manager = OrvEngine::CMessageManager::GetInstance())
        manager->DrawDialogs();
    if (OrvEngine::CGuiRender* queue = OrvEngine::CGuiRender::GetInstance()) {
        queue->Render();
        queue->EndFrame();
    }
    if (tq::CSnapShot* snapShot = tq::CSnapShot::GetInstance())
        snapShot->Update();
    GameLayerRendering = false;
}
