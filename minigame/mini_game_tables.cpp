/*
 * Two constant tables indexed directly by game id, with lookups that check the id before handing
 * out a row, so their callers must expect null.
 */
#include "minigame/mini_game_tables.h"

// Rows lie twelve to a category, so the category equals id / 12: id 24 gives {2, 12, 30, 1}, 12
// exercises in 30 seconds.
const SMiniGameInfo MiniGameInfoTable[kMiniGameCount] = {
    {0, 30, 30, 1}, {0, 12, 30, 1}, {0, 25, 30, 1}, {0, 10, 45, 1}, {0, 25, 30, 1}, {0, 8, 45, 0},
    {0, 8, 40, 0},  {0, 3, 45, 0},  {0, 10, 40, 0}, {0, 10, 45, 0}, {0, 5, 45, 0},  {0, 6, 45, 0},
    {1, 8, 40, 1},  {1, 12, 40, 1}, {1, 12, 40, 1}, {1, 8, 45, 1},  {1, 8, 40, 1},  {1, 45, 40, 0},
    {1, 6, 40, 0},  {1, 20, 30, 0}, {1, 6, 40, 0},  {1, 12, 45, 0}, {1, 8, 45, 0},  {1, 8, 40, 0},
    {2, 12, 30, 1}, {2, 6, 45, 1},  {2, 12, 45, 1}, {2, 30, 35, 1}, {2, 10, 40, 1}, {2, 12, 30, 1},
    {2, 12, 40, 0}, {2, 6, 45, 0},  {2, 8, 45, 0},  {2, 14, 40, 0}, {2, 6, 45, 0},  {2, 5, 45, 0},
};

// Must keep the row order of MiniGameInfoTable: id 24 is {2, 4} here, a CCommonKeyboard with
// layout 4.
const SMiniGameKeyboardInfo MiniGameKeyboardTable[kMiniGameCount] = {
    {1, 0}, {0, 0}, {2, 1}, {0, 0}, {2, 0}, {0, 0}, {2, 2}, {0, 0}, {0, 0}, {2, 3}, {0, 0}, {0, 0},
    {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
    {2, 4}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0},
};

const SMiniGameInfo* FindMiniGameInfo(int gameId) {
    return gameId >= 0 && gameId < kMiniGameCount ? &MiniGameInfoTable[gameId] : nullptr;
}

const SMiniGameKeyboardInfo* FindMiniGameKeyboard(int gameId) {
    return gameId >= 0 && gameId < kMiniGameCount ? &MiniGameKeyboardTable[gameId] : nullptr;
}
