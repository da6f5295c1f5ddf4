// SSpriteAnimation: a frame grid in a sprite's texture and how it plays.
#pragma once

#include "engine/core/types.h"

namespace OrvEngine {

struct SSpriteAnimation {
    u8 playing = 0;
    u32 columns = 0; // 0: no grid
    u32 rows = 0;
    f32 originX = 0.0f; // the grid's top-left corner, texture pixels
    f32 originY = 0.0f;
    f32 frameWidth = 0.0f;  // texture pixels; 0: texture width / columns
    f32 frameHeight = 0.0f; // 0: texture height / rows
    u32 frameCount = 0;     // 0: never plays
    i32 frame = 0;          // left to right, then top to bottom
    i32 loops = 0;          // passes still to play; -1 forever, 0 finished
    f32 frameTime = 0.0f;   // seconds per frame
    u8 reverse = 0;
};

} // namespace OrvEngine
