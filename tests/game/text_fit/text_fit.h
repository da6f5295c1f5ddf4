// Lays a text out with the engine's own text object, as a screen would, and says where it does not fit
// its box: too many lines, a line past the box or the screen's edge, or a word split by the wrap.
#pragma once

#include <string>
#include <vector>

#include "engine/core/types.h"

namespace OrvEngine {
class CFreeTypeFont;
}

namespace textfit {

inline constexpr i32 kScreenWidth = 640;

struct STextBox {
    f32 x = 0.0f; // screen x of the box's left edge
    f32 width = 0.0f;
    f32 height = 0.0f;
    u32 pixelSize = 0;
    u32 layoutFlags = 0;
    u32 lineSpacing = 3;
    i32 maxLines = 0; // 0: as many lines as the box height holds
};

// How many lines the box shows: those whose glyph cell ends inside its height, at least one.
i32 LinesTheBoxHolds(const STextBox& box);

// One sentence per fault, with the measured sizes; empty when the text fits.
std::vector<std::string> FitProblems(const std::u16string& text, const STextBox& box,
                                     OrvEngine::CFreeTypeFont* font);

} // namespace textfit
