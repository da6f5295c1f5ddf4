/*
 * Checks how the sound pack opens Ogg Vorbis entries from an archive in memory, by index and by
 * name, and how it copes with damaged archives. The fixture builds an archive whose entries differ
 * in length, so a stream's sample count shows which entry was opened. The damage cases each change
 * a small archive before a pack is made from it, then compare the indices that still open. Failed
 * opens are checked through the text they leave in SoundLog.txt.
 */
#include "sound/ram_vorbis_file_pack.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "tests/sound/test_sounds.h"

namespace {

using soundtest::TempDir;

// Writes the low byte first, whatever the host's byte order or the offset's alignment. The four
// bytes must already exist, as the vector is not grown.
void Put32(std::vector<uint8_t>& bytes, size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = uint8_t(value >> (8 * i));
}
uint32_t Get32(const std::vector<uint8_t>& bytes, size_t offset) {
    // The top byte is widened to unsigned before its shift, because 0x80 or more shifted by 24
    // would not fit a signed int.
    return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
           uint32_t(bytes[offset + 3]) << 24;
}

class PackTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Entry lengths tell the entries apart: entry i has 1000 + 100 i frames.
        for (uint32_t i = 0; i < 30; ++i)
            oggs_.push_back(
                soundtest::EncodeOgg(soundtest::Sine(440, 8000, 1000 + 100 * i, 1, 22050), 1, 22050));
        // Asks for 41 entries from 30 sounds. Indices from 30 up have the length of sound 29,
        // which OpensEntriesByIndex relies on.
        archive_ = soundtest::SoundArchive(oggs_, 41);
    }

    // A new directory for each test, so no log is carried over. Files that a test creates by a
    // bare name, such as target.txt, are read back through it.
    TempDir dir_;
    static inline std::vector<std::vector<uint8_t>> oggs_;
    static inline std::vector<uint8_t> archive_;
};

TEST_F(PackTest, OpensEntriesByIndex) {
    cRAMVorbisFilePack pack(archive_.data(), uint32_t(archive_.size()));
    ASSERT_TRUE(pack.IsAccepted());
    for (uint32_t i : {0u, 7u, 29u, 40u}) {
        std::unique_ptr<cVorbisStream> stream = pack.OpenStream(i);
        ASSERT_NE(stream, nullptr) << i;
        // Index 7 must give 1700 frames, and index 40 gives 3900, the same as index 29.
        EXPECT_EQ(stream->GetTotalSamples(), 1000 + 100 * std::min(i, 29u)) << i;
        EXPECT_EQ(stream->GetInfo()->channels, 1);
    }
    EXPECT_EQ(dir_.Read("SoundLog.txt"), "");
}

TEST_F(PackTest, IndexBeyondTheEntriesFailsAndLogsIt) {
    cRAMVorbisFilePack pack(archive_.data(), uint32_t(archive_.size()));
    EXPECT_EQ(pack.OpenStream(41), nullptr);
    EXPECT_EQ(dir_.Read("SoundLog.txt"), "Create in memory stream failed.\nStream index:41\n");
    // A second failure replaces the log instead of adding to it.
    EXPECT_EQ(pack.OpenStream(44), nullptr);
    EXPECT_EQ(dir_.Read("SoundLog.txt"),
              "Create in memory stream failed.\nStream index:44\n"); // only the last
}

TEST_F(PackTest, OpensByTheNameBetweenTheQuotes) {
    cRAMVorbisFilePack pack(archive_.data(), uint32_t(archive_.size()));
    std::unique_ptr<cVorbisStream> stream = pack.OpenStream("data/tq/SoundData/29.ogg");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->GetTotalSamples(), 1000 + 100 * 29);
    // The match is case-sensitive and covers the whole name, so neither a different extension case
    // nor a mere beginning of the name opens the entry.
    EXPECT_EQ(pack.OpenStream("data/tq/SoundData/29.OGG"), nullptr);
    EXPECT_EQ(pack.OpenStream("data/tq/SoundData/2"), nullptr);
    EXPECT_EQ(dir_.Read("SoundLog.txt"),
              "Create in memory stream failed.\nStream Name:data/tq/SoundData/2\n");
}

TEST(MatchEntryNameTest, ComparesTheTextBetweenTheFirstTwoQuotes) {
    EXPECT_TRUE(cRAMVorbisFilePack::MatchEntryName("<cuename>\"a/b.ogg\"</cuename>", "a/b.ogg"));
    EXPECT_FALSE(cRAMVorbisFilePack::MatchEntryName("<cuename>\"a/b.ogg\"</cuename>", "a/b.og"));
    // The closing quote is required: without it the entry does not match, even though the text
    // after the first quote is the same.
    EXPECT_FALSE(cRAMVorbisFilePack::MatchEntryName("<cuename>\"a/b.ogg", "a/b.ogg"));
    EXPECT_FALSE(cRAMVorbisFilePack::MatchEntryName("no quotes", ""));
    EXPECT_TRUE(cRAMVorbisFilePack::MatchEntryName("\"\"", ""));
}

// A damaged archive: what is changed, and which indices still open.
struct DamageCase {
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything; they work out
    // their offsets from the bytes they are given.
    void (*damage)(std::vector<uint8_t>&);
    bool accepted;
    std::vector<uint32_t> opening; // of indices 0, 1, 2
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.what;
}

