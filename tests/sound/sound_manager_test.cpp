/*
 * Drives the sound manager one Tick at a time against a fake device and a pack that counts its
 * opens. Play and stop calls mostly just mark a slot, and the next Tick opens, starts or stops the
 * sound, so the tests tick before they look at a buffer. Time comes from a lambda over now_, which
 * lets a test step the clock without waiting. The last two tests build their own manager, one
 * without a device and one on a real archive.
 */
#include "sound/sound_manager.h"

#include <gtest/gtest.h>

#include <array>

#include "sound/ram_vorbis_file_pack.h"
#include "tests/sound/fake_dsound.h"
#include "tests/sound/test_sounds.h"

namespace {

using soundtest::FakeBuffer;
using soundtest::FakeDevice;
using soundtest::FakeStream;

// Entries 0-44 as fake streams (44 a long one for the streamed slot), counting the opens.
class FakePack final : public cVorbisFilePack {
public:
    // The manager takes ownership of the pack, so the counts live outside it, in an array the test
    // can still read and that must outlive the pack.
    explicit FakePack(std::array<int, cSoundManager::kSlotCount>& opens) : opens_(opens) {}
    std::unique_ptr<cVorbisStream> OpenStream(uint32_t index) override {
        // Counted before the check below, so a refused index shows up as an attempt; an index past
        // the array makes at() throw.
        ++opens_.at(index);
        if (index > 44)
            return nullptr;
        // The long stream is 2097152 bytes of mono PCM, more than one turn of the 0x140000-byte
        // ring, while the others last a tenth of a second.
        return std::make_unique<FakeStream>(1, 44100, index == 44 ? 1 << 20 : 4410);
    }
    void CloseStream(std::unique_ptr<cVorbisStream> stream) override { stream.reset(); }

private:
    std::array<int, cSoundManager::kSlotCount>& opens_;
};

class ManagerTest : public testing::Test {
protected:
    void SetUp() override {
        manager_.Init(std::make_unique<cVorbisSoundEngine>(nullptr, &device_),
                      std::make_unique<FakePack>(opens_));
        manager_.Resume();
        manager_.SetSEVolume();
        manager_.SetMusicVolume();
    }
    // Matches the slot's sound to the fake buffer behind it. A slot with no sound or no buffer
    // ends in an exception, which fails the test instead of dereferencing null.
    FakeBuffer& BufferOf(uint32_t slot) {
        for (auto& b : device_.buffers) {
            if (manager_.Slot(slot).sound && b.get() == manager_.Slot(slot).sound->GetBuffer())
                return *b;
        }
        throw std::runtime_error("slot has no buffer");
    }

