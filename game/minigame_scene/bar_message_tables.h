// What the instruction bar shows: the text of each message key, the inline icons by number, and
// where the text starts.
#pragma once

#include <string>

#include "engine/core/types.h"

namespace tq::MiniGame::Dialog::BarMsg {

// The language text of a key 0-76; text 0 (empty) for any other key, -1 included.
int GetBarMessageText(int key);
// "icon_dummy.png" for a number without a picture of its own.
std::u16string GetMessageIconFile(int number);
std::u16string GetMessageIconFolder();
std::u16string GetMessageIconPath(int number);
// 40 in mode 0; 74 otherwise, right of the bar's game icon.
f32 GetBarMessageX(int mode);

} // namespace tq::MiniGame::Dialog::BarMsg
