/*
 * Turns manifest text into numbered archive paths and locates such paths on disk. Reading a
 * manifest loads the whole file and hands it to the parser, which trims, filters and checks line
 * by line and stops at the first refused path. Looking files up is a separate step, so parsing
 * does not depend on the listed files being there.
 */
#include "tools/packer/manifest.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "tools/packer/archive_writer.h"

namespace zxpack {

namespace {

std::string Trim(const std::string& s) {
    constexpr const char* kSpace = " \t\r\n";
    const size_t first = s.find_first_not_of(kSpace);
    // Without this exit a blank line would pass npos to substr, which throws.
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

} // namespace

std::vector<ManifestLine> ParseManifest(std::string_view text, const std::string& name) {
    std::vector<ManifestLine> lines;
    std::istringstream in{std::string(text)};
    std::string line;
    // The number advances for skipped lines too, so messages match what an editor shows.
    for (int number = 1; std::getline(in, line); ++number) {
        // Trimming also removes the '\r' of CRLF files and lets an indented '#' start a comment. A
        // '#' further along stays part of the path.
        const std::string path = Trim(line);
        if (path.empty() || path.front() == '#')
            continue;
        if (const std::string fault = ArchivePathFault(path); !fault.empty())
            throw std::runtime_error(name + ":" + std::to_string(number) + ": refused " + path + ": " +
                                     fault);
        lines.push_back({number, path});
    }
    return lines;
}

std::vector<ManifestLine> ReadManifest(const std::filesystem::path& manifest) {
    std::ifstream in(manifest, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read manifest " + manifest.string());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw std::runtime_error("cannot read manifest " + manifest.string());
    return ParseManifest(text, manifest.string());
}

std::filesystem::path FindInFolders(const std::string& path,
                                    const std::vector<std::filesystem::path>& folders) {
    for (const std::filesystem::path& folder : folders) {
        std::filesystem::path candidate = folder / path;
        std::error_code error;
        // The error_code form does not throw on a file system error; such a folder counts as not
        // holding the file and the next is tried.
        if (std::filesystem::is_regular_file(candidate, error))
            return candidate;
    }
    return {};
}

} // namespace zxpack
