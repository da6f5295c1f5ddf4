// Reading an archive manifest (one archive path per line, in archive order) and finding each
// listed file in a list of folders.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zxpack {

struct ManifestLine {
    int number; // 1-based, for messages
    std::string path;
};

// Blank lines and lines starting with '#' are skipped; surrounding white space is ignored. Every other
// line is an archive path (ArchivePathFault); throws std::runtime_error naming the manifest and the
// line ("name:3: ...") for the first line that is not, so nothing outside the search folders is read.
std::vector<ManifestLine> ParseManifest(std::string_view text, const std::string& name);

// ParseManifest of the file. Throws std::runtime_error when it cannot be read.
std::vector<ManifestLine> ReadManifest(const std::filesystem::path& manifest);

// The first folder, in order, that holds path as a regular file; empty when none does.
std::filesystem::path FindInFolders(const std::string& path,
                                    const std::vector<std::filesystem::path>& folders);

} // namespace zxpack
