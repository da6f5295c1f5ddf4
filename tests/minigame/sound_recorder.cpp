/*
 * Appends sound indices to a function-local list, built on first use, that keeps growing across
 * tests until one clears it.
 */
#include "tests/minigame/sound_recorder.h"

#include "sound/sound.h"

namespace minigametest {

std::vector<unsigned>& PlayedSounds() {
    static std::vector<unsigned> sounds;
    return sounds;
}

int& StopAllCount() {
    static int count = 0;
    return count;
}

} // namespace minigametest

void SoundPlaySE(uint32_t index) {
    minigametest::PlayedSounds().push_back(index);
}

void SoundStopAllSE() {
    ++minigametest::StopAllCount();
}
