#include "engine/file/parse_archive_entry_name.h"

#include <gtest/gtest.h>

namespace OrvEngine {
namespace {

// An archive of 8 data bytes followed by the given name text (its zero included by the caller).
SFileEntry Parse(const std::string& name) {
    std::vector<u8> archive(8, 'd');
    archive.insert(archive.end(), name.begin(), name.end());
    return ParseArchiveEntryName({8, 0, 8}, archive.data(), static_cast<u32>(archive.size()));
}

TEST(ParseArchiveEntryName, CutsThePathOutOfItsMarkers) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {std::string("<cuename>\"data/a.png\"</cuename>\0\0", 33), "data/a.png"},
        {std::string("xx<cuename>\"p\"</cuename>tail\0", 29), "p"},
        {std::string("<cuename>\"\"</cuename>\0", 22), ""},
        {std::string("<cuename>\"a\"</cuename>\"</cuename>\0", 34), "a"}, // the first closing marker ends it
        {std::string("<cuename>data/a.png</cuename>\0", 30), ""},
        {std::string("\"</cuename><cuename>\"a\0", 23), ""},   // closing before opening
        {std::string("<cuename>\"</cuename>\0", 21), ""},      // the markers share their quote
        {std::string("<cuename>\"a\0\"</cuename>\0", 25), ""}, // the name ends at its first zero
    };
    for (const auto& [name, path] : cases)
        EXPECT_EQ(Parse(name).path, path) << name;
}

TEST(ParseArchiveEntryName, KeepsTheRangeOfAUsableEntryAndDropsItOtherwise) {
    const SFileEntry good = Parse(std::string("<cuename>\"a\"</cuename>\0", 23));
    EXPECT_EQ(good.dataOffset, 0u);
    EXPECT_EQ(good.size, 8u);
    const SFileEntry bad = Parse(std::string("no markers\0", 11));
    EXPECT_EQ(bad.size, 0u);
}

} // namespace
} // namespace OrvEngine
