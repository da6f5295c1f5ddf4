// Whether the window was usable in this frame and the two before it. Widgets that must stop while the
// window cannot be used read element 0; the mini-game takes clicks only while element 2 is set.
#pragma once

#include <array>

// All true at start, so the first frames take clicks.
extern std::array<bool, 3> WindowActiveHistory;

// Once per framework frame, before its steps: shifts the history and records whether the window is
// active, not minimized and not paused.
void UpdateActiveHistory();
