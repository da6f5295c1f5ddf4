// The scene tests link this in place of the sound subsystem: it defines every function of
// sound/sound.h and records the effects asked for, so a test can check which sounds a widget plays.
#pragma once

#include <cstdint>
#include <vector>

namespace scenetest {

// Every SoundPlaySE index since the last ClearPlayedEffects, in call order.
const std::vector<uint32_t>& PlayedEffects();
void ClearPlayedEffects();

} // namespace scenetest
