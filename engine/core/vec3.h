// vec3: three floats, the position, rotation and scale of every drawable.
#pragma once

#include "engine/core/types.h"

namespace OrvEngine {

struct vec3 {
    f32 x;
    f32 y;
    f32 z;
};

} // namespace OrvEngine

using OrvEngine::vec3;