    // The order of these members matters: manager_ comes last and is destroyed first, while the
    // device, clock and counts it reaches by pointer or reference still exist. dir_ comes first,
    // so the current directory is already the temporary one when the rest is built.
    soundtest::TempDir dir_;
    FakeDevice device_;
    DWORD now_ = 5000;
    std::array<int, cSoundManager::kSlotCount> opens_{};
    cSoundManager manager_{[this] { return now_; }};
};

TEST_F(ManagerTest, ARequestTwiceWithinOneTickStartsOnce) {
    manager_.PlaySE(30);
    manager_.PlaySE(30);
    EXPECT_EQ(opens_[30], 0); // nothing happens before the tick
    manager_.Tick();
    // With no new request, a further tick must not open the entry again.
    manager_.Tick();
    EXPECT_EQ(opens_[30], 1);
    // The reference is still used after the slot has moved to a new buffer, which relies on the
    // fake device keeping released buffers.
    FakeBuffer& first = BufferOf(30);
    EXPECT_TRUE(first.playing);
    EXPECT_EQ(first.volume, -250); // the start-up level

    manager_.PlaySE(30);
    manager_.Tick();
    EXPECT_EQ(opens_[30], 2);
    EXPECT_FALSE(first.playing); // the second start cut the first
    EXPECT_EQ(first.refs, 0);
    EXPECT_TRUE(BufferOf(30).playing);
}

TEST_F(ManagerTest, StopAllSEStopsSlotsUpTo43Only) {
    // 43 is the last slot StopAllSE reaches and 44 the first it leaves alone; 0 covers the lower
    // end.
    for (uint32_t i : {0u, 43u, 44u})
        manager_.PlaySE(i);
    manager_.Tick();
    manager_.StopAllSE();
    manager_.Tick();
    EXPECT_FALSE(BufferOf(0).playing);
    EXPECT_FALSE(BufferOf(43).playing);
    EXPECT_EQ(manager_.Slot(0).state, 0);
    EXPECT_TRUE(BufferOf(44).playing);
    EXPECT_EQ(manager_.Slot(44).state, SoundSlot::kPlaying);

    manager_.StopAll();
    manager_.Tick();
    EXPECT_FALSE(BufferOf(44).playing);
}

TEST_F(ManagerTest, DisabledManagerMutesEveryPlayingSoundFromTheNextTick) {
    manager_.PlaySE(3);
    manager_.PlaySE(44);
    manager_.Tick();
    manager_.SetEnabled(false);
    // The switch alone does not touch the buffer; the volume changes in the next tick.
    EXPECT_EQ(BufferOf(3).volume, -250);
    manager_.Tick();
    // -10000 is DirectSound's lowest volume, in hundredths of a decibel. The sound plays on at
    // that level, so enabling it again brings back -250 without a restart.
    EXPECT_EQ(BufferOf(3).volume, -10000);
    EXPECT_EQ(BufferOf(44).volume, -10000);
    manager_.PlaySE(5); // a sound started while disabled starts muted
    manager_.Tick();
    EXPECT_EQ(BufferOf(5).volume, -10000);
    EXPECT_TRUE(BufferOf(5).playing);

    manager_.SetEnabled(true);
    manager_.Tick();
    EXPECT_EQ(BufferOf(3).volume, -250);
    EXPECT_EQ(BufferOf(44).volume, -250);
}

TEST_F(ManagerTest, MusicLoopsInSlot40UntilAStopRequest) {
    manager_.PlayMusic();
    manager_.Tick();
    FakeBuffer& music = BufferOf(40);
    EXPECT_TRUE(music.playing);
    EXPECT_TRUE(music.looping);
    EXPECT_EQ(music.volume, -250);
    // Looping is left to the buffer, so these ticks must not open the entry a second time.
    for (int i = 0; i < 5; ++i)
        manager_.Tick();
    EXPECT_TRUE(music.playing);
    EXPECT_EQ(opens_[40], 1);
    manager_.StopAll();
    manager_.Tick();
    EXPECT_FALSE(music.playing);
}

TEST_F(ManagerTest, PlayMusicStopsAPlayingStreamAtOnce) {
    manager_.PlaySE(44);
    manager_.Tick();
    manager_.PlayMusic();
    // No tick has run since PlayMusic: the streamed buffer is stopped inside the call, while both
    // slot states still wait for the next tick.
    EXPECT_FALSE(BufferOf(44).playing);
    EXPECT_EQ(manager_.Slot(44).state, SoundSlot::kStopRequested);
    EXPECT_EQ(manager_.Slot(40).state, SoundSlot::kStartRequested);
}

TEST_F(ManagerTest, ALoopingStreamSlotRestartsTwoSecondsAfterItFinishes) {
    manager_.PlaySE(44);
    manager_.Tick();
    manager_.Slot(44).loop = 1;
    // Four bytes before the end of the ring is still well short of the stream's 0x200000 bytes, so
    // the sound must not count as finished.
    BufferOf(44).cursor = 0x140000 - 4;
    manager_.Tick();
    ASSERT_FALSE(manager_.Slot(44).sound->IsFinished());
    manager_.Slot(44).sound->Stop(); // finished
    manager_.Tick();                 // the timer starts now
    // At 1999 ms the slot still waits; the next millisecond completes the two seconds. That tick
    // only files a start request, and the tick after it opens the stream, hence the open count of
    // 1 and then 2.
    now_ += 1999;
    manager_.Tick();
    EXPECT_EQ(manager_.Slot(44).state, SoundSlot::kPlaying);
    now_ += 1;
    manager_.Tick();
    EXPECT_EQ(manager_.Slot(44).state, SoundSlot::kStartRequested);
    EXPECT_EQ(opens_[44], 1);
    manager_.Tick();
    EXPECT_EQ(opens_[44], 2);
    EXPECT_TRUE(BufferOf(44).playing);
}

TEST_F(ManagerTest, AnIndexWithoutAnEntryStaysSilentAndIndicesPast47AreIgnored) {
    manager_.PlaySE(45);
    manager_.PlaySE(48);
    // The largest index would be -1 in a signed comparison and slip under an upper limit.
    manager_.PlaySE(0xFFFFFFFF);
    manager_.Tick();
    EXPECT_EQ(opens_[45], 1);
    EXPECT_EQ(manager_.Slot(45).sound, nullptr);
    // The slot counts as playing although the pack gave no stream, so callers must check sound for
    // null.
    EXPECT_EQ(manager_.Slot(45).state, SoundSlot::kPlaying);
    manager_.StartSlot(48); // ignored too
}

TEST(SilentManagerTest, WithoutADeviceEveryRequestIsTakenAndNothingSounds) {
    // Made before the manager, because Init already writes the log into the current directory.
    soundtest::TempDir dir;
    std::array<int, cSoundManager::kSlotCount> opens{};
    cSoundManager manager([] { return DWORD(0); });
    manager.Init(std::make_unique<cVorbisSoundEngine>(nullptr, nullptr), std::make_unique<FakePack>(opens));
    EXPECT_TRUE(manager.IsSilent());
    EXPECT_EQ(dir.Read("SoundLog.txt"), "Create sound device failed.\n");
    manager.Resume();
    manager.SetSEVolume();
    manager.PlaySE(30);
    manager.PlayMusic();
    manager.Tick();
    manager.StopAll();
    manager.Tick();
    for (uint32_t i = 0; i < cSoundManager::kSlotCount; ++i)
        EXPECT_EQ(manager.Slot(i).sound, nullptr);
}

TEST(ManagerWithArchiveTest, Index41LeavesItsSlotSilentAndTheLogNamesIt) {
    soundtest::TempDir dir;
    const auto click = soundtest::EncodeOgg(soundtest::Sine(1000, 8000, 441, 1, 44100), 1, 44100);
    // One click fills all 41 entries, so the last valid index is 40 and 41 is the first without
    // data.
    const auto archive = soundtest::SoundArchive({click}, 41);
    FakeDevice device;
    cSoundManager manager([] { return DWORD(0); });
    manager.Init(std::make_unique<cVorbisSoundEngine>(nullptr, &device),
                 std::make_unique<cRAMVorbisFilePack>(archive.data(), uint32_t(archive.size())));
    manager.SetSEVolume();
    manager.PlaySE(40);
    manager.PlaySE(41);
    manager.Tick();
    EXPECT_NE(manager.Slot(40).sound, nullptr);
    EXPECT_EQ(manager.Slot(41).sound, nullptr);
    // The exact match also shows that slot 40 logged nothing.
    EXPECT_EQ(dir.Read("SoundLog.txt"), "Create in memory stream failed.\nStream index:41\n");
}

} // namespace
