// The game's own sound archive (resource 130) through the sound pack: every entry decodes whole.
#include <gtest/gtest.h>

#include <vector>

#include "platform/win32/win32.h"
#include "sound/ram_vorbis_file_pack.h"
#include "tests/sound/test_sounds.h"

namespace {

class GameSoundArchiveTest : public testing::Test {
protected:
    void SetUp() override {
        const HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(130), u"BIN");
        ASSERT_NE(found, nullptr);
        // The pack is given the resource's memory and size directly. The test stops at a missing
        // resource before it gets here.
        pack_ = std::make_unique<cRAMVorbisFilePack>(LockResource(LoadResource(nullptr, found)),
                                                     SizeofResource(nullptr, found));
        ASSERT_TRUE(pack_->IsAccepted());
    }

    // Holds the SoundLog.txt that the tests read back. It is declared before the pack, so it is
    // destroyed after it.
    soundtest::TempDir dir_;
    std::unique_ptr<cRAMVorbisFilePack> pack_;
};

TEST_F(GameSoundArchiveTest, EveryEntryDecodesWholeAndOnlyThreeAreStereo) {
    for (uint32_t i = 0; i < 41; ++i) {
        std::unique_ptr<cVorbisStream> stream = pack_->OpenStream(i);
        ASSERT_NE(stream, nullptr) << i;
        const int channels = stream->GetInfo()->channels;
        EXPECT_EQ(channels, i == 32 || i == 38 || i == 39 ? 2 : 1) << i;
        const int64_t samples = stream->GetTotalSamples();
        ASSERT_GT(samples, 0) << i;
        // Samples are 16 bits wide, so one frame takes 2 bytes per channel: 1000 stereo frames
        // make 4000 bytes.
        const int bytes = int(2 * channels * samples);
        std::vector<uint8_t> pcm(size_t(bytes) + 64);
        // Asks for 64 bytes more than the stream announces. A result of exactly `bytes` shows that
        // it neither stops early nor runs on.
        EXPECT_EQ(stream->Read(pcm.data(), bytes + 64, 0), bytes) << i;
    }
    EXPECT_EQ(dir_.Read("SoundLog.txt"), "");
}

TEST_F(GameSoundArchiveTest, NamesAndIndicesBeyondTheEntries) {
    std::unique_ptr<cVorbisStream> byName = pack_->OpenStream("data/tq/SoundData/seikai.ogg");
    ASSERT_NE(byName, nullptr);
    // The name has to lead to entry 29. The two streams are compared by their length in samples.
    EXPECT_EQ(byName->GetTotalSamples(), pack_->OpenStream(29u)->GetTotalSamples());
    // The last valid index is 40, so 41 is the first to fail.
    EXPECT_EQ(pack_->OpenStream(41u), nullptr);
    EXPECT_EQ(dir_.Read("SoundLog.txt"), "Create in memory stream failed.\nStream index:41\n");
}

} // namespace
