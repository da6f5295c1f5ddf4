// What the scene's pages add to the shared texts and font: a game's name, and the font that labels
// and help texts are set in.
#pragma once

#include <string>

namespace OrvEngine {
class CFreeTypeFont;
}

namespace tq::MiniGame {

// Empty for an id outside 0-35 or before the texts are loaded.
const std::u16string& GetSceneGameName(int gameId);
// The bold default font, else the regular one; null before the fonts are found.
OrvEngine::CFreeTypeFont* GetBoldOrRegularFont();

} // namespace tq::MiniGame
