/*
 * Checks the mixer's arithmetic with plain vectors and no audio device. A Voice describes source
 * samples and a play position; MixVoice resamples it, adds it to an interleaved stereo float
 * buffer and moves the position on, and ToPcm16 turns the finished sum into 16-bit output. The
 * remaining tests cover the volume scale and the two ring-buffer helpers, which split a byte
 * region at the ring's end and tell whether a cursor has gone past a mark.
 */
#include "platform/dsound/mixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace dsound::mixer {
namespace {

struct GainCase {
    int32_t volume;
    float gain;
};

// GoogleTest finds PrintTo by argument-dependent lookup and uses it to show the parameter, in
// place of a dump of the struct's bytes.
void PrintTo(const GainCase& c, std::ostream* os) {
    *os << c.volume;
}

class GainTest : public testing::TestWithParam<GainCase> {};

TEST_P(GainTest, FollowsHundredthsOfADecibel) {
    EXPECT_NEAR(GainFromHundredthsDb(GetParam().volume), GetParam().gain, 1e-5f);
}

// The gain is 10 to the power volume / 2000: -250 gives 10^-0.125 = 0.749894 and -5000 gives
// 10^-2.5. From -10000 down it is cut to zero.
INSTANTIATE_TEST_SUITE_P(Volumes, GainTest,
                         testing::Values(GainCase{0, 1.0f}, GainCase{-250, 0.749894f}, GainCase{-2000, 0.1f},
                                         GainCase{-5000, 0.00316228f}, GainCase{-10000, 0.0f},
                                         GainCase{-12000, 0.0f}));

// At -10000 the formula alone would give 0.00001, which the tolerance above can hardly tell from
// zero, hence the exact comparison.
TEST(MixerTest, SilenceIsExactlyZero) {
    EXPECT_EQ(GainFromHundredthsDb(-10000), 0.0f);
}

// The voice points into the vector, which has to outlive it and must not be resized meanwhile.
Voice MonoVoice(const std::vector<int16_t>& samples, uint32_t rate, bool looping) {
    Voice v;
    v.samples = samples.data();
    v.frames = uint32_t(samples.size());
    v.channels = 1;
    v.rate = rate;
    v.looping = looping;
    return v;
}

TEST(MixerTest, MonoAtTheOutputRateIsCopiedToBothSidesWithGain) {
    const std::vector<int16_t> samples = {1000, -2000, 3000, 4000};
    Voice v = MonoVoice(samples, 44100, false);
    v.gain = 0.5f;
    // Room for six stereo frames while the voice has four: the last two must stay as they were.
    std::vector<float> mix(2 * 6, 0.0f);
    const MixResult r = MixVoice(v, 44100, mix);
    EXPECT_EQ(r.produced, 4u);
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.travelled, 4u);
    EXPECT_EQ(mix, (std::vector<float>{500, 500, -1000, -1000, 1500, 1500, 2000, 2000, 0, 0, 0, 0}));
}

TEST(MixerTest, LoopingVoiceWrapsAndCountsWholeTurns) {
    const std::vector<int16_t> samples = {1, 2, 3};
    Voice v = MonoVoice(samples, 44100, true);
    std::vector<float> mix(2 * 7, 0.0f);
    const MixResult r = MixVoice(v, 44100, mix);
    EXPECT_EQ(r.produced, 7u);
    EXPECT_FALSE(r.ended);
    EXPECT_EQ(r.travelled, 7u);
    // The upper 32 bits of the position hold the frame index. Seven frames through a loop of three
    // end at index 1, while travelled keeps the full 7.
    EXPECT_EQ(v.position >> 32, 1u);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(mix[2 * i], float(i % 3 + 1)) << i;
}

// Rate and gain stay at the Voice's defaults, which have to give one source frame per output frame
// at full level for the samples to come out unchanged.
TEST(MixerTest, StereoKeepsItsSides) {
    const std::vector<int16_t> samples = {100, -100, 200, -200};
    Voice v;
    v.samples = samples.data();
    // Frames count left and right pairs, so four samples make two.
    v.frames = 2;
    v.channels = 2;
    std::vector<float> mix(4, 0.0f);
    MixVoice(v, 44100, mix);
    EXPECT_EQ(mix, (std::vector<float>{100, -100, 200, -200}));
}

TEST(MixerTest, HalfRateIsInterpolatedBetweenFrames) {
    const std::vector<int16_t> samples = {0, 1000, 3000};
    Voice v = MonoVoice(samples, 22050, false);
    std::vector<float> mix(2 * 6, 0.0f);
    // The step is 22050 / 44100 = 0.5 frames, so the outputs read positions 0, 0.5, 1, 1.5, 2 and
    // 2.5; position 1.5 gives (1000 + 3000) / 2 = 2000.
    const MixResult r = MixVoice(v, 44100, mix);
    EXPECT_EQ(r.produced, 6u);
    const std::vector<float> left = {mix[0], mix[2], mix[4], mix[6], mix[8], mix[10]};
    // The last frame has nothing after it and is held.
    EXPECT_EQ(left, (std::vector<float>{0, 500, 1000, 2000, 3000, 3000}));
    EXPECT_TRUE(r.ended);
}

