// zx_pack <manifest> <output> <search folder>... [--depfile <file>]
// Packs the files a manifest lists, in its order, into one resource archive. Each path is looked up
// in the search folders in turn. With --depfile it also writes a make-style list of the inputs.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "tools/packer/archive_writer.h"
#include "tools/packer/manifest.h"

namespace fs = std::filesystem;

namespace {

// Reads the whole file into memory without newline translation. An empty file gives an empty
// vector, not an error.
std::vector<uint8_t> ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

void WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
    // Written beside the target and renamed, so an interrupted run never leaves half an archive.
    const fs::path temporary = file.string() + ".tmp";
    {
        // The inner scope closes the stream before the rename. The flush forces buffered bytes out
        // while a failure can still be reported, so a short file is not moved over the target.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush())
            throw std::runtime_error("cannot write " + temporary.string());
    }
    fs::rename(temporary, file);
}

std::string DepfileEscape(const std::string& path) {
    std::string out;
    for (const char c : path) {
        if (c == ' ' || c == '#' || c == '\\')
            out.push_back('\\');
        if (c == '$')
            out.push_back('$');
        out.push_back(c);
    }
    return out;
}

// Writes a single rule with the output as target and one input per continued line. Paths are made
// absolute, so the rule does not depend on the directory it is later read from.
void WriteDepfile(const fs::path& depfile, const fs::path& output, const std::vector<fs::path>& inputs) {
    std::ofstream out(depfile, std::ios::trunc);
    out << DepfileEscape(fs::absolute(output).string()) << ":";
    for (const fs::path& input : inputs)
        out << " \\\n  " << DepfileEscape(fs::absolute(input).string());
    out << "\n";
    if (!out.flush())
        throw std::runtime_error("cannot write " + depfile.string());
}

// Returns 2 for a wrong command line, which callers can tell from the 1 that main returns when
// packing fails.
int Usage() {
    std::cerr << "usage: zx_pack <manifest> <output> <search folder>... [--depfile <file>]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    fs::path depfile;
    // The option may stand anywhere. It is removed together with its value so that the remaining
    // arguments can be read by position: "m --depfile d out dir" leaves m, out, dir. The loop must
    // stop after the erase, and a second --depfile would stay as an ordinary argument.
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--depfile") {
            if (i + 1 >= args.size())
                return Usage();
            depfile = args[i + 1];
            args.erase(args.begin() + i, args.begin() + i + 2);
            break;
        }
    }
    // Manifest, output and at least one search folder are required.
    if (args.size() < 3)
        return Usage();
    const fs::path manifest = args[0];
    const fs::path output = args[1];
    const std::vector<fs::path> folders(args.begin() + 2, args.end());

    try {
        std::vector<zxpack::ArchiveEntry> entries;
        // The manifest is itself an input, so a change to the list or its order also makes the
        // archive out of date.
        std::vector<fs::path> inputs{manifest};
        for (const zxpack::ManifestLine& line : zxpack::ReadManifest(manifest)) {
            const fs::path file = zxpack::FindInFolders(line.path, folders);
            if (file.empty()) {
                std::cerr << manifest.string() << ":" << line.number << ": cannot find " << line.path << "\n";
                // Nothing has been written at this point, so a missing file leaves an earlier
                // archive in place.
                return 1;
            }
            // The entry is named by its manifest path, not by the folder it was found in; the
            // located path goes to the depfile list.
            entries.push_back({line.path, ReadBytes(file)});
            inputs.push_back(file);
        }
        // The archive is written before the depfile, so if the depfile fails the run returns 1
        // with the new archive already in place.
        WriteBytes(output, zxpack::BuildArchive(entries));
        if (!depfile.empty())
            WriteDepfile(depfile, output, inputs);
    } catch (const std::exception& error) {
        std::cerr << "zx_pack: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
