// The committed sounds: each decodes, has its channel count and a sensible length, does not clip,
// and the whole sound archive stays small.
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/golden.h"

namespace {

struct Decoded {
    int channels = 0;
    long rate = 0;
    std::vector<std::int16_t> pcm; // interleaved
};

// Reads the whole file into memory. On false, out may already hold part of the sound.
bool Decode(const std::string& file, Decoded& out) {
    OggVorbis_File vf;
    if (ov_fopen(file.c_str(), &vf) != 0) {
        return false;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    out.channels = info->channels;
    out.rate = info->rate;
    char buffer[8192];
    int section = 0;
    for (;;) {
        // Asks for little-endian, 2-byte, signed samples. The result is a number of bytes, 0 at
        // the end and negative on an error, which is why n / 2 samples are appended.
        long n = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section);
        if (n < 0) {
            ov_clear(&vf);
            return false;
        }
        if (n == 0) {
            break;
        }
        const auto* s = reinterpret_cast<const std::int16_t*>(buffer);
        out.pcm.insert(out.pcm.end(), s, s + n / 2);
    }
    ov_clear(&vf);
    return true;
}

std::vector<std::string> SoundPaths() {
    std::ifstream in(zxtest::SourcePath("data/manifests/sound.txt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(SoundFiles, EachDecodesWithItsChannelsALengthAndHeadroom) {
    const std::set<std::string> stereo = {"data/tq/SoundData/suru.ogg", "data/tq/SoundData/j14fan.ogg",
                                          "data/tq/SoundData/j16fan.ogg"};
    const std::vector<std::string> paths = SoundPaths();
    ASSERT_EQ(paths.size(), 41u);
    for (const std::string& path : paths) {
        Decoded d;
        ASSERT_TRUE(Decode(zxtest::SourcePath(path), d)) << path;
        EXPECT_EQ(d.channels, stereo.count(path) ? 2 : 1) << path;
        EXPECT_TRUE(d.rate == 44100 || d.rate == 22050) << path;
        // pcm holds the samples of all channels, so stereo is halved: 88200 samples at 44100 Hz
        // last one second.
        const double seconds = double(d.pcm.size()) / d.channels / d.rate;
        EXPECT_GT(seconds, 0.05) << path;
        EXPECT_LT(seconds, 10.0) << path;
        int peak = 0;
        double energy = 0;
        for (std::int16_t s : d.pcm) {
            peak = std::max(peak, std::abs(int(s)));
            energy += double(s) * s;
        }
        EXPECT_LT(peak, 31000) << path << " clips";
        // Root mean square over the whole sound, so one loud click in a long silence does not pass
        // for a sound.
        EXPECT_GT(std::sqrt(energy / d.pcm.size()), 500.0) << path << " is nearly silent";
    }
}

TEST(SoundFiles, ArchiveWithEveryEntryStaysUnderOneMegabyte) {
    std::uintmax_t total = 24;
    for (const std::string& path : SoundPaths()) {
        // Table record, data, then the cue name padded to four bytes.
        const std::size_t name = std::string("<cuename>\"" + path + "\"</cuename>").size() + 1;
        // The name is rounded up to a multiple of four: 61 becomes 64 and 64 stays 64. A file
        // listed twice is counted twice.
        total += 12 + std::filesystem::file_size(zxtest::SourcePath(path)) + (name + 3) / 4 * 4;
    }
    EXPECT_LT(total, 1024u * 1024u);
}

TEST(SoundFiles, MusicLoopJoinsItsEndToItsStart) {
    Decoded d;
    ASSERT_TRUE(Decode(zxtest::SourcePath("data/tq/SoundData/gattai.ogg"), d));
    // Also keeps the two windows of 2205 samples below inside the sound and apart from each other.
    ASSERT_GT(d.pcm.size(), 44100u);
    // The jump across the join is of the size of the signal's ordinary sample-to-sample steps.
    double steps = 0;
    for (std::size_t i = 1; i < d.pcm.size(); ++i) {
        steps += std::fabs(double(d.pcm[i]) - d.pcm[i - 1]);
    }
    const double mean = steps / double(d.pcm.size() - 1);
    const double join = std::fabs(double(d.pcm.front()) - d.pcm.back());
    // Playback jumps from the last sample to the first. With a mean step of 200, a jump of up to
    // 1200 passes.
    EXPECT_LE(join, 6 * mean);
    // And the loop is not silent at the join (a fade would make a gap).
    double edge = 0;
    // Adds up 2205 samples from each end, i counting inwards from both, so the mean below divides
    // by 4410.
    for (std::size_t i = 0; i < 2205; ++i) {
        edge += std::fabs(double(d.pcm[i])) + std::fabs(double(d.pcm[d.pcm.size() - 1 - i]));
    }
    EXPECT_GT(edge / 4410, 300.0);
}

} // namespace
