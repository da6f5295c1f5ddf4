// The archive packed from fixture/manifest.txt at build time, linked in and registered as resource 900.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/file/file_dic.h"
#include "platform/win32/win32.h"

namespace {

// Binary mode keeps line ends as they are on disk. A file that cannot be opened yields an empty
// string, which then shows up as a content mismatch.
std::string SourceFile(const std::string& path) {
    std::ifstream in(std::string(ZX_SOURCE_DIR) + "/" + path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(EmbeddedArchive, IsARegisteredResourceWhoseEntriesMatchTheirFiles) {
    const HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(900), u"BIN");
    ASSERT_NE(found, nullptr);
    const auto* bytes = static_cast<const u8*>(LockResource(LoadResource(nullptr, found)));
    const DWORD size = SizeofResource(nullptr, found);
    ASSERT_NE(bytes, nullptr);

    OrvEngine::CFileDic dic;
    dic.Load(bytes, size);
    for (const std::string path :
         {"tests/tools/packer/fixture/hello.txt", "tests/tools/packer/fixture/nested/picture.png"}) {
        // Widening the path char by char is correct only because these paths are plain ASCII.
        const std::unique_ptr<OrvEngine::IFile> file(dic.Open(std::u16string(path.begin(), path.end())));
        ASSERT_NE(file, nullptr) << path;
        // The buffer takes its length from the archive's entry, so a wrong stored size also fails
        // the comparison with the source file.
        std::string content(file->GetSize(), '\0');
        u32 got = 0;
        EXPECT_TRUE(file->Read(content.data(), file->GetSize(), &got));
        EXPECT_EQ(content, SourceFile(path)) << path;
    }
}

} // namespace
