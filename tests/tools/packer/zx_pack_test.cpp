// The zx_pack command: packing a manifest, its depfile, and refusing a manifest it cannot satisfy.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/packer/archive_writer.h"

namespace zxpack {
namespace {

namespace fs = std::filesystem;

class ZxPackTest : public testing::Test {
protected:
    // Both data folders are made here because Write does not create parent folders.
    void SetUp() override {
        root = fs::temp_directory_path() / ("zx_pack_cli_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "source/data");
        fs::create_directories(root / "build/data");
    }
    void TearDown() override { fs::remove_all(root); }

    void Write(const fs::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }

    // A missing file reads as an empty string, so searches in it simply find nothing.
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Runs zx_pack with the arguments and returns its exit code.
    int Run(const std::string& arguments) {
        // The shell splits the arguments at spaces. Messages go to root / "err", which each run
        // overwrites, so a test must read it before the next run.
        const std::string command =
            std::string(ZX_PACK_EXE) + " " + arguments + " 2>" + (root / "err").string();
        // std::system returns a wait status, not an exit code; WEXITSTATUS is valid only after a
        // normal exit, and -1 stands for the other cases.
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path root;
};

// b.txt lies in both folders and build is passed first, so its "generated" must win over "stale".
// The manifest lists b before a, which shows that its order is kept rather than sorted.
TEST_F(ZxPackTest, PacksTheListedFilesInOrderPreferringTheFirstFolder) {
    Write(root / "source/data/a.txt", "from source");
    Write(root / "source/data/b.txt", "stale");
    Write(root / "build/data/b.txt", "generated");
    Write(root / "manifest.txt", "data/b.txt\ndata/a.txt\n");
    const fs::path out = root / "out.bin";
    const fs::path dep = root / "out.d";
    ASSERT_EQ(Run((root / "manifest.txt").string() + " " + out.string() + " " + (root / "build").string() +
                  " " + (root / "source").string() + " --depfile " + dep.string()),
              0);

    const std::vector<ArchiveEntry> expected{
        {"data/b.txt", {'g', 'e', 'n', 'e', 'r', 'a', 't', 'e', 'd'}},
        {"data/a.txt", {'f', 'r', 'o', 'm', ' ', 's', 'o', 'u', 'r', 'c', 'e'}}};
    // Building the expected image in this process lets the test compare the whole output without
    // repeating the layout.
    const std::vector<uint8_t> image = BuildArchive(expected);
    EXPECT_EQ(Read(out), std::string(image.begin(), image.end()));

    const std::string depfile = Read(dep);
    // rfind with position 0 can match only at the start, so this checks that the rule begins with
    // the output as its target.
    EXPECT_EQ(depfile.rfind(out.string() + ":", 0), 0u) << depfile;
    for (const fs::path& input :
         {root / "manifest.txt", root / "build/data/b.txt", root / "source/data/a.txt"})
        EXPECT_NE(depfile.find(input.string()), std::string::npos) << input;
    // The losing copy was not packed, so a change to it must not cause a rebuild.
    EXPECT_EQ(depfile.find("source/data/b.txt"), std::string::npos);
}

TEST_F(ZxPackTest, AMissingFileFailsWithItsLineAndWritesNoArchive) {
    // The first line can be satisfied, so the failure comes after a good entry and must still
    // leave no output behind.
    Write(root / "source/data/a.txt", "a");
    Write(root / "manifest.txt", "data/a.txt\ndata/missing.png\n");
    const fs::path out = root / "out.bin";
    EXPECT_EQ(Run((root / "manifest.txt").string() + " " + out.string() + " " + (root / "source").string()),
              1);
    EXPECT_FALSE(fs::exists(out));
    EXPECT_NE(Read(root / "err").find("manifest.txt:2: cannot find data/missing.png"), std::string::npos);
}

// A manifest naming a file outside the search folders: nothing outside them is packed.
TEST_F(ZxPackTest, APathLeavingTheSearchFoldersIsRefusedWithItsLine) {
    Write(root / "source/data/a.txt", "a");
    Write(root / "secret.txt", "secret");
    const fs::path out = root / "out.bin";
    // Both forms lead to a file that exists, so the refusal cannot come from a failed lookup. With
    // source as the only search folder, "../secret.txt" would reach root / "secret.txt".
    for (const std::string& path : {std::string("../secret.txt"), (root / "secret.txt").string()}) {
        Write(root / "manifest.txt", "data/a.txt\n\n  " + path + "\n");
        EXPECT_EQ(
            Run((root / "manifest.txt").string() + " " + out.string() + " " + (root / "source").string()), 1)
            << path;
        EXPECT_FALSE(fs::exists(out));
        EXPECT_NE(Read(root / "err").find("manifest.txt:3: refused " + path), std::string::npos)
            << Read(root / "err");
    }
}

// No search folder is given. The manifest does not exist either, yet the code is 2 and not 1, so
// the argument count is judged before the manifest is opened.
TEST_F(ZxPackTest, TooFewArgumentsIsAUsageError) {
    EXPECT_EQ(Run((root / "manifest.txt").string() + " " + (root / "out.bin").string()), 2);
}

} // namespace
} // namespace zxpack
