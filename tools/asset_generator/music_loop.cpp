// Index 40: a light, pleasant loop (C - Am - F - G at 120 bpm, 8 s) whose end joins its start seamlessly.
#include <cmath>

#include "tools/asset_generator/sound.h"

namespace zx::assets {

namespace {

using synth::Noise;
using synth::Partial;
using synth::Tone;
using synth::Track;

// Seconds per eighth note: at 120 bpm a beat lasts 0.5 s. Four bars of eight eighths make the 8 s
// period.
constexpr double kEighth = 0.25;
constexpr double kPeriod = 32 * kEighth;

// Equal temperament around note 69 = 440 Hz. Twelve steps double the frequency, so 81 gives 880
// Hz.
double Midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

const std::vector<Partial> kPiano = {{1, 1}, {2, 0.3, 1.8}, {3, 0.1, 2.5}};
const std::vector<Partial> kMarimba = {{1, 1}, {4, 0.15, 4}, {9.9, 0.04, 8}};
const std::vector<Partial> kBass = {{1, 1}, {2, 0.35}, {3, 0.12}};
// A warm pad: two slightly detuned fundamentals and a soft octave.
const std::vector<Partial> kPad = {{1, 1}, {1.004, 0.8}, {2, 0.18}};

void Play(Track& t, double at, double dur, double note, double gain, double decay,
          const std::vector<Partial>& partials, double attack) {
    Tone tone;
    tone.start = at;
    tone.duration = dur;
    tone.freq = Midi(note);
    tone.gain = gain;
    tone.decay = decay;
    tone.attack = attack;
    tone.partials = partials;
    t.Add(tone);
}

Track DryPeriod() {
    // The 2 s of extra room hold notes that ring past the period; the last melody note ends at
    // 7.75 + 0.25 + 0.5 = 8.5 s.
    Track t(kPeriod + 2.0);
    const double chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    for (int bar = 0; bar < 4; ++bar) {
        const double b = bar * 8 * kEighth;
        for (double n : chords[bar]) {
            // The pad sounds an octave below the chord. The piano plays the chord on the downbeat
            // and again three eighths later, 0.75 s into the bar.
            Play(t, b, 2.3, n - 12, 0.05, 3.0, kPad, 0.5);
            Play(t, b, 1.4, n, 0.11, 0.6, kPiano, 0.01);
            Play(t, b + 3 * kEighth, 1.0, n, 0.07, 0.4, kPiano, 0.01);
        }
        Play(t, b, 0.9, chords[bar][0] - 24, 0.3, 0.35, kBass, 0.01);
        Play(t, b + 4 * kEighth, 0.9, chords[bar][0] - 24, 0.25, 0.35, kBass, 0.01);
        // The root two octaves down plus seven semitones, its fifth: for the C bar the bass goes
        // 36, 36, 43.
        Play(t, b + 6 * kEighth, 0.4, chords[bar][0] - 17, 0.18, 0.2, kBass, 0.01);
    }
    struct Step {
        int eighth;
        double note;
        int length;
    };
    // Start, note and length in eighths. The steps cover all 32 eighths without a gap, and the
    // extra 0.5 s in Play lets each note ring into the next.
    const Step melody[] = {{0, 76, 2},  {2, 79, 2},  {4, 81, 1},  {5, 79, 1},  {6, 76, 2},
                           {8, 84, 2},  {10, 81, 2}, {12, 79, 2}, {14, 76, 2}, {16, 77, 2},
                           {18, 81, 2}, {20, 84, 1}, {21, 81, 1}, {22, 79, 2}, {24, 74, 2},
                           {26, 79, 2}, {28, 83, 2}, {30, 86, 1}, {31, 83, 1}};
    for (const Step& s : melody) {
        Play(t, s.eighth * kEighth, s.length * kEighth + 0.5, s.note, 0.2, 0.28, kMarimba, 0.002);
    }
    for (int e = 1; e < 32; e += 2) {
        Noise hat;
        hat.start = e * kEighth;
        hat.duration = 0.06;
        hat.gain = 0.08;
        hat.decay = 0.015;
        hat.lowpassFrom = hat.lowpassTo = 12000;
        hat.highpass = 6000;
        // Each of the 16 off-beat hats gets its own seed, 501 to 531.
        hat.seed = 500 + e;
        t.Add(hat);
    }
    // MusicLoop takes this track's sample count as the length of one period, so the fold must come
    // before the return.
    t.FoldInto(kPeriod);
    return t;
}

} // namespace

synth::Sound MusicLoop() {
    // The reverb runs over three periods; the last one is the steady state, so its tail flows into its start.
    Track dry = DryPeriod();
    const std::size_t n = dry.data().size();
    Track wet(3 * kPeriod);
    for (int k = 0; k < 3; ++k) {
        wet.Mix(dry, k * kPeriod, 1.0);
    }
    wet.Reverb(0.22, 0.75);
    Track period(kPeriod);
    for (std::size_t i = 0; i < n; ++i) {
        // Copies samples 2n to 3n - 1, the third period. This needs wet to hold at least 3n
        // samples and period at least n, so all three tracks must agree on the period length.
        period.data()[i] = wet.data()[2 * n + i];
    }
    return synth::FinishLoop(period, 0.6);
}

} // namespace zx::assets