class DamagedPackTest : public PackTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedPackTest, RefusesOrDropsWhatDoesNotFit) {
    // Each case gets its own three-entry archive, as the damage is done in place.
    std::vector<uint8_t> bytes = soundtest::SoundArchive({oggs_[0], oggs_[1], oggs_[2]}, 3);
    GetParam().damage(bytes);
    cRAMVorbisFilePack pack(bytes.data(), uint32_t(bytes.size()));
    // Damage to the header or table refuses the archive as a whole. Damage to a single entry
    // leaves it accepted, and that index alone fails to open.
    EXPECT_EQ(pack.IsAccepted(), GetParam().accepted);
    std::vector<uint32_t> opening;
    for (uint32_t i = 0; i < 3; ++i) {
        if (pack.OpenStream(i))
            opening.push_back(i);
    }
    EXPECT_EQ(opening, GetParam().opening);
}

// The offsets used here follow the layout: total size at 0, version at 4, table position at 12,
// entry count at 16. Entries start at 24 and take 12 bytes each: data length, data offset, name
// offset. The count 0x15555556 times 12 is 2^32 + 8, which in 32 bits looks like a table of 8
// bytes that would fit.
INSTANTIATE_TEST_SUITE_P(
    Archives, DamagedPackTest,
    testing::Values(
        DamageCase{"intact", [](std::vector<uint8_t>&) {}, true, {0, 1, 2}},
        DamageCase{"shorter than the header",
                   [](std::vector<uint8_t>& b) {
                       // One byte less than the 24-byte header. The size field is set to 23 as
                       // well, so the refusal cannot come from a size mismatch.
                       b.resize(23);
                       Put32(b, 0, 23);
                   },
                   false,
                   {}},
        DamageCase{"version 2", [](std::vector<uint8_t>& b) { Put32(b, 4, 2); }, false, {}},
        DamageCase{"total size differs",
                   [](std::vector<uint8_t>& b) { Put32(b, 0, uint32_t(b.size()) + 1); },
                   false,
                   {}},
        DamageCase{"table past the end",
                   [](std::vector<uint8_t>& b) { Put32(b, 12, uint32_t(b.size()) - 20); },
                   false,
                   {}},
        DamageCase{"table inside the header", [](std::vector<uint8_t>& b) { Put32(b, 12, 8); }, false, {}},
        DamageCase{
            "count wraps 32 bits", [](std::vector<uint8_t>& b) { Put32(b, 16, 0x15555556); }, false, {}},
        DamageCase{"data runs past the end",
                   [](std::vector<uint8_t>& b) { Put32(b, 24 + 12, uint32_t(b.size())); },
                   true,
                   {0, 2}},
        DamageCase{"data offset wraps",
                   [](std::vector<uint8_t>& b) { Put32(b, 24 + 12 * 2 + 4, 0xFFFFFFF0u); },
                   true,
                   {0, 1}},
        DamageCase{
            "not Ogg Vorbis", [](std::vector<uint8_t>& b) { b[Get32(b, 24 + 4)] = 'X'; }, true, {1, 2}},
        DamageCase{"name without a zero still opens by index",
                   [](std::vector<uint8_t>& b) {
                       // Points the name of entry 2 at the last byte and makes that byte a letter,
                       // so the name has no end within the archive. Opening by index does not
                       // depend on it.
                       Put32(b, 24 + 12 * 2 + 8, uint32_t(b.size()) - 1);
                       b.back() = 'x';
                   },
                   true,
                   {0, 1, 2}}));

TEST_F(PackTest, EveryOpenFailsOnARefusedArchive) {
    std::vector<uint8_t> bytes = archive_;
    // The size field now disagrees with the real length, so the archive is refused, and opening by
    // index or by name fails.
    Put32(bytes, 0, 7);
    cRAMVorbisFilePack pack(bytes.data(), uint32_t(bytes.size()));
    EXPECT_EQ(pack.OpenStream(0u), nullptr);
    EXPECT_EQ(dir_.Read("SoundLog.txt"), "Create in memory stream failed.\nStream index:0\n");
    EXPECT_EQ(pack.OpenStream("data/tq/SoundData/0.ogg"), nullptr);
    // A null archive of length 0 can be constructed too, and behaves like a refused one.
    cRAMVorbisFilePack none(nullptr, 0);
    EXPECT_EQ(none.OpenStream(0u), nullptr);
}

TEST_F(PackTest, TheLogNeverFollowsALinkNorWritesAnythingButAFile) {
    cRAMVorbisFilePack pack(archive_.data(), uint32_t(archive_.size()));
    { std::ofstream("target.txt") << "keep"; }
    ASSERT_EQ(symlink("target.txt", "SoundLog.txt"), 0);
    EXPECT_EQ(pack.OpenStream(41), nullptr);
    EXPECT_EQ(dir_.Read("target.txt"), "keep");
    // The name has to be free again before the next step, since mkfifo and link fail on an
    // existing one.
    ASSERT_EQ(unlink("SoundLog.txt"), 0);

    ASSERT_EQ(mkfifo("SoundLog.txt", 0600), 0); // no reader: opening for writing must not block
    EXPECT_EQ(pack.OpenStream(41), nullptr);
    ASSERT_EQ(unlink("SoundLog.txt"), 0);

    // A hard link is an ordinary file to look at, so neither a test for symbolic links nor one for
    // the file type would notice it. The target still has to keep its text.
    ASSERT_EQ(link("target.txt", "SoundLog.txt"), 0); // the same file under a second name
    EXPECT_EQ(pack.OpenStream(41), nullptr);
    EXPECT_EQ(dir_.Read("target.txt"), "keep");
}

} // namespace
