// The whole subsystem through SDL's disk audio driver: what the sound thread plays ends up in a file.
#include "sound/sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "tests/sound/test_sounds.h"

namespace {

using namespace std::chrono_literals;

constexpr uint32_t kRate = 44100;
constexpr double kStartGain = 0.7498942; // -250 hundredths of a decibel

class SoundSystemTest : public testing::Test {
protected:
    void SetUp() override {
        output_ = dir_.Path() + "/out.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    }
    void TearDown() override { SoundShutdown(); }

    // The archive's 41 entries: entry 30 an effect, entry 40 the music, the rest a short click.
    void Start(const std::vector<int16_t>& effect, const std::vector<int16_t>& music) {
        std::vector<std::vector<uint8_t>> oggs(41);
        for (auto& ogg : oggs)
            ogg = click_;
        oggs[30] = soundtest::EncodeOgg(effect, 1, kRate);
        oggs[40] = soundtest::EncodeOgg(music, 1, kRate);
        effect_ = soundtest::DecodeOgg(oggs[30]);
        music_ = soundtest::DecodeOgg(oggs[40]);
        archive_ = soundtest::SoundArchive(oggs, 41);
        SoundInit(nullptr, archive_.data(), uint32_t(archive_.size()));
        SoundResume();
        SoundSetSEVolume();
        SoundSetMusicVolume();
    }

    uint64_t FramesWritten() const {
        std::error_code error;
        const auto bytes = std::filesystem::file_size(output_, error);
        return error ? 0 : bytes / 4;
    }

    // Waits until the device has written `frames` frames: it runs at its own pace, slower on a busy machine.
    void WaitForFrames(uint64_t frames) const {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (FramesWritten() < frames && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
        ASSERT_GE(FramesWritten(), frames) << "the audio device stalled";
    }

    // Waits until the output falls silent for a tenth of a second after frame `from`; returns the first
    // frame of that silence. The time it takes depends on the machine, so only its coming is awaited.
    size_t WaitForSilenceAfter(uint64_t from) const {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        for (;;) {
            const auto out = Output();
            size_t run = 0;
            for (size_t i = from; i < out.size(); ++i) {
                run = out[i][0] == 0 && out[i][1] == 0 ? run + 1 : 0;
                if (run == kRate / 10)
                    return i + 1 - run;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                ADD_FAILURE() << "the output never fell silent";
                return out.size();
            }
            std::this_thread::sleep_for(10ms);
        }
    }

    // The output as (left, right) frames; whole frames only while the device still writes.
    std::vector<std::array<int16_t, 2>> Output() const {
        std::ifstream in(output_, std::ios::binary);
        std::vector<std::array<int16_t, 2>> frames;
        std::array<int16_t, 2> f;
        while (in.read(reinterpret_cast<char*>(f.data()), 4))
            frames.push_back(f);
        return frames;
    }

    static size_t FirstSound(const std::vector<std::array<int16_t, 2>>& out, size_t from = 0) {
        for (size_t i = from; i < out.size(); ++i) {
            if (out[i][0] != 0 || out[i][1] != 0)
                return i;
        }
        return out.size();
    }

    soundtest::TempDir dir_;
    std::string output_;
    std::vector<uint8_t> click_ = soundtest::EncodeOgg(soundtest::Sine(2000, 4000, 441, 1, kRate), 1, kRate);
    std::vector<int16_t> effect_, music_;
    std::vector<uint8_t> archive_;
};

TEST_F(SoundSystemTest, AnEffectPlaysOnceAtTheStartUpVolumeOnBothSides) {
    Start(soundtest::Sine(440, 20000, kRate / 2, 1, kRate), soundtest::Sine(220, 8000, kRate, 1, kRate));
    const uint64_t requestedAt = FramesWritten();
    SoundPlaySE(30);
    WaitForFrames(requestedAt + effect_.size() + kRate / 2);
    SoundShutdown();

    const auto out = Output();
    const size_t start = FirstSound(out);
    // The decoded sound, scaled: the first sample that is still heard marks where it starts.
    size_t first = 0;
    while (first < effect_.size() && std::lround(effect_[first] * kStartGain) == 0)
        ++first;
    ASSERT_LT(start + effect_.size() - first, out.size()) << "the effect did not play to its end";
    int worst = 0;
    for (size_t k = first; k < effect_.size(); ++k) {
        const long expected = std::lround(effect_[k] * kStartGain);
        const auto& frame = out[start + k - first];
        worst = std::max<int>(worst,
                              int(std::max(std::labs(frame[0] - expected), std::labs(frame[1] - expected))));
    }
    EXPECT_LE(worst, 1);
    EXPECT_EQ(FirstSound(out, start + effect_.size() - first), out.size()) << "played more than once";
}

TEST_F(SoundSystemTest, DisablingMutesThePlayingMusicForGood) {
    Start(soundtest::Sine(440, 20000, 4410, 1, kRate), soundtest::Sine(330, 16000, kRate, 1, kRate));
    SoundPlayMusic();
    WaitForFrames(FramesWritten() + kRate / 2);
    const uint64_t disabledAt = FramesWritten();
    SoundSetEnabled(false);
    const size_t silentFrom = WaitForSilenceAfter(disabledAt);
    WaitForFrames(silentFrom + kRate / 2);
    SoundShutdown();

    const auto out = Output();
    ASSERT_GT(out.size(), silentFrom + kRate / 2);
    int16_t loudest = 0;
    for (size_t i = 0; i < disabledAt; ++i)
        loudest = std::max<int16_t>(loudest, out[i][0]);
    EXPECT_GT(loudest, 10000);
    // The music plays on, muted: once silent the output stays silent.
    EXPECT_EQ(FirstSound(out, silentFrom), out.size());
}

TEST_F(SoundSystemTest, LoopedMusicKeepsPlayingUntilStopped) {
    constexpr uint32_t kPeriod = kRate / 5; // 200 ms
    Start(soundtest::Sine(440, 20000, 4410, 1, kRate), soundtest::Sine(500, 16000, kPeriod, 1, kRate));
    SoundPlayMusic();
    WaitForFrames(FramesWritten() + 6 * kPeriod);
    const uint64_t stoppedAt = FramesWritten();
    SoundStopAll();
    const size_t silentFrom = WaitForSilenceAfter(stoppedAt);
    WaitForFrames(silentFrom + kRate / 2);
    SoundShutdown();

    const auto out = Output();
    const size_t start = FirstSound(out);
    ASSERT_LT(start + 4 * kPeriod, stoppedAt) << "fewer than four turns before the stop";
    // Each turn repeats the one before, sample for sample.
    size_t differing = 0;
    for (size_t i = start; i < start + 3 * kPeriod; ++i)
        differing += out[i] != out[i + kPeriod];
    EXPECT_EQ(differing, 0u);
    EXPECT_EQ(FirstSound(out, silentFrom), out.size());
}

TEST_F(SoundSystemTest, WithoutADeviceRequestsAreTakenSilently) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Start(soundtest::Sine(440, 20000, 4410, 1, kRate), soundtest::Sine(330, 16000, 4410, 1, kRate));
    SoundPlaySE(30);
    SoundPlayMusic();
    SoundSetEnabled(false);
    std::this_thread::sleep_for(250ms);
    SoundStopAll();
    SoundShutdown();
    EXPECT_EQ(dir_.Read("SoundLog.txt"), "Create sound device failed.\n");
}

TEST_F(SoundSystemTest, InitTwiceKeepsTheFirstAndShutdownEndsEverything) {
    Start(soundtest::Sine(440, 20000, 4410, 1, kRate), soundtest::Sine(330, 16000, 4410, 1, kRate));
    const std::vector<uint8_t> empty(4, 0); // would be refused: every open would fail and log
    SoundInit(nullptr, empty.data(), uint32_t(empty.size()));
    SoundPlaySE(30);
    WaitForFrames(FramesWritten() + kRate / 4);
    SoundShutdown();
    EXPECT_EQ(dir_.Read("SoundLog.txt"), ""); // the second archive never replaced the first
    EXPECT_LT(FirstSound(Output()), Output().size());

    SoundPlaySE(30); // no manager any more: nothing happens
    SoundShutdown();
}

} // namespace
