// The sound effects, each made for its event; the ones no screen plays are still short, distinct sounds.
#include <cmath>

#include "tools/asset_generator/sound.h"

namespace zx::assets {

namespace {

using synth::Noise;
using synth::Partial;
using synth::Sound;
using synth::Tone;
using synth::Track;

// Equal temperament with note 69 at 440 Hz and twelve notes to the octave: 81 gives 880 Hz, 76
// about 659 Hz.
double Midi(double note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// Each entry is {ratio, gain, decayScale}. A partial's time constant is the note's decay divided
// by its decayScale, so a larger value dies sooner; left out, it is 1 and the partial fades with
// the note.
const std::vector<Partial> kSine = {{1, 1}};
const std::vector<Partial> kChime = {{1, 1}, {2, 0.35, 1.6}, {3, 0.12, 2.4}, {4.01, 0.05, 3}};
// Ratios that are not whole numbers give the metallic ring. With a decay of 0.7 s the partial at
// 8.93 has a time constant of 0.7 / 3.5 = 0.2 s, so the strike starts bright and ends near its
// fundamental.
const std::vector<Partial> kBell = {{1, 1}, {2.76, 0.45, 1.7}, {5.4, 0.25, 2.6}, {8.93, 0.1, 3.5}};
const std::vector<Partial> kBrass = {{1, 1},         {2, 0.7},      {3, 0.5, 1.2},
                                     {4, 0.32, 1.4}, {5, 0.2, 1.6}, {6, 0.12, 1.8}};
const std::vector<Partial> kSquare = {{1, 1}, {3, 0.33}, {5, 0.2}, {7, 0.14}, {9, 0.11}};
const std::vector<Partial> kWood = {{1, 1}, {2.3, 0.4, 3}, {4.1, 0.2, 5}};
const std::vector<Partial> kBuzz = {{1, 1}, {2, 0.6}, {3, 0.45}, {4, 0.35}, {5, 0.28}, {6, 0.22}, {7, 0.18}};

// The gain only sets the balance within one track, because synth::Finish rescales the whole track
// to the peak it is given. Glide and vibrato keep Tone's defaults, which are off; callers that
// want them change the returned Tone before adding it.
Tone Note(double start, double dur, double freq, double gain, double decay, std::vector<Partial> partials,
          double attack = 0.004) {
    Tone t;
    t.start = start;
    t.duration = dur;
    t.freq = freq;
    t.gain = gain;
    t.decay = decay;
    t.attack = attack;
    t.partials = std::move(partials);
    return t;
}

// The lowpass moves from lpFrom to lpTo over the duration, and lowpassOrder stays at 1 unless the
// caller raises it. The seed is a parameter so that layered or repeated bursts can differ.
Noise Hiss(double start, double dur, double gain, double decay, double lpFrom, double lpTo, double hp,
           std::uint32_t seed, double attack = 0.002) {
    Noise n;
    n.start = start;
    n.duration = dur;
    n.gain = gain;
    n.decay = decay;
    n.lowpassFrom = lpFrom;
    n.lowpassTo = lpTo;
    n.highpass = hp;
    n.seed = seed;
    n.attack = attack;
    return n;
}

// --- sounds the game plays ---

Sound SoftClick() { // sentaku01: every button
    // Reverb works in place and never lengthens a track, so a track has to outlast its notes to
    // leave room for the tail. Here the last note ends at 0.1 s and the track at 0.12 s.
    Track t(0.12);
    t.Add(Note(0, 0.1, 1250, 0.6, 0.018, kWood, 0.001));
    t.Add(Note(0.004, 0.09, 2500, 0.15, 0.012, kSine, 0.001));
    t.Add(Hiss(0, 0.03, 0.25, 0.006, 5000, 2000, 600, 7));
    t.Reverb(0.12, 0.6);
    return synth::Finish(t, 0.55);
}

Sound HoverTick() { // paneltouth2: pointer enters a button
    Track t(0.07);
    t.Add(Note(0, 0.06, 2900, 0.5, 0.009, kSine, 0.001));
    t.Add(Hiss(0, 0.02, 0.15, 0.004, 9000, 6000, 2000, 11));
    return synth::Finish(t, 0.35);
}

Sound RisingChime(const std::vector<double>& notes, double step, double tail, double gain) {
    // For {79, 84, 88, 91} with step 0.08 and tail 0.6 this is 0.92 s. The last note starts at
    // 0.24 s and ends at 0.84 s, which leaves one step for the reverb.
    Track t(step * notes.size() + tail);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // Earlier notes are held longer, by 0.3 of a step for each note still to come: in the same
        // example the first lasts 0.672 s and the last 0.6 s. The unsigned subtraction cannot
        // wrap, since i is below notes.size().
        t.Add(Note(i * step, tail + (notes.size() - i - 1) * step * 0.3, Midi(notes[i]), gain, 0.22, kChime));
        // A short, quiet sine an octave higher marks the start of each note.
        t.Add(Note(i * step, 0.2, Midi(notes[i] + 12), gain * 0.15, 0.05, kSine));
    }
    t.Reverb(0.25, 0.72);
    return synth::Finish(t, 0.7);
}

Sound LowBuzz() { // fuseikai: exercise failed
    Track t(0.62);
    Tone a = Note(0, 0.55, 155, 0.5, 0.35, kBuzz, 0.01);
    a.freqEnd = 118;
    // The copy keeps length, envelope and partials equal, so only the pitch differs. The two tones
    // beat against each other at 6 Hz at the start (161 - 155), slowing to 4 Hz at the end (122 -
    // 118).
    Tone b = a;
    b.freq = 161;
    b.freqEnd = 122;
    t.Add(a);
    t.Add(b);
    t.Reverb(0.1, 0.5);
    return synth::Finish(t, 0.6);
}

Sound Beep(double freq, double dur, double gain) { // PA004 / PA001: count-down
    Track t(dur + 0.25);
    // A decay longer than the note keeps the level fairly even: it is still near half when the
    // release cuts it off. As the only note in the track, its gain cancels out in Finish.
    Tone b = Note(0, dur, freq, gain, dur * 1.5, {{1, 1}, {2, 0.18}, {3, 0.06}}, 0.003);
    t.Add(b);
    t.Reverb(0.2, 0.65);
    return synth::Finish(t, 0.6);
}

Sound StartBeep() { // PA001: the exercise starts
    Track t(0.85);
    t.Add(Note(0, 0.6, Midi(81), 0.5, 0.5, {{1, 1}, {2, 0.25}, {3, 0.08}}, 0.003));
    // Seven semitones above the 880 Hz note, at half its gain and with a shorter decay, so it
    // colours the start and then recedes.
    t.Add(Note(0, 0.6, Midi(88), 0.25, 0.4, kSine, 0.003));
    t.Reverb(0.22, 0.7);
    return synth::Finish(t, 0.65);
}

Sound ClockTick(double freq) { // counthi / countLow
    Track t(0.14);
    t.Add(Note(0, 0.12, freq, 0.6, 0.025, kWood, 0.0008));
    t.Add(Hiss(0, 0.015, 0.2, 0.004, 7000, 4000, 1500, 13));
    t.Reverb(0.1, 0.5);
    return synth::Finish(t, 0.55);
}

Sound Warning() { // SE0103: 20 and 10 seconds left
    Track t(0.75);
    for (int i = 0; i < 3; ++i) {
        // High, low, high: 988, 740, 988 Hz. Each lasts 0.15 s of its 0.2 s slot, and the gap
        // keeps the three beeps apart.
        t.Add(Note(i * 0.2, 0.15, i % 2 ? 740 : 988, 0.45, 0.2, kSquare, 0.004));
    }
    t.Reverb(0.15, 0.6);
    return synth::Finish(t, 0.55);
}

Sound Whoosh(double dur, double from, double to, std::uint32_t seed) { // SE0501: a panel slides in
    Track t(dur);
    // Attack and decay scale with dur, so the swell keeps its shape at other lengths: at 0.4 s it
    // rises for 0.14 s and then fades with a time constant of 0.18 s.
    Noise n = Hiss(0, dur, 0.8, dur * 0.45, from, to, 250, seed, dur * 0.35);
    // Three stages cut more steeply than Hiss's single one, which makes the moving cutoff easier
    // to hear.
    n.lowpassOrder = 3;
    t.Add(n);
    t.Reverb(0.15, 0.6);
    return synth::Finish(t, 0.5);
}

Sound BronzeChime() { // bronze: the points plate
    Track t(1.6);
    t.Add(Note(0, 1.5, Midi(76), 0.5, 0.55, kBell, 0.002));
    t.Add(Note(0.09, 1.3, Midi(83), 0.3, 0.45, kBell, 0.002));
    t.Reverb(0.3, 0.78);
    return synth::Finish(t, 0.7);
}

Sound TimeUp() { // toys05: time is up
    Track t(1.2);
    const double notes[] = {79, 75, 72, 67};
    for (int i = 0; i < 4; ++i) {
        // Notes start every 0.16 s but the first three last 0.2 s, so each runs 40 ms into the
        // next. The last one starts at 0.48 s and rings until 1.18 s, just inside the 1.2 s track.
        Tone n =
            Note(i * 0.16, i == 3 ? 0.7 : 0.2, Midi(notes[i]), 0.45, i == 3 ? 0.35 : 0.12, kSquare, 0.004);
        if (i == 3) {
            n.vibratoRate = 6;
            n.vibratoDepth = 0.35;
        }
        t.Add(n);
    }
    t.Reverb(0.2, 0.65);
    return synth::Finish(t, 0.65);
}

// The melody holds {note, seconds} pairs and may be empty; the chord may not, because its last
// note also sets the bell. The chord enters at the time given by at, whatever the melody's length,
// so callers pass the sum of the melody's durations to make it land as the melody ends.
Sound Fanfare(const std::vector<std::pair<double, double>>& melody, const std::vector<double>& chord,
              double at, double length) {
    Track t(length);
    double time = 0;
    for (auto [note, dur] : melody) {
        // Each note lasts a tenth longer than its slot so that the line sounds joined, while time
        // advances by the plain duration and keeps the rhythm exact.
        t.Add(Note(time, dur * 1.1, Midi(note), 0.4, dur * 1.5, kBrass, 0.015));
        time += dur;
    }
    for (double note : chord) {
        // The chord stops 0.05 s before the track does, so its own release ends it and not the cut
        // at the track's end. The length must therefore exceed at + 0.05.
        Tone c = Note(at, length - at - 0.05, Midi(note), 0.22, 0.7, kBrass, 0.02);
        c.vibratoRate = 5;
        c.vibratoDepth = 0.08;
        t.Add(c);
    }
    // A bell an octave above the chord's last note, which is the highest one in the chords used
    // here.
    t.Add(Note(at, 0.9, Midi(chord.back() + 12), 0.15, 0.4, kBell, 0.002));
    t.Reverb(0.28, 0.75);
    return synth::Finish(t, 0.75);
}

Sound Completion() { // kansei: the game is over
    // The melody takes 3 * 0.12 + 0.3 = 0.66 s, the moment the chord enters.
    return Fanfare({{72, 0.12}, {76, 0.12}, {79, 0.12}, {84, 0.3}}, {72, 76, 79, 84}, 0.66, 1.9);
}

// --- sounds kept in the archive that no screen plays ---

Sound Bubble() { // bb35
    Track t(0.16);
    Tone b = Note(0, 0.12, 420, 0.6, 0.05, kSine, 0.002);
    b.freqEnd = 1300;
    t.Add(b);
    return synth::Finish(t, 0.5);
}

Sound Pluck(double freq, double dur) { // bin, pt02
    Track t(dur + 0.1);
    // Higher partials die two, three and four times as fast, so the tone dulls as it rings. For a
    // 0.35 s pluck the fundamental's time constant is 0.105 s and the fourth partial's about 0.026
    // s.
    t.Add(Note(0, dur, freq, 0.6, dur * 0.3, {{1, 1}, {2, 0.5, 2}, {3, 0.3, 3}, {4, 0.2, 4}}, 0.001));
    t.Reverb(0.2, 0.65);
    return synth::Finish(t, 0.55);
}

Sound Ratchet() { // haglit: a gear turning
    Track t(0.5);
    for (int i = 0; i < 8; ++i) {
        t.Add(Note(i * 0.055, 0.05, 1800 - i * 60, 0.4, 0.008, kWood, 0.0005));
        // A seed for each click keeps the eight noise bursts from being copies of one another.
        t.Add(Hiss(i * 0.055, 0.02, 0.2, 0.004, 6000, 3000, 800, 20 + i));
    }
    return synth::Finish(t, 0.5);
}

Sound Drips() { // jyaguti: a tap dripping
    Track t(0.7);
    for (int i = 0; i < 3; ++i) {
        Tone d = Note(i * 0.2, 0.12, 1500 - i * 200, 0.5, 0.04, kSine, 0.001);
        // Both ends of the glide fall with each drip: 1500 to 700 Hz, then 1300 to 620, then 1100
        // to 540.
        d.freqEnd = 700 - i * 80;
        t.Add(d);
    }
    t.Reverb(0.3, 0.75);
    return synth::Finish(t, 0.5);
}

Sound Boing() { // mervaton: a cheerful character
    Track t(0.6);
    Tone b = Note(0, 0.55, 220, 0.5, 0.3, {{1, 1}, {2, 0.3}}, 0.004);
    b.freqEnd = 440;
    // A fast, wide wobble of 1.2 semitones either way rides on the octave glide.
    b.vibratoRate = 14;
    b.vibratoDepth = 1.2;
    t.Add(b);
    return synth::Finish(t, 0.55);
}

Sound Sparkle(std::uint32_t seed, double length) { // LS009
    Track t(length);
    double notes[] = {88, 91, 93, 96, 98, 100};
    for (int i = 0; i < 9; ++i) {
        // Multiplying by 5 modulo 6 steps backwards through the list, and the seed picks where it
        // starts. Seed 1 plays 91, 88, 100, 98, 96, 93, 91, 88, 100. Starts are length / 14 apart,
        // so at 0.9 s the ninth note ends at about 0.86 s, inside the track.
        t.Add(Note(i * length / 14, 0.35, Midi(notes[(i * 5 + seed) % 6]), 0.25, 0.12, kBell, 0.001));
    }
    t.Reverb(0.35, 0.8);
    return synth::Finish(t, 0.5);
}

Sound Glissando() { // LS011: a magic rise
    Track t(0.9);
    Tone g = Note(0, 0.8, Midi(72), 0.4, 0.6, kChime, 0.02);
    // Two octaves in 0.8 s. The glide is exponential, so the pitch climbs evenly at one octave
    // every 0.4 s.
    g.freqEnd = Midi(96);
    t.Add(g);
    t.Reverb(0.35, 0.8);
    return synth::Finish(t, 0.55);
}

Sound Coin() { // maney01
    Track t(0.5);
    t.Add(Note(0, 0.08, Midi(83), 0.4, 0.1, kSquare, 0.002));
    t.Add(Note(0.08, 0.4, Midi(88), 0.4, 0.15, kSquare, 0.002));
    return synth::Finish(t, 0.5);
}

Sound Coins() { // maney02: coins dropping on a table
    Track t(0.8);
    for (int i = 0; i < 6; ++i) {
        // The remainders scatter the pitches without a random generator: 2600, 2970, 3340, 2810,
        // 3180, 2650 Hz. Odd hits come 20 ms late, so the gaps alternate between 110 and 70 ms. At
        // these pitches kBell's 8.93 partial lies above half the sample rate and is skipped.
        t.Add(Note(i * 0.09 + (i % 2) * 0.02, 0.3, 2600 + (i * 370) % 900, 0.3, 0.06, kBell, 0.0008));
    }
    t.Reverb(0.2, 0.6);
    return synth::Finish(t, 0.5);
}

Sound Flow() { // nagare: a stream flowing
    Track t(1.2);
    // The long attack lets the stream swell in over 0.3 s, and the short rising sines below sit on
    // top of it as bubbles.
    t.Add(Hiss(0, 1.2, 0.8, 0.8, 900, 1600, 200, 41, 0.3));
    for (int i = 0; i < 5; ++i) {
        Tone b = Note(0.1 + i * 0.2, 0.1, 600 + i * 90, 0.15, 0.04, kSine, 0.005);
        b.freqEnd = 900 + i * 90;
        t.Add(b);
    }
    t.Reverb(0.2, 0.6);
    return synth::Finish(t, 0.5);
}

Sound PanelFlip() { // pane08
    Track t(0.2);
    t.Add(Hiss(0, 0.09, 0.6, 0.03, 3000, 6000, 400, 51));
    // The knock comes 60 ms in, while the hiss is still fading, so the two read as one movement.
    t.Add(Note(0.06, 0.1, 900, 0.4, 0.02, kWood, 0.001));
    return synth::Finish(t, 0.5);
}

Sound Pop() { // pot
    Track t(0.2);
    Tone p = Note(0, 0.15, 300, 0.6, 0.04, kSine, 0.001);
    p.freqEnd = 140;
    t.Add(p);
    t.Add(Hiss(0, 0.02, 0.2, 0.005, 2500, 1000, 100, 61));
    return synth::Finish(t, 0.55);
}

Sound Alert() { // SE0104
    Track t(0.6);
    t.Add(Note(0, 0.2, 880, 0.4, 0.25, kSquare, 0.004));
    t.Add(Note(0.2, 0.35, 660, 0.4, 0.2, kSquare, 0.004));
    t.Reverb(0.15, 0.6);
    return synth::Finish(t, 0.5);
}

Sound SelectBlip() { // se08
    Track t(0.22);
    Tone b = Note(0, 0.18, Midi(76), 0.4, 0.08, kSquare, 0.002);
    b.freqEnd = Midi(88);
    t.Add(b);
    return synth::Finish(t, 0.5);
}

Sound Thump() { // SE1101
    Track t(0.4);
    // The fall from 120 to 50 Hz gives the weight; the 30 ms noise burst added below supplies the
    // impact.
    Tone k = Note(0, 0.35, 120, 0.8, 0.1, {{1, 1}, {2, 0.15}}, 0.001);
    k.freqEnd = 50;
    t.Add(k);
    t.Add(Hiss(0, 0.03, 0.3, 0.008, 3000, 800, 80, 71));
    return synth::Finish(t, 0.6);
}

Sound Shaker() { // SE1301
    Track t(0.5);
    for (int i = 0; i < 4; ++i) {
        // Equal lowpass ends mean no sweep, and the 4000 Hz highpass leaves only the bright part
        // of the noise.
        t.Add(Hiss(i * 0.11, 0.09, 0.6, 0.03, 9000, 9000, 4000, 80 + i, 0.01));
    }
    return synth::Finish(t, 0.45);
}

Sound Gong() { // SE1501
    Track t(1.8);
    t.Add(Note(0, 1.75, 196, 0.6, 0.7, kBell, 0.003));
    t.Add(Note(0, 1.5, 293, 0.2, 0.5, kBell, 0.003));
    t.Reverb(0.3, 0.8);
    return synth::Finish(t, 0.6);
}

Sound SkipSwish() { // skip
    Track t(0.25);
    t.Add(Hiss(0, 0.2, 0.6, 0.08, 1500, 9000, 500, 91, 0.05));
    Tone b = Note(0, 0.15, Midi(72), 0.25, 0.08, kSine, 0.003);
    b.freqEnd = Midi(84);
    t.Add(b);
    return synth::Finish(t, 0.5);
}

Sound SlideStereo() { // suru: something slides from left to right
    const double length = 0.7;
    Track left(length), right(length);
    Track dry(length);
    // Noise and tone are mixed once into a mono track, so both follow the same path across the
    // stereo field.
    dry.Add(Hiss(0, 0.65, 0.7, 0.5, 1200, 4000, 300, 101, 0.1));
    Tone s = Note(0, 0.6, 330, 0.2, 0.4, kChime, 0.05);
    s.freqEnd = 660;
    dry.Add(s);
    const std::size_t n = dry.data().size();
    for (std::size_t i = 0; i < n; ++i) {
        double pan = double(i) / n; // 0 left .. 1 right
        // Cosine and sine keep left² + right² constant, so the loudness holds while the sound
        // moves; halfway, both sides get about 0.71. All three tracks have the same length, so one
        // index fits them all.
        left.data()[i] = float(dry.data()[i] * std::cos(pan * M_PI / 2));
        right.data()[i] = float(dry.data()[i] * std::sin(pan * M_PI / 2));
    }
    // Reverb comes after the panning, so echoes stay on the side where they arose while the source
    // moves on. The slightly different room values make the two tails decay differently.
    left.Reverb(0.2, 0.6);
    right.Reverb(0.2, 0.62);
    return synth::FinishStereo(left, right, 0.5);
}

Sound Bubbles() { // syamp: foam
    Track t(0.8);
    for (int i = 0; i < 10; ++i) {
        // Fixed remainders stand in for randomness: the start is delayed by 0 to 32 ms and the
        // pitch lies between 500 and 1199 Hz. Bubble 1 starts at 0.07 + 2 * 0.008 = 0.086 s with
        // 733 Hz.
        Tone b = Note(i * 0.07 + (i * 37 % 5) * 0.008, 0.06, 500 + (i * 233) % 700, 0.3, 0.02, kSine, 0.002);
        b.freqEnd = b.freq * 1.8;
        t.Add(b);
    }
    t.Reverb(0.25, 0.7);
    return synth::Finish(t, 0.5);
}

Sound Squeak() { // toys04
    Track t(0.35);
    Tone s = Note(0, 0.3, 900, 0.5, 0.2, {{1, 1}, {2, 0.4}, {3, 0.2}}, 0.02);
    s.freqEnd = 1400;
    s.vibratoRate = 25;
    s.vibratoDepth = 0.6;
    t.Add(s);
    return synth::Finish(t, 0.5);
}

Sound Wings() { // wings: fluttering
    Track t(0.7);
    for (int i = 0; i < 9; ++i) {
        // Bursts of 60 ms every 70 ms leave a short gap between wing beats, and each has its own
        // seed.
        t.Add(Hiss(i * 0.07, 0.06, 0.6, 0.025, 1800, 900, 200, 111 + i, 0.01));
    }
    return synth::Finish(t, 0.5);
}

Sound StereoFanfare(const std::vector<std::pair<double, double>>& melody, const std::vector<double>& chord,
                    double at, double length) {
    // The melody leans left, the chord right, each with its own room.
    Sound m = Fanfare(melody, {chord[0]}, at, length);
    // With no melody this part is silent until the chord enters. Fanfare returns mono, so
    // samples[i] is frame i in both parts, and equal lengths keep them aligned.
    Sound c = Fanfare({}, chord, at, length);
    Track left(length), right(length);
    for (std::size_t i = 0; i < left.data().size() && i < m.samples.size() && i < c.samples.size(); ++i) {
        // Both parts already peak at 0.75, so these weights alone set the balance. The sum can
        // reach 1.25 * 0.75, about 0.94, before FinishStereo brings it back to 0.75.
        left.data()[i] = 0.8f * m.samples[i] + 0.45f * c.samples[i];
        right.data()[i] = 0.45f * m.samples[i] + 0.8f * c.samples[i];
    }
    return synth::FinishStereo(left, right, 0.75);
}

} // namespace

// Position is the index, so inserting, removing or reordering an entry shifts those after it. The
// channel count is stated apart from the maker and has to match the Sound it returns: 2 for makers
// that end in FinishStereo, 1 for the rest. No sound is rendered until make is called.
std::vector<SoundSpec> SoundArchive() {
    return {
        {"bb35.ogg", 1, Bubble},
        {"bin.ogg", 1, [] { return Pluck(196, 0.35); }},
        {"counthi.ogg", 1, [] { return ClockTick(1760); }},
        {"countLow.ogg", 1, [] { return ClockTick(1175); }},
        {"fuseikai.ogg", 1, LowBuzz},
        {"gattai.ogg", 1, MusicLoop},
        {"haglit.ogg", 1, Ratchet},
        {"jyaguti.ogg", 1, Drips},
        {"kansei.ogg", 1, Completion},
        {"mervaton.ogg", 1, Boing},
        {"LS009.ogg", 1, [] { return Sparkle(1, 0.9); }},
        {"LS011.ogg", 1, Glissando},
        {"maney01.ogg", 1, Coin},
        {"maney02.ogg", 1, Coins},
        {"nagare.ogg", 1, Flow},
        {"PA001.ogg", 1, StartBeep},
        {"PA004.ogg", 1, [] { return Beep(Midi(69), 0.18, 0.5); }},
        {"pane08.ogg", 1, PanelFlip},
        {"paneltouth2.ogg", 1, HoverTick},
        {"piseikai.ogg", 1,
         [] {
             // Two notes seven semitones apart in 0.49 s, a shorter form of the four-note chime
             // used for seikai.ogg.
             return RisingChime({84, 91}, 0.07, 0.35, 0.4);
         }},
        {"pot.ogg", 1, Pop},
        {"pt02.ogg", 1, [] { return Pluck(Midi(79), 0.3); }},
        {"SE0103.ogg", 1, Warning},
        {"SE0104.ogg", 1, Alert},
        {"SE0501.ogg", 1, [] { return Whoosh(0.4, 500, 2500, 31); }},
        {"se08.ogg", 1, SelectBlip},
        {"SE1101.ogg", 1, Thump},
        {"SE1301.ogg", 1, Shaker},
        {"SE1501.ogg", 1, Gong},
        {"seikai.ogg", 1,
         [] {
             return RisingChime({79, 84, 88, 91}, 0.08, 0.6, 0.4);
         }},
        {"sentaku01.ogg", 1, SoftClick},
        {"skip.ogg", 1, SkipSwish},
        {"suru.ogg", 2, SlideStereo},
        {"syamp.ogg", 1, Bubbles},
        {"toys04.ogg", 1, Squeak},
        {"toys05.ogg", 1, TimeUp},
        {"wings.ogg", 1, Wings},
        {"bronze.ogg", 1, BronzeChime},
        {"j14fan.ogg", 2,
         [] {
             // The melody lasts 0.14 + 0.14 + 0.28 = 0.56 s, which is when the chord enters.
             return StereoFanfare({{67, 0.14}, {72, 0.14}, {76, 0.28}}, {60, 67, 72, 76}, 0.56, 1.5);
         }},
        {"j16fan.ogg", 2,
         [] {
             // Three repeated notes and a long one, 3 * 0.12 + 0.36 = 0.72 s, again equal to the
             // chord's entry.
             return StereoFanfare({{74, 0.12}, {74, 0.12}, {74, 0.12}, {79, 0.36}}, {55, 62, 71, 79}, 0.72,
                                  1.7);
         }},
        {"gattai.ogg", 1, MusicLoop},
    };
}

} // namespace zx::assets