TEST(MixerTest, DoubleRateSkipsEveryOtherFrame) {
    const std::vector<int16_t> samples = {10, 20, 30, 40, 50, 60};
    Voice v = MonoVoice(samples, 88200, false);
    std::vector<float> mix(2 * 3, 0.0f);
    const MixResult r = MixVoice(v, 44100, mix);
    // Three outputs at a step of two source frames: travelled counts the source, not the output.
    EXPECT_EQ(r.travelled, 6u);
    EXPECT_EQ((std::vector<float>{mix[0], mix[2], mix[4]}), (std::vector<float>{10, 30, 50}));
}

TEST(MixerTest, VoicesAddUpAndSaturate) {
    const std::vector<int16_t> loud = {30000, -30000, 5};
    std::vector<float> mix(2 * 3, 0.0f);
    Voice a = MonoVoice(loud, 44100, false);
    // A second voice on the same samples, because MixVoice has moved the first one's position to
    // the end.
    Voice b = MonoVoice(loud, 44100, false);
    MixVoice(a, 44100, mix);
    MixVoice(b, 44100, mix);
    std::vector<int16_t> out(mix.size());
    // The float sum holds 60000 without loss; the limit to the 16-bit range comes in here, after
    // all voices are added.
    ToPcm16(mix, out);
    EXPECT_EQ(out, (std::vector<int16_t>{32767, 32767, -32768, -32768, 10, 10}));
}

TEST(MixerTest, ToPcm16RoundsToNearest) {
    // Truncation would turn -0.6 into 0 and 2.6 into 2.
    const std::vector<float> mix = {0.4f, -0.6f, 2.6f, -32767.7f};
    std::vector<int16_t> out(mix.size());
    ToPcm16(mix, out);
    EXPECT_EQ(out, (std::vector<int16_t>{0, -1, 3, -32768}));
}

struct RingCase {
    uint32_t size, offset, bytes, first, second;
};

void PrintTo(const RingCase& c, std::ostream* os) {
    *os << c.offset << '+' << c.bytes << '/' << c.size;
}

class SplitRingTest : public testing::TestWithParam<RingCase> {};

TEST_P(SplitRingTest, SplitsAtTheRingsEnd) {
    const RingCase c = GetParam();
    const RingRegion r = SplitRing(c.size, c.offset, c.bytes);
    EXPECT_EQ(r.first, c.first);
    EXPECT_EQ(r.second, c.second);
}

// 20 bytes from offset 90 of 100 give 10 up to the end and 10 from the start. An offset equal to
// the size, or more bytes than the ring holds, gives an empty region.
INSTANTIATE_TEST_SUITE_P(Regions, SplitRingTest,
                         testing::Values(RingCase{100, 0, 100, 100, 0}, RingCase{100, 90, 10, 10, 0},
                                         RingCase{100, 90, 20, 10, 10}, RingCase{100, 99, 100, 1, 99},
                                         RingCase{100, 100, 1, 0, 0}, RingCase{100, 0, 101, 0, 0}));

struct MarkCase {
    uint32_t from;
    uint64_t travelled;
    uint32_t mark;
    bool passed;
};

void PrintTo(const MarkCase& c, std::ostream* os) {
    *os << c.from << '+' << c.travelled << " to " << c.mark;
}

class PassedMarkTest : public testing::TestWithParam<MarkCase> {};

TEST_P(PassedMarkTest, LooksAlongTheWayAroundTheRing) {
    const MarkCase c = GetParam();
    EXPECT_EQ(PassedMark(0x140000, c.from, c.travelled, c.mark), c.passed);
}

// A mark counts as passed when its distance ahead of the start, measured around the ring, is at
// most the distance travelled: from 0x13F000 the last byte is 0xFFF away, so 0xFFE falls short.
// With no travel even a mark right under the cursor does not count, nor does one outside the ring.
INSTANTIATE_TEST_SUITE_P(
    Marks, PassedMarkTest,
    testing::Values(MarkCase{0x13F000, 0xFFF, 0x13FFFF, true}, MarkCase{0x13F000, 0xFFE, 0x13FFFF, false},
                    MarkCase{0x13FFFC, 8, 0x13FFFF, true},        // wraps past the last byte
                    MarkCase{0x000010, 0x140000, 0x13FFFF, true}, // a whole turn passes everything
                    MarkCase{0x13FFFF, 0, 0x13FFFF, false}, MarkCase{0, 4, 0x140000, false}));

} // namespace
} // namespace dsound::mixer
