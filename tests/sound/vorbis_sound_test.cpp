/*
 * Tests the two kinds of sound on fake buffers whose memory, cursor, volume and locks can be
 * inspected. A memory sound decodes its whole stream into one buffer; a streaming sound keeps a
 * looping ring filled and, on each Update, overwrites the part the cursor has passed. The fake
 * stream's samples follow a fixed pattern by index, so the bytes in a buffer reveal which part of
 * the stream they came from. The sounds get no engine argument: constructing the engine is what
 * makes the device available to them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "sound/ram_vorbis_sound.h"
#include "sound/streaming_vorbis_sound.h"
#include "sound/vorbis_sound_engine.h"
#include "tests/sound/fake_dsound.h"

namespace {

using soundtest::FakeBuffer;
using soundtest::FakeDevice;
using soundtest::FakeStream;

constexpr uint32_t R = cStreamingVorbisSound::kRingBytes;

class SoundTest : public testing::Test {
protected:
    SoundTest() : engine_(nullptr, &device_) {}
    // Runs after the derived fixtures have cleaned up and before device_ goes, so a reference left
    // here is one a sound failed to release.
    ~SoundTest() override {
        for (const auto& buffer : device_.buffers)
            EXPECT_EQ(buffer->refs, 0); // every sound released its buffer
    }

    std::unique_ptr<cRAMVorbisSound> Memory(int channels, int64_t frames, long rate = 44100) {
        return std::make_unique<cRAMVorbisSound>(std::make_unique<FakeStream>(channels, rate, frames));
    }
    // Samples of the fake stream as the bytes a buffer holds.
    static bool HoldsStreamBytes(const FakeBuffer& b, uint32_t at, uint32_t bytes, uint64_t from) {
        // Both offsets are in bytes and must be even: byte `from` is sample from / 2.
        for (uint32_t i = 0; i < bytes / 2; ++i) {
            int16_t v;
            std::memcpy(&v, b.memory.data() + at + 2 * i, 2);
            if (v != FakeStream::Pattern(from / 2 + i))
                return false;
        }
        return true;
    }

    FakeDevice device_;
    cVorbisSoundEngine engine_;
};

struct ClampCase {
    int32_t applied, current;
};

void PrintTo(const ClampCase& c, std::ostream* os) {
    *os << c.applied;
}

// Takes only the parameter interface, because TestWithParam would bring in testing::Test a second
// time beside SoundTest.
class ApplyVolumeTest : public SoundTest, public testing::WithParamInterface<ClampCase> {};

TEST_P(ApplyVolumeTest, ClampsBetweenMinimumAndMaximum) {
    auto sound = Memory(1, 100);
    sound->ApplyVolume(GetParam().applied);
    EXPECT_EQ(sound->GetCurrentVolume(), GetParam().current);
    EXPECT_EQ(device_.Last().volume, GetParam().current);
}

// The default range is -5000 to 0. Even -10000 stops at -5000, so full silence cannot be reached
// through ApplyVolume; disabling a sound is what sets it.
INSTANTIATE_TEST_SUITE_P(Defaults, ApplyVolumeTest,
                         testing::Values(ClampCase{-6000, -5000}, ClampCase{100, 0}, ClampCase{-250, -250},
                                         ClampCase{-5000, -5000}, ClampCase{-10000, -5000}));

TEST_F(SoundTest, MemoryBufferHoldsExactlyTheDecodedLength) {
    auto mono = Memory(1, 44100);
    FakeBuffer& b = device_.Last();
    EXPECT_EQ(b.memory.size(), 88200u);
    EXPECT_EQ(b.flags, 0x8080u);
    EXPECT_EQ(b.format.wFormatTag, WAVE_FORMAT_PCM);
    EXPECT_EQ(b.format.nChannels, 1);
    EXPECT_EQ(b.format.nSamplesPerSec, 44100u);
    EXPECT_EQ(b.format.wBitsPerSample, 16);
    EXPECT_EQ(b.format.nBlockAlign, 2);
    EXPECT_EQ(b.format.nAvgBytesPerSec, 88200u);
    EXPECT_EQ(b.volume, 0); // the starting volume is set on the buffer

    auto stereo = Memory(2, 1000, 22050);
    // 1000 stereo frames of 4 bytes make 4000 bytes. At half the rate and twice the frame size,
    // the bytes per second equal those of the mono sound.
    EXPECT_EQ(device_.Last().memory.size(), 4000u);
    EXPECT_EQ(device_.Last().format.nAvgBytesPerSec, 88200u);
}

TEST_F(SoundTest, RewindDecodesTheWholeStreamIntoTheBuffer) {
    auto sound = Memory(1, 3000);
    sound->Rewind();
    EXPECT_TRUE(HoldsStreamBytes(device_.Last(), 0, 6000, 0));
    // All 3000 samples, 6000 bytes, go in under a single lock.
    ASSERT_EQ(device_.Last().locks.size(), 1u);
    EXPECT_EQ(device_.Last().locks[0].bytes, 6000u);
}

TEST_F(SoundTest, MemorySoundPlaysOnceOrLoopedAndFinishesWhenItStops) {
    auto sound = Memory(1, 100);
    FakeBuffer& b = device_.Last();
    sound->SetMaxVolume(-250);
    sound->Play();
    EXPECT_TRUE(b.playing);
    EXPECT_FALSE(sound->IsLooping());
    EXPECT_FALSE(sound->IsFinished());
    EXPECT_EQ(b.volume, -250);
    // The sound keeps no end marker of its own here: it is finished as soon as its buffer no
    // longer plays.
    b.playing = false; // the buffer reached its end
    EXPECT_TRUE(sound->IsFinished());
    sound->PlayLoop();
    EXPECT_TRUE(sound->IsLooping());
    sound->Stop();
    EXPECT_TRUE(sound->IsFinished());
}

TEST_F(SoundTest, DisabledMemorySoundStaysSilentThroughPlayAndEveryUpdate) {
    auto sound = Memory(1, 100);
    FakeBuffer& b = device_.Last();
    sound->SetMaxVolume(-250);
    sound->SetEnabled(false);
    sound->Play();
    EXPECT_EQ(b.volume, -10000);
    // Muting reaches only the buffer. The sound remembers -250, which lets the first Update after
    // enabling restore it.
    EXPECT_EQ(sound->GetCurrentVolume(), -250);
    for (int i = 0; i < 3; ++i) {
        sound->Update();
        EXPECT_EQ(b.volume, -10000);
    }
    EXPECT_EQ(sound->GetCurrentVolume(), -250);
    sound->SetEnabled(true);
    sound->Update();
    EXPECT_EQ(b.volume, -250);
}

TEST_F(SoundTest, StreamsThatNoBufferCanHoldStaySilentAndFinished) {
    // Three channels, a rate of 4000, no frames, a negative length, and 2^40 stereo frames, whose
    // 2^42 bytes do not fit in a 32-bit buffer size. None may create a buffer, and the later calls
    // must cope without one.
    for (auto* stream :
         {new FakeStream(3, 44100, 100), new FakeStream(1, 4000, 100), new FakeStream(1, 44100, 0),
          new FakeStream(2, 44100, int64_t(1) << 40), new FakeStream(1, 44100, -3)}) {
        // This sound owns its stream and frees it at the end of each turn, unlike the streaming
        // sound, which is given a plain pointer.
        cRAMVorbisSound sound{std::unique_ptr<cVorbisStream>(stream)};
        sound.Rewind();
        sound.Play();
        sound.Update();
        EXPECT_EQ(sound.GetBuffer(), nullptr);
        EXPECT_TRUE(sound.IsFinished());
    }
    EXPECT_TRUE(device_.buffers.empty());
}

TEST_F(SoundTest, NoDeviceMeansNoBuffer) {
    cVorbisSoundEngine silent(nullptr, nullptr); // published in place of the fake
    // Declared before the sound, so it is destroyed after it.
    FakeStream stream(1, 44100, 100);
    cStreamingVorbisSound sound(&stream);
    sound.Rewind();
    sound.Play();
    sound.Update();
    EXPECT_TRUE(sound.IsFinished());
    EXPECT_FALSE(sound.IsPlaying());
}

class StreamingTest : public SoundTest {
protected:
    // A stereo stream of `bytes` bytes of PCM, rewound and playing.
    void Start(uint64_t bytes, bool fadeIn = false, bool fadeOut = false) {
        stream_ = std::make_unique<FakeStream>(2, 44100, int64_t(bytes / 4));
        sound_ = std::make_unique<cStreamingVorbisSound>(stream_.get());
        // Must follow the sound's construction directly, since Last() gives the newest buffer.
        buffer_ = &device_.Last();
        // The fades are set before Rewind and Play so that the very first volume already respects
        // them.
        sound_->SetFadeIn(fadeIn);
        sound_->SetFadeOut(fadeOut);
        sound_->Rewind();
        sound_->Play();
    }
    // Plays the part of the device: moves the play cursor, then lets the sound react. A cursor
    // lower than the previous one counts as one wrap, so a test that wants a wrap must step down.
    void UpdateAt(DWORD cursor) {
        buffer_->cursor = cursor;
        sound_->Update();
    }
    void TearDown() override {
        // The sound has only a plain pointer to the stream and has to go first.
        sound_.reset();
        stream_.reset();
    }

    std::unique_ptr<FakeStream> stream_;
    std::unique_ptr<cStreamingVorbisSound> sound_;
    FakeBuffer* buffer_ = nullptr;
};

TEST_F(StreamingTest, RingIsALoopingBufferWithANotificationAtItsLastByte) {
    Start(4 * R);
    EXPECT_EQ(buffer_->memory.size(), 0x140000u);
    EXPECT_EQ(buffer_->flags, 0x18180u);
    EXPECT_TRUE(buffer_->looping);
    ASSERT_EQ(buffer_->notify.positions.size(), 1u);
    // 0x13FFFF is R - 1.
    EXPECT_EQ(buffer_->notify.positions[0].dwOffset, 0x13FFFFu);
    HANDLE event = buffer_->notify.positions[0].hEventNotify;
    // Starting playback must not signal the event by itself.
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    EXPECT_TRUE(HoldsStreamBytes(*buffer_, 0, R, 0));
    SetEvent(event);
    UpdateAt(100);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT); // each update resets it
    // Rewind wrote R bytes. The 100 bytes played since are replaced by the next 100 of the stream,
    // which start at R.
    EXPECT_EQ(sound_->GetWritten(), R + 100);
    EXPECT_TRUE(HoldsStreamBytes(*buffer_, 0, 100, R));
}

TEST_F(StreamingTest, ACursorThatWrapsCountsOneTurnAndRefillsBothEndsOfTheRing) {
    Start(4 * R);
    EXPECT_EQ(sound_->GetWritten(), R);
    UpdateAt(R - 4096);
    // R bytes from Rewind plus the R - 4096 just played.
    EXPECT_EQ(sound_->GetWritten(), 2 * R - 4096);
    EXPECT_TRUE(HoldsStreamBytes(*buffer_, 0, R - 4096, R));
    UpdateAt(4096);
    EXPECT_EQ(sound_->GetWraps(), 1u); // played = R + 4096
    EXPECT_EQ(sound_->GetWritten(), 2 * R + 4096);
    ASSERT_EQ(buffer_->locks.size(), 3u);
    // The stretch to refill runs from R - 4096 over the end of the ring to 4096. It is 8192 bytes
    // under one lock, the third after Rewind and the first update, and its two halves hold
    // consecutive stream bytes.
    EXPECT_EQ(buffer_->locks[2].offset, R - 4096);
    EXPECT_EQ(buffer_->locks[2].bytes, 8192u);
    EXPECT_TRUE(HoldsStreamBytes(*buffer_, R - 4096, 4096, 2 * R - 4096));
    EXPECT_TRUE(HoldsStreamBytes(*buffer_, 0, 4096, 2 * R));
    EXPECT_FALSE(sound_->IsFinished());
}

TEST_F(StreamingTest, FadeInRisesOverTheFirstBytes) {
    Start(4 * R, true, false);
    EXPECT_EQ(buffer_->volume, -5000); // starts at the minimum
    // The rise takes 0x80000 bytes, so 0x40000 is halfway: -5000 + 5000 / 2 = -2500.
    UpdateAt(0x40000);
    EXPECT_EQ(sound_->GetCurrentVolume(), -2500);
    UpdateAt(0x80000);
    EXPECT_EQ(sound_->GetCurrentVolume(), 0);
}

TEST_F(StreamingTest, FadeOutFallsOverTheLastBytesAndTheSoundFinishesAtItsLength) {
    const uint32_t total = R + 0x100000;
    Start(total, false, true);
    sound_->SetMaxVolume(-1000);
    UpdateAt(0x80000);
    EXPECT_EQ(sound_->GetCurrentVolume(), -1000);
    // A step close to the end of the ring is needed first: going straight from 0x80000 to 0xC0000
    // would look like plain forward movement and no wrap would be counted.
    UpdateAt(R - 8);
    UpdateAt(0xC0000); // one wrap: played = total - 0x40000, halfway down
    // The fall runs from the maximum of -1000 to the minimum of -5000 over the last 0x80000 bytes;
    // with 0x40000 left the level is -3000.
    EXPECT_EQ(sound_->GetCurrentVolume(), -5000 + 4000 / 2);
    EXPECT_FALSE(sound_->IsFinished());
    // One turn of 0x140000 plus 0x100000 is exactly the total of 0x240000.
    UpdateAt(0x100000);
    EXPECT_TRUE(sound_->IsFinished());
}

TEST_F(StreamingTest, AfterTheLastDecodedByteTheRingIsRefilledWithSilence) {
    Start(R + 1000);
    UpdateAt(R / 2);
    // Stream bytes R .. R + 1000, then silence up to the cursor.
    EXPECT_TRUE(HoldsStreamBytes(*buffer_, 0, 1000, R));
    EXPECT_TRUE(std::all_of(buffer_->memory.begin() + 1000, buffer_->memory.begin() + R / 2,
                            [](uint8_t b) { return b == 0; }));
    // Back at 0 the cursor has wrapped, so the second half of the ring is refilled. The stream is
    // used up by then, and silence replaces the old sound that would otherwise be heard again.
    UpdateAt(0);
    EXPECT_TRUE(std::all_of(buffer_->memory.begin() + R / 2, buffer_->memory.end(),
                            [](uint8_t b) { return b == 0; }));
}

TEST_F(StreamingTest, AShortStreamFillsTheRestOfTheRingWithSilence) {
    Start(5000);
    // Only stream bytes are counted, not the silence behind them.
    EXPECT_EQ(sound_->GetWritten(), 5000u);
    EXPECT_TRUE(HoldsStreamBytes(*buffer_, 0, 5000, 0));
    EXPECT_TRUE(
        std::all_of(buffer_->memory.begin() + 5000, buffer_->memory.end(), [](uint8_t b) { return b == 0; }));
}

TEST_F(StreamingTest, DisabledStreamIsSilentAndStopFinishesIt) {
    Start(4 * R);
    sound_->SetEnabled(false);
    // As with memory sounds, the mute reaches the buffer through Update.
    UpdateAt(1000);
    EXPECT_EQ(buffer_->volume, -10000);
    sound_->Stop();
    EXPECT_TRUE(sound_->IsFinished());
    EXPECT_FALSE(buffer_->playing);
}

} // namespace
