// For the benchmarks that run the real program: with ZX_SCENE_MARKS naming a file, each scene's
// first drawn frame appends "<scene id> <CLOCK_MONOTONIC nanoseconds>" to it. Nothing is shown.
#pragma once

// After a frame is drawn.
void MarkSceneFrame();
