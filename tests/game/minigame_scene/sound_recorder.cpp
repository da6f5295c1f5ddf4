/*
 * Each requested effect is appended to one list shared by the whole program, which readers get by
 * reference and tests empty; the other sound calls do nothing.
 */
#include "tests/game/minigame_scene/sound_recorder.h"

#include "sound/sound.h"

namespace scenetest {

namespace {

std::vector<uint32_t>& Effects() {
    // Built at the first call, so it exists whatever the order of static initialisation.
    static std::vector<uint32_t> effects;
    return effects;
}

} // namespace

const std::vector<uint32_t>& PlayedEffects() {
    return Effects();
}

void ClearPlayedEffects() {
    Effects().clear();
}

} // namespace scenetest

void SoundInit(HWND, const void*, uint32_t) {}
void SoundShutdown() {}
void SoundResume() {}
void SoundSetSEVolume() {}
void SoundSetMusicVolume() {}
void SoundPlaySE(uint32_t index) {
    scenetest::Effects().push_back(index);
}
void SoundPlayMusic() {}
void SoundStopAll() {}
void SoundStopAllSE() {}
void SoundSetEnabled(bool) {}
