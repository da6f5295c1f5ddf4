// The constant rows of all 36 mini-games: what the clock, the scene and the keyboards need to know
// about a game id.
#pragma once

struct SMiniGameInfo {
    int category; // 0 orange, 1 plain, 2 blue
    int exerciseCount;
    int timeLimitSeconds;
    int flag; // 1 for the games that have an age formula
};

struct SMiniGameKeyboardInfo {
    int kind;    // 0 none, 1 CKeisanKeyboard, 2 CCommonKeyboard
    int variant; // the CCommonKeyboard layout 0-4
};

constexpr int kMiniGameCount = 36;
extern const SMiniGameInfo MiniGameInfoTable[kMiniGameCount];
extern const SMiniGameKeyboardInfo MiniGameKeyboardTable[kMiniGameCount];

// Null for an id outside 0 to 35: such a game has no row.
const SMiniGameInfo* FindMiniGameInfo(int gameId);
const SMiniGameKeyboardInfo* FindMiniGameKeyboard(int gameId);
