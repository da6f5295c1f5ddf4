/*
 * Builds the asset tree under a data folder. The picture and sound tables drive both the manifests
 * and the files, so a listed picture or sound and its file on disk come from the same entry.
 * GenerateAll renders the pictures, then the window icon, then each distinct sound, and writes the
 * manifests last. FileFor maps archive paths to disk and WriteBytes does the writing. An exception
 * stops the run and leaves the files written so far in place.
 */
#include "tools/asset_generator/generator.h"

#include <fstream>
#include <set>
#include <stdexcept>

#include "tools/asset_generator/picture.h"
#include "tools/asset_generator/sound.h"

namespace zx::assets {

namespace {

constexpr const char* kSoundDir = "data/tq/SoundData/";
constexpr float kVorbisQuality = 0.4f;

const char* const kLanguageFiles[] = {"data/tq/Language/text_e.bin", "data/tq/Language/text_g.bin",
                                      "data/tq/Language/text_f.bin", "data/tq/Language/text_s.bin",
                                      "data/tq/Language/text_i.bin"};

// "data/tq/x.png" -> dataDir/tq/x.png
std::filesystem::path FileFor(const std::filesystem::path& dataDir, const std::string& archivePath) {
    const std::string prefix = "data/";
    // A path shorter than the prefix also compares unequal, so "dat" throws as well.
    if (archivePath.compare(0, prefix.size(), prefix) != 0) {
        throw std::runtime_error("archive path outside data/: " + archivePath);
    }
    return dataDir / archivePath.substr(prefix.size());
}

void WriteBytes(const std::filesystem::path& file, const std::vector<unsigned char>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Covers a failed open too, since writing to an unopened stream leaves it in a failed state.
    if (!out) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    WriteBytes(file, std::vector<unsigned char>(text.begin(), text.end()));
}

} // namespace

std::vector<std::string> MainManifest() {
    std::vector<std::string> paths;
    for (const PictureSpec& p : AllPictures()) {
        paths.push_back(p.path);
    }
    // The language files follow the pictures in the list, but GenerateAll does not produce them.
    paths.insert(paths.end(), std::begin(kLanguageFiles), std::end(kLanguageFiles));
    return paths;
}

std::vector<std::string> SoundManifest() {
    std::vector<std::string> paths;
    for (const SoundSpec& s : SoundArchive()) {
        // Repeated files stay in the list, so every archive entry keeps its index; GenerateAll
        // writes such a file once.
        paths.push_back(kSoundDir + s.file);
    }
    return paths;
}

std::vector<std::string> LoadingManifest() {
    return {"data/tq/Loading/txt_loding.png"};
}

int GenerateAll(const std::filesystem::path& dataDir) {
    int written = 0;
    for (const PictureSpec& p : AllPictures()) {
        WriteBytes(FileFor(dataDir, p.path), RenderPicture(p));
        ++written;
    }
    WriteBytes(dataDir / "icon/zenthorix.bmp", RenderWindowIcon());
    ++written;
    std::set<std::string> done;
    const std::vector<SoundSpec> sounds = SoundArchive();
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        if (!done.insert(sounds[i].file).second) {
            continue; // a second entry of the same file
        }
        synth::Sound s = sounds[i].make();
        if (s.channels != sounds[i].channels) {
            throw std::runtime_error("channel count differs for " + sounds[i].file);
        }
        // The last argument follows the archive index, not the number of files written, so
        // skipping a duplicate does not shift later entries: index 5 gets 1005 either way.
        WriteBytes(FileFor(dataDir, kSoundDir + sounds[i].file),
                   synth::Encode(s, kVorbisQuality, int(1000 + i)));
        ++written;
    }
    WriteLines(dataDir / "manifests/main.txt", MainManifest());
    WriteLines(dataDir / "manifests/sound.txt", SoundManifest());
    WriteLines(dataDir / "manifests/loading.txt", LoadingManifest());
    // The three manifests are not counted in written.
    return written + 3;
}

} // namespace zx::assets
