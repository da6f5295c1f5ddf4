// A line strip of the mini-games, kept until the next game step.
#pragma once

#include <vector>

#include "engine/core/types.h"

struct SPolyline {
    std::vector<f32> points; // x, y pairs
    u32 colour;              // ARGB
};
