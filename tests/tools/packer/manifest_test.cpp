/*
 * Checks how a manifest becomes a list of paths and how a path is then looked up on disk.
 * ReadManifest takes a file and ParseManifest takes text plus the name to show in errors; both
 * number lines from 1. FindInFolders tries the folders in the order given. The fixture gives tests
 * that need real files a fresh folder tree.
 */
#include "tools/packer/manifest.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

namespace zxpack {
namespace {

namespace fs = std::filesystem;

// The process id in the folder name keeps test processes running side by side apart; SetUp still
// clears the folder, as an id can come round again.
class ManifestTest : public testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("zx_pack_test_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // The stream is a temporary, so the file is flushed and closed before the path is returned.
    fs::path Write(const fs::path& relative, const std::string& text) {
        const fs::path file = root / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    fs::path root;
};

TEST_F(ManifestTest, KeepsOrderAndLineNumbersAndSkipsBlankAndCommentLines) {
    // Skipped lines still count, hence the numbers 3, 4 and 6. The carriage return and outer
    // spaces are cut off, the repeated path stays, and the last line needs no line feed.
    const fs::path manifest = Write("m.txt", "# main archive\n\ndata/b.png\r\n  data/a.png  \n\ndata/b.png");
    const std::vector<ManifestLine> lines = ReadManifest(manifest);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].number, 3);
    EXPECT_EQ(lines[0].path, "data/b.png");
    EXPECT_EQ(lines[1].number, 4);
    EXPECT_EQ(lines[1].path, "data/a.png");
    EXPECT_EQ(lines[2].number, 6);
}

TEST(ParseManifest, TheFirstRefusedPathNamesItsLine) {
    try {
        ParseManifest("data/a.png\n# ../comment is fine\n../../../../etc/passwd\n/etc/shadow\n", "m.txt");
        ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "m.txt:3: refused ../../../../etc/passwd: the path has a '..' segment");
    }
    EXPECT_TRUE(ParseManifest("", "m.txt").empty());
}

TEST_F(ManifestTest, AMissingManifestIsAnError) {
    EXPECT_THROW(ReadManifest(root / "absent.txt"), std::runtime_error);
}

TEST_F(ManifestTest, TheFirstFolderHoldingTheFileWins) {
    Write("build/data/text.bin", "generated");
    Write("source/data/text.bin", "stale");
    Write("source/data/only.png", "source");
    fs::create_directories(root / "build/data/folder.png"); // a folder is not a file
    Write("source/data/folder.png", "file");
    const std::vector<fs::path> folders{root / "build", root / "source"};
    EXPECT_EQ(FindInFolders("data/text.bin", folders), root / "build/data/text.bin");
    EXPECT_EQ(FindInFolders("data/only.png", folders), root / "source/data/only.png");
    EXPECT_EQ(FindInFolders("data/folder.png", folders), root / "source/data/folder.png");
    // An empty path means that no folder holds the file; the lookup itself does not throw.
    EXPECT_EQ(FindInFolders("data/none.png", folders), fs::path());
}

} // namespace
} // namespace zxpack
