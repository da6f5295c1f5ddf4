// The order-memory game's flow: six exercises of showing numbered pieces, covering and moving them,
// and taking the player's clicks in number order, against a limit of 2700 steps.
#pragma once

void InitMekakushiState();
// One fixed step; true once the game has finished.
bool UpdateMekakushi();

// The click test of the input state at a point relative to the playfield's top left.
enum EClickOutcome { CLICK_MISSED, CLICK_RIGHT, CLICK_WRONG };
EClickOutcome TestClick(int x, int y);
