#pragma once

#include <cstdint>
#include <vector>

// A tiny additive/subtractive synthesiser for the game's sound effects and its music loop.
namespace zx::assets::synth {

inline constexpr int kRate = 44100;

// Interleaved float samples in -1..1.
struct Sound {
    int rate = kRate;
    int channels = 1;
    std::vector<float> samples;
    double Seconds() const { return double(samples.size()) / channels / rate; }
};

struct Partial {
    double ratio; // frequency multiple (need not be whole: bells)
    double gain;
    double decayScale = 1.0; // higher partials may die faster
};

struct Tone {
    double start = 0;      // seconds
    double duration = 0.2; // seconds until silent
    double freq = 440;
    double freqEnd = 0; // glide target (exponential); 0 keeps freq
    double gain = 0.5;
    double attack = 0.005;
    double decay = 0.2; // exponential time constant of the decay, seconds
    double vibratoRate = 0;
    double vibratoDepth = 0; // semitones
    std::vector<Partial> partials = {{1, 1}};
};

struct Noise {
    double start = 0;
    double duration = 0.2;
    double gain = 0.3;
    double attack = 0.002;
    double decay = 0.05;
    double lowpassFrom = 8000; // Hz, one-pole, swept linearly over the duration
    double lowpassTo = 8000;
    double highpass = 0;  // Hz, one-pole
    int lowpassOrder = 1; // cascaded one-pole stages, 6 dB per octave each
    std::uint32_t seed = 1;
};

// A mono track of a given length that tones and noises are mixed into.
class Track {
public:
    explicit Track(double seconds, int rate = kRate);
    void Add(const Tone& tone);
    void Add(const Noise& noise);
    // Mixes another track in at a time offset, with a gain.
    void Mix(const Track& other, double at, double gain);
    // Schroeder reverb: four combs, two all-passes; wet is the reverb's share.
    void Reverb(double wet, double room);
    // Treats the track as one period of a loop: everything past the end wraps around to the start.
    void FoldInto(double periodSeconds);

    std::vector<float>& data() { return data_; }
    const std::vector<float>& data() const { return data_; }
    int rate() const { return rate_; }

private:
    int rate_;
    std::vector<float> data_;
};

// Fades the ends (no clicks) and scales the peak to the given level.
Sound Finish(const Track& track, double peak);
// Two tracks as a stereo sound, each finished with the same scale.
Sound FinishStereo(const Track& left, const Track& right, double peak);
// For a loop: only scales, the ends already join.
Sound FinishLoop(const Track& track, double peak);

// The sound as an Ogg Vorbis stream; the same sound and serial always give the same bytes.
std::vector<std::uint8_t> Encode(const Sound& sound, float quality, int serial);

} // namespace zx::assets::synth
