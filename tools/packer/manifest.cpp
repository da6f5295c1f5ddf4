#include "tools/packer/manifest.h"

#include <fstream>
#include <stdexcept>

namespace zxpack {

namespace {

std::string Trim(const std::string& s) {
    constexpr const char* kSpace = " \t\r\n";
    const size_t first = s.find_first_not_of(kSpace);
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

} // namespace

std::vector<ManifestLine> ReadManifest(const std::filesystem::path& manifest) {
    std::ifstream in(manifest);
    if (!in)
        throw std::runtime_error("cannot read manifest " + manifest.string());
    std::vector<ManifestLine> lines;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string path = Trim(line);
        if (!path.empty() && path.front() != '#')
            lines.push_back({number, path});
    }
    if (in.bad())
        throw std::runtime_error("cannot read manifest " + manifest.string());
    return lines;
}

std::filesystem::path FindInFolders(const std::string& path,
                                    const std::vector<std::filesystem::path>& folders) {
    for (const std::filesystem::path& folder : folders) {
        std::filesystem::path candidate = folder / path;
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate;
    }
    return {};
}

} // namespace zxpack
