// What the mini-game logic takes from the layers above it. It sits below the game layer, so the
// scene that hosts it installs the game's random source and the window-active history here.
#pragma once

// The next value of the game's random source (the shell's CRand::NextValue).
using MiniGameRandomSource = int (*)();
// Whether the window was usable two frame-moves ago (element 2 of the window-active history).
using MiniGameActiveQuery = bool (*)();

// Null restores the defaults: the C library's rand, and a window that has always been active (the
// history's state at program start).
void SetMiniGameRandomSource(MiniGameRandomSource source);
void SetMiniGameActiveQuery(MiniGameActiveQuery query);

int NextMiniGameRandomValue();
bool WasWindowActiveTwoFramesAgo();
