// The three archives the build packs and links into the program: each is a registered resource "BIN"
// whose entries are exactly its manifest's files, and each file reads whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/file/file_dic.h"
#include "engine/file/parse_archive_entry_name.h"
#include "platform/win32/win32.h"
#include "tools/packer/manifest.h"

namespace {

// One packed resource: its id, its manifest's path relative to the source directory, and the entry
// count expected both in the archive header and in the manifest.
struct Archive {
    unsigned id;
    const char* manifest;
    u32 entries;
};

void PrintTo(const Archive& archive, std::ostream* os) {
    *os << archive.id;
}

// Clamps to the content's length, so a file shorter than its signature compares unequal instead of
// being read past its end.
std::string Prefix(const std::string& bytes, size_t n) {
    return bytes.substr(0, std::min(n, bytes.size()));
}

class EmbeddedArchive : public testing::TestWithParam<Archive> {};

TEST_P(EmbeddedArchive, HoldsItsManifestsFilesInOrderAndEachReadsWhole) {
    const Archive& archive = GetParam();
    const HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(archive.id), u"BIN");
    ASSERT_NE(found, nullptr);
    // The pointer refers to the resource data inside the loaded module, so nothing is copied here
    // and there is nothing to free.
    const auto* bytes = static_cast<const u8*>(LockResource(LoadResource(nullptr, found)));
    const DWORD size = SizeofResource(nullptr, found);
    // The header takes 24 bytes. This has to hold before the entry count at offset 16 is read.
    ASSERT_GE(size, 24u);
    EXPECT_EQ(OrvEngine::ReadArchiveWord(bytes + 16), archive.entries);

    const auto lines = zxpack::ReadManifest(std::string(ZX_SOURCE_DIR) + "/" + archive.manifest);
    // This must stop the test on failure, since the loop below indexes lines by record number.
    ASSERT_EQ(lines.size(), archive.entries);
    // The table keeps the manifest's order: in the sound archive the index is the sound.
    for (u32 i = 0; i < archive.entries; ++i) {
        // Records are 12 bytes each and start right after the header, so record 0 is at 24 and
        // record 1 at 36. The three words are size, data offset and name offset.
        const u8* record = bytes + 24 + 12 * i;
        const OrvEngine::SArchiveEntry entry{OrvEngine::ReadArchiveWord(record),
                                             OrvEngine::ReadArchiveWord(record + 4),
                                             OrvEngine::ReadArchiveWord(record + 8)};
        EXPECT_EQ(OrvEngine::ParseArchiveEntryName(entry, bytes, size).path, lines[i].path) << i;
    }

    OrvEngine::CFileDic dic;
    dic.Load(bytes, size);
    for (const zxpack::ManifestLine& line : lines) {
        // The path is widened one char at a time, which is right for ASCII names but would not
        // decode UTF-8.
        const std::unique_ptr<OrvEngine::IFile> file(
            dic.Open(std::u16string(line.path.begin(), line.path.end())));
        ASSERT_NE(file, nullptr) << line.path;
        std::string content(file->GetSize(), '\0');
        u32 got = 0;
        EXPECT_TRUE(file->Read(content.data(), file->GetSize(), &got)) << line.path;
        EXPECT_EQ(got, file->GetSize());
        if (line.path.ends_with(".png")) {
            EXPECT_EQ(Prefix(content, 8), "\x89PNG\r\n\x1a\n") << line.path;
        }
        if (line.path.ends_with(".ogg")) {
            EXPECT_EQ(Prefix(content, 4), "OggS") << line.path;
        }
    }
}

// The loading screen's picture is in the loading archive, and again in the main one that replaces it.
TEST(EmbeddedArchives, TheLoadingPictureIsFoundInBothArchives) {
    // One dictionary loads both archives in turn, 132 first, so the second lookup is answered
    // after 129 has replaced it.
    OrvEngine::CFileDic dic;
    for (const unsigned id : {132u, 129u}) {
        const HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(id), u"BIN");
        ASSERT_NE(found, nullptr);
        dic.Load(static_cast<const u8*>(LockResource(LoadResource(nullptr, found))),
                 SizeofResource(nullptr, found));
        const std::unique_ptr<OrvEngine::IFile> file(dic.Open(u"data/tq/Loading/txt_loding.png"));
        EXPECT_NE(file, nullptr) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Resources, EmbeddedArchive,
                         testing::Values(Archive{129, "data/manifests/main.txt", 85},
                                         Archive{130, "data/manifests/sound.txt", 41},
                                         Archive{132, "data/manifests/loading.txt", 1}),
                         [](const testing::TestParamInfo<Archive>& info) {
                             // A test name may hold only letters, digits and underscores, so the
                             // id is used here and not the manifest path.
                             return std::to_string(info.param.id);
                         });

} // namespace
