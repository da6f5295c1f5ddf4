// The game layer's step and frame: UpdateGameLayer runs one fixed step, RenderGameLayer draws one frame.
#pragma once

// One game step: sound state, input, scene switch, dialog updates, message dispatch, clean-up, shell.
void UpdateGameLayer();
// One frame's drawing; a nested call while one runs draws nothing.
void RenderGameLayer();

// True while RenderGameLayer runs.
extern bool GameLayerRendering;
