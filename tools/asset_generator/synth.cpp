/*
 * Renders tones and filtered noise into a mono float buffer of fixed length, then turns it into a
 * finished sound. Each Add or Mix sums into the buffer and drops what runs past its end, so
 * sources can be added in any order. Reverb and FoldInto rewrite the whole buffer and must follow
 * the sources they should affect, with the reverb before the fold so that its tail wraps too. The
 * Finish functions copy the result and set its level, and Encode passes that copy to the Vorbis
 * encoder.
 */
#include "tools/asset_generator/synth.h"

#include "tools/vorbis_encoder/vorbis_encoder.h"

#include <algorithm>
#include <cmath>

#include "tools/asset_generator/draw.h"

namespace zx::assets::synth {

namespace {

// Amplitude at time t (seconds since the note began): linear attack, exponential decay,
// and a short release into the note's end so it always stops at exactly zero.
double Envelope(double t, double duration, double attack, double decay) {
    if (t < 0 || t >= duration) {
        return 0;
    }
    // An attack of zero skips the division, since t is never below it. The release takes 30 ms or
    // a quarter of the note, whichever is shorter: a 0.1 s note starts its release at 0.075 s.
    double a = t < attack ? t / attack : std::exp(-(t - attack) / decay);
    const double release = std::min(0.03, duration * 0.25);
    if (t > duration - release) {
        a *= (duration - t) / release;
    }
    return a;
}

// The share of the distance to its input that a lowpass stage covers per sample: 0 at a cutoff of
// 0, about 0.51 for 5000 Hz at 44100, and always below 1, so the filter stays stable.
double OnePoleCoefficient(double cutoff, int rate) {
    return 1.0 - std::exp(-2.0 * M_PI * cutoff / rate);
}

void ScaleAndFade(std::vector<float>& data, int channels, int rate, double scale, bool fade) {
    const std::size_t frames = data.size() / channels;
    // Capping each fade at a quarter of the frames keeps the two from overlapping and the
    // subtraction below from wrapping. Under four frames both are zero and neither division is
    // reached.
    const std::size_t fadeIn = std::min<std::size_t>(frames / 4, rate / 500);  // 2 ms
    const std::size_t fadeOut = std::min<std::size_t>(frames / 4, rate / 100); // 10 ms
    for (std::size_t f = 0; f < frames; ++f) {
        double g = scale;
        if (fade && f < fadeIn) {
            g *= double(f) / fadeIn;
        }
        if (fade && f >= frames - fadeOut) {
            g *= double(frames - 1 - f) / fadeOut;
        }
        for (int c = 0; c < channels; ++c) {
            data[f * channels + c] = float(data[f * channels + c] * g);
        }
    }
}

double Peak(const std::vector<float>& data) {
    double p = 0;
    for (float s : data) {
        p = std::max(p, double(std::fabs(s)));
    }
    return p;
}

} // namespace

// Rounds to the nearest sample, so a product that lands just under a whole number does not lose
// one.
Track::Track(double seconds, int rate) : rate_(rate), data_(std::size_t(seconds * rate + 0.5), 0.0f) {}

// Start and duration must not be negative, as they become unsigned counts, and freq must be above
// zero because the glide divides by it.
void Track::Add(const Tone& tone) {
    const std::size_t begin = std::size_t(tone.start * rate_);
    const std::size_t count = std::size_t(tone.duration * rate_);
    const double end = tone.freqEnd > 0 ? tone.freqEnd : tone.freq;
    std::vector<double> phases(tone.partials.size(), 0.0);
    for (std::size_t i = 0; i < count && begin + i < data_.size(); ++i) {
        const double t = double(i) / rate_;
        // Equal times give equal pitch ratios: from 155 to 118 Hz the midpoint is about 135 Hz,
        // their geometric mean.
        double f = tone.freq * std::pow(end / tone.freq, t / tone.duration);
        if (tone.vibratoDepth > 0) {
            f *= std::pow(2.0, tone.vibratoDepth / 12 * std::sin(2 * M_PI * tone.vibratoRate * t));
        }
        double s = 0;
        for (std::size_t p = 0; p < tone.partials.size(); ++p) {
            const Partial& part = tone.partials[p];
            const double pf = f * part.ratio;
            if (pf >= rate_ / 2.0) {
                continue; // above Nyquist
            }
            // The phase is accumulated step by step because the frequency changes; computing it as
            // frequency times t would bend the pitch wrongly during a glide or vibrato.
            phases[p] += 2 * M_PI * pf / rate_;
            s += part.gain * std::sin(phases[p]) *
                 Envelope(t, tone.duration, tone.attack, tone.decay / part.decayScale);
        }
        data_[begin + i] += float(s * tone.gain);
    }
}

void Track::Add(const Noise& noise) {
    Random rnd(noise.seed);
    const std::size_t begin = std::size_t(noise.start * rate_);
    const std::size_t count = std::size_t(noise.duration * rate_);
    std::vector<double> low(std::max(1, noise.lowpassOrder), 0.0);
    double highState = 0, prev = 0;
    const double hp = noise.highpass > 0 ? std::exp(-2.0 * M_PI * noise.highpass / rate_) : 0;
    for (std::size_t i = 0; i < count && begin + i < data_.size(); ++i) {
        const double t = double(i) / rate_;
        const double cutoff = noise.lowpassFrom + (noise.lowpassTo - noise.lowpassFrom) * t / noise.duration;
        const double k = OnePoleCoefficient(cutoff, rate_);
        double s = rnd.Uniform(-1, 1);
        // Each stage filters the output of the one before it. The envelope is applied after the
        // filters, so they cannot smear its attack.
        for (double& stage : low) {
            stage += k * (s - stage);
            s = stage;
        }
        if (noise.highpass > 0) {
            highState = hp * (highState + s - prev);
            prev = s;
            s = highState;
        }
        data_[begin + i] += float(s * noise.gain * Envelope(t, noise.duration, noise.attack, noise.decay));
    }
}

// Samples are matched by index, so both tracks need the same rate.
void Track::Mix(const Track& other, double at, double gain) {
    const std::size_t begin = std::size_t(at * rate_);
    for (std::size_t i = 0; i < other.data_.size() && begin + i < data_.size(); ++i) {
        data_[begin + i] += float(other.data_[i] * gain);
    }
}

void Track::Reverb(double wet, double room) {
    const double combDelays[] = {0.0297, 0.0371, 0.0411, 0.0437};
    const double allpassDelays[] = {0.005, 0.0017};
    std::vector<float> out(data_.size(), 0.0f);
    for (double d : combDelays) {
        std::size_t n = std::size_t(d * rate_);
        std::vector<float> buf(n, 0.0f);
        std::size_t pos = 0;
        for (std::size_t i = 0; i < data_.size(); ++i) {
            float y = buf[pos];
            // The buffer is a ring holding the last n samples, so y is read before it is
            // overwritten. Each round trip is scaled by room, which must stay below 1 or the
            // echoes grow: 0.6 gives 1, 0.6, 0.36.
            buf[pos] = float(data_[i] + y * room);
            pos = (pos + 1) % n;
            out[i] += y * 0.25f;
        }
    }
    for (double d : allpassDelays) {
        std::size_t n = std::size_t(d * rate_);
        std::vector<float> buf(n, 0.0f);
        std::size_t pos = 0;
        for (float& s : out) {
            float y = buf[pos];
            float x = s;
            // This spreads each echo into several: a single pulse comes out as -0.5, then 1, 0.5,
            // 0.25, one delay apart.
            buf[pos] = float(x + y * 0.5);
            s = float(y - x * 0.5);
            pos = (pos + 1) % n;
        }
    }
    for (std::size_t i = 0; i < data_.size(); ++i) {
        data_[i] = float(data_[i] * (1 - wet) + out[i] * wet);
    }
}

void Track::FoldInto(double periodSeconds) {
    const std::size_t n = std::size_t(periodSeconds * rate_ + 0.5);
    for (std::size_t i = n; i < data_.size(); ++i) {
        // With a period of 88200 samples, sample 88300 is added to sample 100. Reads stay at or
        // past n and writes below it, so folding in place is sound. The period must be at least
        // one sample; a shorter track is padded with silence.
        data_[i % n] += data_[i];
    }
    data_.resize(n);
}

Sound Finish(const Track& track, double peak) {
    Sound s{track.rate(), 1, track.data()};
    double p = Peak(s.samples);
    // The peak is measured before the fades, so it is a ceiling. Silence keeps a scale of 1,
    // avoiding a division by zero.
    ScaleAndFade(s.samples, 1, s.rate, p > 0 ? peak / p : 1.0, true);
    return s;
}

Sound FinishStereo(const Track& left, const Track& right, double peak) {
    Sound s{left.rate(), 2, {}};
    const std::size_t n = std::max(left.data().size(), right.data().size());
    s.samples.resize(n * 2, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        s.samples[2 * i] = i < left.data().size() ? left.data()[i] : 0.0f;
        s.samples[2 * i + 1] = i < right.data().size() ? right.data()[i] : 0.0f;
    }
    // One peak over both channels keeps their balance; scaling each alone would undo the panning.
    double p = Peak(s.samples);
    ScaleAndFade(s.samples, 2, s.rate, p > 0 ? peak / p : 1.0, true);
    return s;
}

Sound FinishLoop(const Track& track, double peak) {
    Sound s{track.rate(), 1, track.data()};
    double p = Peak(s.samples);
    // Fading here would leave a dip at every repeat.
    ScaleAndFade(s.samples, 1, s.rate, p > 0 ? peak / p : 1.0, false);
    return s;
}

std::vector<std::uint8_t> Encode(const Sound& sound, float quality, int serial) {
    // The encoder gets frames, not samples: the interleaved count divided by the channels.
    return EncodeVorbis(sound.samples.data(), sound.samples.size() / std::size_t(sound.channels),
                        sound.channels, sound.rate, quality, serial);
}

} // namespace zx::assets::synth
