#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/asset_generator/synth.h"

namespace zx::assets {

// One entry of the sound archive; the index is the entry's position.
struct SoundSpec {
    std::string file; // name under data/tq/SoundData/
    int channels;
    std::function<synth::Sound()> make;
};

// The 41 entries in index order ("gattai.ogg" appears at 5 and at 40: one file, the music loop).
std::vector<SoundSpec> SoundArchive();

// The music loop of index 40: one seamless period.
synth::Sound MusicLoop();

} // namespace zx::assets
