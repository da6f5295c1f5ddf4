/*
 * Checks the image that BuildArchive makes from a list of entries, and the path functions it goes
 * with. Word and RecordAt decode the image without help from the writer, so the layout is spelled
 * out here a second time: a 24-byte header, a 12-byte record per entry, then the data of each
 * entry directly followed by its stored name. EntryName supplies the expected name bytes, and its
 * own test pins their form. ArchivePathFault gives the reason for refusing a path, or an empty
 * string.
 */
#include "tools/packer/archive_writer.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zxpack {
namespace {

// Reads a little-endian value. The caller must keep at + 3 inside the image, since the index is
// not checked. Widening each byte to uint32_t before the shift keeps a top byte of 0x80 or more
// out of an int's sign bit.
uint32_t Word(const std::vector<uint8_t>& image, size_t at) {
    return uint32_t{image[at]} | uint32_t{image[at + 1]} << 8 | uint32_t{image[at + 2]} << 16 |
           uint32_t{image[at + 3]} << 24;
}

struct Record {
    uint32_t size, data, name;
};

// Record 1 starts at 24 + 12 = 36: size at 36, data offset at 40, name offset at 44. Both offsets
// count from the start of the image.
Record RecordAt(const std::vector<uint8_t>& image, size_t index) {
    const size_t at = 24 + 12 * index;
    return {Word(image, at), Word(image, at + 4), Word(image, at + 8)};
}

TEST(BuildArchive, HeaderDescribesTheImage) {
    // The entry without data still gets a record and a name, so the image takes 24 + 2 * 12 + (3 +
    // 28) + (0 + 28) = 107 bytes.
    const std::vector<ArchiveEntry> entries{{"a.png", {1, 2, 3}}, {"b.png", {}}};
    const std::vector<uint8_t> image = BuildArchive(entries);
    EXPECT_EQ(Word(image, 0), image.size());
    EXPECT_EQ(Word(image, 4), 3u);
    EXPECT_EQ(Word(image, 8), 20u);
    EXPECT_EQ(Word(image, 12), 24u);
    EXPECT_EQ(Word(image, 16), 2u);
    EXPECT_EQ(Word(image, 20), 0u);
}

TEST(BuildArchive, AnEmptyListGivesAHeaderOnly) {
    const std::vector<uint8_t> image = BuildArchive({});
    EXPECT_EQ(image.size(), 24u);
    EXPECT_EQ(Word(image, 16), 0u);
}

// The stored name is <cuename>"path"</cuename> (21 characters around the path) plus a zero,
// zero-padded to a multiple of 4; path lengths 1 to 4 cover every remainder.
TEST(EntryName, IsZeroTerminatedAndPaddedToAMultipleOfFour) {
    // "ab" needs 21 + 2 + 1 = 24 bytes and gets no padding; "abc" needs 25 and grows to 28.
    const std::vector<std::pair<std::string, size_t>> cases{{"a", 24}, {"ab", 24}, {"abc", 28}, {"abcd", 28}};
    for (const auto& [path, size] : cases) {
        const std::string name = EntryName(path);
        EXPECT_EQ(name.size(), size) << path;
        EXPECT_EQ(name.substr(0, name.find('\0')), "<cuename>\"" + path + "\"</cuename>");
        EXPECT_EQ(name.find_first_not_of('\0', name.find('\0')), std::string::npos) << path;
    }
}

// The sound archive's layout: 41 entries put the first data at 516; a 26-character path gives a
// 47-character name that needs no padding, so the next data follows at 4566 + 48.
TEST(BuildArchive, DataFollowsTheTableAndEachNameFollowsItsData) {
    std::vector<ArchiveEntry> entries(41);
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i].path = "data/tq/sound/se_" + std::to_string(100 + i) + "_a.ogg";
        // Sizes from 1 to 40 show that data is not aligned, and a fill byte that differs per entry
        // exposes data stored under the wrong record.
        entries[i].data.assign(i == 0 ? 4050 : i, static_cast<uint8_t>(i));
    }
    // The literal offsets below hold only for this path length.
    ASSERT_EQ(entries[0].path.size(), 26u);
    const std::vector<uint8_t> image = BuildArchive(entries);

    const Record first = RecordAt(image, 0);
    EXPECT_EQ(first.size, 4050u);
    EXPECT_EQ(first.data, 516u);
    EXPECT_EQ(first.name, 4566u);
    EXPECT_EQ(RecordAt(image, 1).data, 4614u);

    uint32_t expected = 516;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Record record = RecordAt(image, i);
        EXPECT_EQ(record.data, expected) << i;
        EXPECT_EQ(record.name, record.data + record.size) << i;
        EXPECT_TRUE(std::equal(entries[i].data.begin(), entries[i].data.end(), image.begin() + record.data));
        const std::string name = EntryName(entries[i].path);
        EXPECT_TRUE(std::equal(name.begin(), name.end(), image.begin() + record.name)) << i;
        // The next data starts right after the padded name: entry 1 has one byte at 4614, its name
        // at 4615, and entry 2 starts at 4663.
        expected = record.name + static_cast<uint32_t>(name.size());
    }
    EXPECT_EQ(expected, image.size()); // the archive ends with the last name
}

TEST(BuildArchive, KeepsARepeatedPathAsTwoEntries) {
    const std::vector<ArchiveEntry> entries{{"same", {1}}, {"same", {2, 2}}};
    const std::vector<uint8_t> image = BuildArchive(entries);
    EXPECT_EQ(Word(image, 16), 2u);
    EXPECT_EQ(RecordAt(image, 1).size, 2u);
}

TEST(BuildArchive, RefusesPathsThatCannotBeStoredOrLeaveTheTree) {
    const std::vector<std::string> paths{"",
                                         "with\"quote",
                                         std::string("nul\0x", 5),
                                         "tab\tx",
                                         "caf\xc3\xa9",
                                         "/etc/passwd",
                                         "../../../../etc/passwd",
                                         "data/../../secret",
                                         "data/..",
                                         "..",
                                         "data/./a.png",
                                         "./data/a.png",
                                         "data//a.png",
                                         "data/",
                                         "data\\a.png",
                                         "</cuename>a.png"};
    for (const std::string& path : paths) {
        // The entry below has no data, so the path alone can make BuildArchive throw.
        EXPECT_NE(ArchivePathFault(path), "") << path;
        const std::vector<ArchiveEntry> entries{{path, {}}};
        EXPECT_THROW(BuildArchive(entries), std::invalid_argument) << path;
    }
    // Dots are refused only as a whole segment, so "..x" and "x.." pass. The closing tag passes at
    // the end of a path, though it is refused at the start above.
    for (const std::string path :
         {"data/tq/Loading/txt_loding.png", "a", "data/..x/x..", ".hidden/a.b", "a</cuename>"})
        EXPECT_EQ(ArchivePathFault(path), "") << path;
}

} // namespace
} // namespace zxpack
