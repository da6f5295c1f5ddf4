// The packer's manifest: any text is refused or gives paths that pack into an archive in which the
// engine's file dictionary finds every one of them.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "engine/file/file_dic.h"
#include "tools/packer/archive_writer.h"
#include "tools/packer/manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1u << 16)
        return 0;
    std::vector<zxpack::ManifestLine> lines;
    try {
        lines =
            zxpack::ParseManifest(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.txt");
    } catch (const std::runtime_error&) {
        return 0;
    }
    std::vector<zxpack::ArchiveEntry> entries;
    for (const zxpack::ManifestLine& line : lines) {
        const std::string joined = (std::filesystem::path("/folder") / line.path).lexically_normal().string();
        if (joined.rfind("/folder/", 0) != 0 || joined.size() == 8)
            __builtin_trap(); // a path that is not a file inside the search folder
        entries.push_back({line.path, std::vector<uint8_t>(entries.size() % 5, uint8_t(entries.size()))});
    }
    const std::vector<uint8_t> archive = zxpack::BuildArchive(entries);
    OrvEngine::CFileDic dictionary;
    dictionary.Load(archive.data(), uint32_t(archive.size()));
    for (const zxpack::ArchiveEntry& entry : entries) {
        const std::unique_ptr<OrvEngine::IFile> file(
            dictionary.Open(std::u16string(entry.path.begin(), entry.path.end())));
        // A path packed twice is found as its first entry, whose size may differ.
        if (!file)
            __builtin_trap();
    }
    return 0;
}
