// Reading an archive manifest (one archive path per line, in archive order) and finding each
// listed file in a list of folders.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zxpack {

struct ManifestLine {
    int number; // 1-based, for messages
    std::string path;
};

// Blank lines and lines starting with '#' are skipped; surrounding white space is ignored.
// Throws std::runtime_error when the manifest cannot be read.
std::vector<ManifestLine> ReadManifest(const std::filesystem::path& manifest);

// The first folder, in order, that holds path as a regular file; empty when none does.
std::filesystem::path FindInFolders(const std::string& path,
                                    const std::vector<std::filesystem::path>& folders);

} // namespace zxpack
