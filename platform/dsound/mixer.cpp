// The mixer's inner loops. Positions are 32.32 fixed point so that a voice at the output rate copies
// its samples exactly and resampled voices keep no rounding drift.
#include "platform/dsound/mixer.h"

#include <algorithm>
#include <cmath>

namespace dsound::mixer {
namespace {

// The upper 32 bits count whole frames and the lower 32 the fraction, so frame 1.5 is 0x180000000.
constexpr int kFractionBits = 32;
constexpr uint64_t kFractionMask = (uint64_t(1) << kFractionBits) - 1;

// Left and right of frame i; mono is heard on both sides.
inline void FrameAt(const Voice& voice, uint32_t i, float& left, float& right) {
    if (voice.channels == 2) {
        left = voice.samples[2 * size_t(i)];
        right = voice.samples[2 * size_t(i) + 1];
    } else {
        left = right = voice.samples[i];
    }
}

} // namespace

float GainFromHundredthsDb(int32_t volume) {
    // The formula alone would still give 0.00001 here, not silence.
    if (volume <= -10000)
        return 0.0f;
    // 2000 is 20 dB in hundredths, the divisor for amplitude: -2000 gives 0.1.
    return float(std::pow(10.0, double(volume) / 2000.0));
}

MixResult MixVoice(Voice& voice, uint32_t outputRate, std::span<float> mix) {
    const uint32_t wanted = uint32_t(mix.size() / 2);
    MixResult result;
    if (voice.frames == 0 || voice.samples == nullptr || outputRate == 0)
        return result;
    // Voice frames per output frame: 22050 Hz into 44100 Hz gives half a frame. Widening first
    // keeps the shift from losing the rate.
    const uint64_t step = (uint64_t(voice.rate) << kFractionBits) / outputRate;
    const uint64_t end = uint64_t(voice.frames) << kFractionBits;
    const float gain = voice.gain;
    uint32_t produced = 0;
    uint64_t travelled = 0;
    uint64_t frame = voice.position >> kFractionBits;
    while (produced < wanted) {
        if (voice.position >= end) {
            if (!voice.looping) {
                result.ended = true;
                break;
            }
            // A remainder, not one subtraction, because a fast voice in a very short ring can step
            // over several turns at once.
            voice.position %= end;
        }
        const uint32_t i = uint32_t(voice.position >> kFractionBits);
        float left, right;
        FrameAt(voice, i, left, right);
        if (const uint64_t fraction = voice.position & kFractionMask) {
            // Linear interpolation towards the next frame: the ring's start when looping, else the last.
            const uint32_t next = i + 1 < voice.frames ? i + 1 : (voice.looping ? 0 : i);
            float nextLeft, nextRight;
            FrameAt(voice, next, nextLeft, nextRight);
            const float t = float(double(fraction) / double(uint64_t(1) << kFractionBits));
            left += (nextLeft - left) * t;
            right += (nextRight - right) * t;
        }
        mix[2 * size_t(produced)] += left * gain;
        mix[2 * size_t(produced) + 1] += right * gain;
        voice.position += step;
        const uint64_t nextFrame = voice.position >> kFractionBits;
        // Counted before wrapping, so a turn is not lost: in a ring of 4 frames, going from 3 to 4
        // adds 1, and the count then resumes from frame 0.
        travelled += nextFrame - frame;
        frame = nextFrame % voice.frames;
        ++produced;
    }
    // The loop may stop for lack of room just as the voice reaches its end. Settling it here keeps
    // a looping position inside the ring and reports a one-shot's end now rather than on the next
    // call.
    if (voice.position >= end) {
        if (voice.looping)
            voice.position %= end;
        else
            result.ended = true;
    }
    result.produced = produced;
    result.travelled = travelled;
    return result;
}

void ToPcm16(std::span<const float> mix, std::span<int16_t> out) {
    const size_t n = std::min(mix.size(), out.size());
    for (size_t i = 0; i < n; ++i) {
        const float v = std::nearbyint(mix[i]);
        // Clamped while still a float, since converting an out-of-range float to an integer is
        // undefined.
        out[i] = int16_t(std::clamp(v, -32768.0f, 32767.0f));
    }
}

RingRegion SplitRing(uint32_t ringSize, uint32_t offset, uint32_t bytes) {
    if (offset >= ringSize || bytes > ringSize)
        return {};
    // In a ring of 1000 bytes, 300 bytes from offset 900 split into 100 and 200.
    const uint32_t first = std::min(bytes, ringSize - offset);
    return {first, bytes - first};
}

bool PassedMark(uint32_t size, uint32_t from, uint64_t travelled, uint32_t mark) {
    if (size == 0 || mark >= size)
        return false;
    // Forward distance to the mark: with size 100, from 90 and mark 10 it is 20. Adding size first
    // keeps the subtraction from going below zero.
    uint64_t distance = (uint64_t(mark) + size - from % size) % size;
    // A mark right under the starting cursor counts only after a full turn, so it is not reported
    // again when the next block starts there.
    if (distance == 0)
        distance = size;
    return distance <= travelled;
}

} // namespace dsound::mixer
