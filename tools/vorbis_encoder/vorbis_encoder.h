// Ogg Vorbis encoding of interleaved float samples, shared by the asset generator and the sound tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zx {

// Samples in -1..1, interleaved by channel; VBR at the given quality (-0.1..1). The stream's serial number
// is given, so the same samples always give the same bytes.
std::vector<std::uint8_t> EncodeVorbis(const float* samples, std::size_t frames, int channels, int rate,
                                       float quality, int serial);

} // namespace zx
