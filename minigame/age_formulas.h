// The age shown for a mini-game's result: the older, the weaker.
#pragma once

// The age for MiniGameScore under the formula of gameId, 20 to 80; 0 for a game without a formula.
float ComputeZenthoAge(int gameId);
