#pragma once

#include <cstdint>
#include <vector>

#include "tools/asset_generator/synth.h"

namespace zx::assets {

// Encodes a sound as an Ogg Vorbis stream (VBR at the given quality, -0.1..1). The stream's serial number is
// given, so the same samples always give the same bytes.
std::vector<std::uint8_t> EncodeVorbis(const synth::Sound& sound, float quality, int serial);

} // namespace zx::assets
