/*
 * Makes test sounds in a chain: Sine gives PCM, EncodeOgg compresses it and SoundArchive packs the
 * results. Vorbis is lossy, so tests compare with the output of DecodeOgg and not with the
 * original sine. TempDir changes the current directory of the whole process, so nested ones must
 * end in reverse order.
 */
#include "tests/sound/test_sounds.h"

#include <vorbis/vorbisfile.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/packer/archive_writer.h"
#include "tools/vorbis_encoder/vorbis_encoder.h"

namespace soundtest {

std::vector<int16_t> Sine(double frequency, int16_t peak, uint32_t frames, int channels, uint32_t rate) {
    std::vector<int16_t> pcm;
    pcm.reserve(size_t(frames) * channels);
    for (uint32_t i = 0; i < frames; ++i) {
        const double v = peak * std::sin(2.0 * M_PI * frequency * i / rate);
        // The second channel is the first with its sign flipped, so swapped or doubled channels
        // show up in a comparison.
        for (int c = 0; c < channels; ++c)
            pcm.push_back(int16_t(std::lround(c == 0 ? v : -v)));
    }
    return pcm;
}

std::vector<uint8_t> EncodeOgg(const std::vector<int16_t>& pcm, int channels, uint32_t rate) {
    std::vector<float> samples(pcm.size());
    // Scales to floats from -1 up to just below 1: 16384 becomes 0.5 and -32768 becomes -1.
    for (size_t i = 0; i < pcm.size(); ++i)
        samples[i] = pcm[i] / 32768.0f;
    return zx::EncodeVorbis(samples.data(), samples.size() / size_t(channels), channels, int(rate), 0.5f, 1);
}

std::vector<int16_t> DecodeOgg(const std::vector<uint8_t>& ogg) {
    FILE* file = fmemopen(const_cast<uint8_t*>(ogg.data()), ogg.size(), "rb");
    OggVorbis_File vf;
    if (!file || ov_open(file, &vf, nullptr, 0) != 0)
        throw std::runtime_error("ov_open");
    const int channels = ov_info(&vf, -1)->channels;
    // Link 0 is the first logical stream, and the total counts frames, hence the factor for
    // channels below.
    const int64_t total = ov_pcm_total(&vf, 0);
    std::vector<int16_t> pcm(size_t(total) * channels);
    size_t bytes = pcm.size() * 2, done = 0;
    int bitstream = 0;
    // ov_read usually returns less than asked for, so it is called until the buffer is full. Zero
    // or an error ends the loop early, and the resize below drops the unfilled part.
    while (done < bytes) {
        const long got =
            ov_read(&vf, reinterpret_cast<char*>(pcm.data()) + done, int(bytes - done), 0, 2, 1, &bitstream);
        if (got <= 0)
            break;
        done += size_t(got);
    }
    ov_clear(&vf); // closes the file
    pcm.resize(done / 2);
    return pcm;
}

std::vector<uint8_t> SoundArchive(const std::vector<std::vector<uint8_t>>& oggs, uint32_t count) {
    std::vector<zxpack::ArchiveEntry> entries;
    // oggs must not be empty unless count is 0, since the last one fills the gaps.
    for (uint32_t i = 0; i < count; ++i)
        entries.push_back(
            {"data/tq/SoundData/" + std::to_string(i) + ".ogg", i < oggs.size() ? oggs[i] : oggs.back()});
    return zxpack::BuildArchive(entries);
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sound_test_XXXXXX").string();
    // mkdtemp writes the real name over the X's in pattern.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp");
    path_ = pattern;
    previous_ = std::filesystem::current_path().string();
    std::filesystem::current_path(path_);
}

TempDir::~TempDir() {
    // Leaves the folder before deleting it.
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(path_);
}

std::string TempDir::Read(const std::string& name) const {
    // A file that does not exist reads as an empty string, so "no log" and "empty log" look the
    // same to a test.
    std::ifstream in(path_ + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace soundtest
