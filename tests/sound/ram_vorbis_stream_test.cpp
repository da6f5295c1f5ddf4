/*
 * Checks the stream that decodes Ogg Vorbis from memory on two levels. The callback tests build a
 * Source by hand, call the static seek, read and tell functions on it and look at the position
 * they leave behind. The stream tests open encoded bytes and compare what Read returns with PCM
 * that DecodeOgg made from the same bytes. The encoded sounds and their PCM are made once for the
 * suite and shared by its tests, which only read them.
 */
#include "sound/ram_vorbis_stream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "tests/sound/test_sounds.h"

namespace {

using Source = cRAMVorbisStream::MemorySource;

struct SeekCase {
    uint32_t start;
    int64_t offset;
    int whence;
    uint32_t position;
};

// GoogleTest finds this through the namespace of SeekCase, so the two must stay in the same
// namespace for failures to show readable values.
void PrintTo(const SeekCase& c, std::ostream* os) {
    *os << c.start << " by " << c.offset << " whence " << c.whence;
}

class SeekCallbackTest : public testing::TestWithParam<SeekCase> {};

TEST_P(SeekCallbackTest, MovesAndClampsIntoTheData) {
    const uint8_t data[100] = {};
    Source source{data, 100, GetParam().start};
    // A seek reports success even when the target was clamped or the whence is unknown.
    EXPECT_EQ(cRAMVorbisStream::SeekCallback(&source, GetParam().offset, GetParam().whence), 0);
    EXPECT_EQ(source.position, GetParam().position);
    EXPECT_EQ(cRAMVorbisStream::TellCallback(&source), long(GetParam().position));
}

// From 100 bytes, -30 from the end gives 70, and -11 from position 10 would give -1 and so stops
// at 0. The INT64 extremes must clamp too, although INT64_MAX added to 100 does not fit in 64
// bits. Whence 7 is none of the three standard values and leaves the position at 10.
INSTANTIATE_TEST_SUITE_P(Seeks, SeekCallbackTest,
                         testing::Values(SeekCase{10, 0, SEEK_END, 100}, SeekCase{10, 5, SEEK_END, 100},
                                         SeekCase{10, -30, SEEK_END, 70}, SeekCase{10, 40, SEEK_SET, 40},
                                         SeekCase{10, -1, SEEK_SET, 0}, SeekCase{10, 25, SEEK_CUR, 35},
                                         SeekCase{10, -11, SEEK_CUR, 0}, SeekCase{10, 1000, SEEK_CUR, 100},
                                         SeekCase{10, INT64_MAX, SEEK_END, 100},
                                         SeekCase{10, INT64_MIN, SEEK_CUR, 0}, SeekCase{10, 5, 7, 10}));

TEST(ReadCallbackTest, CopiesNoFurtherThanTheData) {
    const uint8_t data[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Position 6 of 10 leaves 4 bytes, so a request for 8 is cut to 4, and the next one, at the
    // end, gives 0.
    Source source{data, 10, 6};
    uint8_t out[16] = {};
    EXPECT_EQ(cRAMVorbisStream::ReadCallback(out, 1, 8, &source), 4u);
    EXPECT_EQ(std::memcmp(out, data + 6, 4), 0);
    EXPECT_EQ(source.position, 10u);
    EXPECT_EQ(cRAMVorbisStream::ReadCallback(out, 1, 8, &source), 0u);
    source.position = 0;
    // The result counts bytes, not whole items: no item of SIZE_MAX bytes fits, yet 10 comes back.
    EXPECT_EQ(cRAMVorbisStream::ReadCallback(out, SIZE_MAX, 2, &source), 10u); // a product past 64 bits
}

class StreamReadTest : public testing::Test {
protected:
    // Runs before the first fixture object exists, which is why the sounds are static members.
    static void SetUpTestSuite() {
        ogg_ = soundtest::EncodeOgg(soundtest::Sine(300, 12000, 5000, 1, 22050), 1, 22050);
        pcm_ = soundtest::DecodeOgg(ogg_);
        stereoOgg_ = soundtest::EncodeOgg(soundtest::Sine(300, 12000, 3000, 2, 44100), 2, 44100);
        stereoPcm_ = soundtest::DecodeOgg(stereoOgg_);
    }
    static inline std::vector<uint8_t> ogg_, stereoOgg_;
    static inline std::vector<int16_t> pcm_, stereoPcm_;
};

TEST_F(StreamReadTest, ReadsAMonoEntryWholeInOneCall) {
    auto stream = cRAMVorbisStream::Open(ogg_.data(), uint32_t(ogg_.size()));
    ASSERT_NE(stream, nullptr);
    ASSERT_EQ(stream->GetTotalSamples(), 5000);
    std::vector<int16_t> out(5000);
    // 5000 mono frames of 2 bytes are 10000 bytes; Read has to gather them all in one call.
    EXPECT_EQ(stream->Read(out.data(), 10000, 0), 10000);
    EXPECT_EQ(out, pcm_);
    EXPECT_TRUE(stream->IsEnd());
}

TEST_F(StreamReadTest, ReadsFromAnyBytePositionAndShortAtTheEnd) {
    auto stream = cRAMVorbisStream::Open(stereoOgg_.data(), uint32_t(stereoOgg_.size()));
    ASSERT_NE(stream, nullptr);
    // A stereo frame is two 16-bit samples, 4 bytes, so the stream is 12000 bytes long.
    const uint32_t length = 4 * 3000;
    std::vector<int16_t> out(2000);
    // Forward, backward and within a frame (a position rounds down to its frame).
    for (uint32_t pos : {4000u, 400u, 4002u}) {
        ASSERT_EQ(stream->Read(out.data(), 4000, pos), 4000) << pos;
        // Byte 4002 lies in frame 1000, whose first sample has index 2000, the same as for byte
        // 4000.
        const size_t first = (pos / 4) * 2;
        EXPECT_TRUE(std::equal(out.begin(), out.end(), stereoPcm_.begin() + first)) << pos;
    }
    // From byte 11000 only 1000 bytes are left; a start at or past the end gives 0, not an error.
    EXPECT_EQ(stream->Read(out.data(), 4000, length - 1000), 1000);
    EXPECT_EQ(stream->Read(out.data(), 4000, length), 0);
    EXPECT_EQ(stream->Read(out.data(), 4000, length + 4000), 0);
}

TEST(StreamOpenTest, BytesThatAreNotOggVorbisGiveNoStream) {
    const std::vector<uint8_t> junk(4000, 0x4F);
    EXPECT_EQ(cRAMVorbisStream::Open(junk.data(), uint32_t(junk.size())), nullptr);
    EXPECT_EQ(cRAMVorbisStream::Open(junk.data(), 0), nullptr);
}

} // namespace
