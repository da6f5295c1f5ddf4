// The sound calls of the mini-game logic, recorded instead of played: this test's own definitions of
// SoundPlaySE and SoundStopAllSE take the place of the sound library's at link time.
#pragma once

#include <vector>

namespace minigametest {

std::vector<unsigned>& PlayedSounds();
int& StopAllCount();

} // namespace minigametest
