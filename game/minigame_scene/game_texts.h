// The current language's texts for the scene's pages; empty until the texts are loaded.
#pragma once

#include <string>

#include "engine/core/types.h"

namespace tq::MiniGame::Dialog {

const std::u16string& GameText(i32 id);
const std::u16string& GameName(i32 gameId);

} // namespace tq::MiniGame::Dialog
