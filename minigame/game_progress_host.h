// What the game clock takes from the game layer above the mini-game logic: this frame's window-active
// flag, the font of its label and the language texts. The scene installs them; until it does, the
// window counts as active (as the history starts out) and the label has neither font nor text.
#pragma once

#include <string>

namespace OrvEngine {
class CFreeTypeFont;
}

struct SGameProgressHost {
    bool (*isWindowActive)() = nullptr;                 // element 0 of the window-active history
    OrvEngine::CFreeTypeFont* (*labelFont)() = nullptr; // the bold default font, else the regular one
    std::u16string (*text)(int id) = nullptr;           // a text of the current language
};

// Any member left null keeps its default.
void SetGameProgressHost(const SGameProgressHost& host);

bool IsGameWindowActiveNow();
OrvEngine::CFreeTypeFont* GetGameProgressLabelFont();
std::u16string GetGameProgressText(int id);
