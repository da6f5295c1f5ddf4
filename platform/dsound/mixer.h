// The software mixer behind the sound buffers: ring reads, resampling to the output rate, gain and a
// saturating stereo mix. Pure code in its own types; the buffers translate their API into these.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace dsound::mixer {

// A buffer of interleaved 16-bit frames as the mixer sees it.
struct Voice {
    const int16_t* samples = nullptr;
    uint32_t frames = 0;
    int channels = 1; // 1 (played on both sides) or 2
    uint32_t rate = 44100;
    uint64_t position = 0; // frame index in 32.32 fixed point
    bool looping = false;
    float gain = 1.0f;
};

// Linear gain of an attenuation in hundredths of a decibel; -10000 and below give exact silence.
float GainFromHundredthsDb(int32_t volume);

struct MixResult {
    uint32_t produced = 0;  // output frames added, fewer than asked only when a one-shot voice ended
    uint64_t travelled = 0; // voice frames the position moved over, whole turns of a loop included
    bool ended = false;     // a one-shot voice reached its end
};

// Adds mix.size() / 2 stereo output frames of the voice to `mix` (interleaved left/right) and advances
// it. A looping voice wraps at its end; a one-shot voice stops there.
MixResult MixVoice(Voice& voice, uint32_t outputRate, std::span<float> mix);

// Rounds the mix into 16-bit samples, saturating at the limits.
void ToPcm16(std::span<const float> mix, std::span<int16_t> out);

// A region of a ring buffer split at the ring's end: [offset, offset + first) then [0, second).
struct RingRegion {
    uint32_t first = 0;
    uint32_t second = 0;
};
RingRegion SplitRing(uint32_t ringSize, uint32_t offset, uint32_t bytes);

// Whether a cursor that moved `travelled` bytes forward from `from` around a ring of `size` bytes
// reached `mark` on the way, that is whether `mark` lies in (from, from + travelled].
bool PassedMark(uint32_t size, uint32_t from, uint64_t travelled, uint32_t mark);

} // namespace dsound::mixer
