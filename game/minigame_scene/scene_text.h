// The language texts and the regular default font as the scene's widgets read them: an empty text
// and no font when the game's services do not exist.
#pragma once

#include <string>

namespace OrvEngine {
class CFreeTypeFont;
}

namespace tq::MiniGame {

const std::u16string& GetSceneText(int id);
OrvEngine::CFreeTypeFont* GetRegularFont();

} // namespace tq::MiniGame
