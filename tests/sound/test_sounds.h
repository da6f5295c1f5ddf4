// Test sounds: Ogg Vorbis made with libvorbisenc, decoded back independently of sound/, and packed
// into sound archives with the archive writer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundtest {

// A sine of the given frequency and peak, `frames` frames long, interleaved when stereo.
std::vector<int16_t> Sine(double frequency, int16_t peak, uint32_t frames, int channels, uint32_t rate);
std::vector<uint8_t> EncodeOgg(const std::vector<int16_t>& pcm, int channels, uint32_t rate);
// The PCM of the first logical stream, decoded with plain libvorbisfile.
std::vector<int16_t> DecodeOgg(const std::vector<uint8_t>& ogg);

// An archive of `count` entries "data/tq/SoundData/<i>.ogg": entry i holds oggs[i], or oggs.back()
// for the indices beyond them.
std::vector<uint8_t> SoundArchive(const std::vector<std::vector<uint8_t>>& oggs, uint32_t count);

// Makes a fresh temporary folder the current directory for the test's life, so the failure log
// lands there.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& Path() const { return path_; }
    std::string Read(const std::string& name) const;

private:
    std::string path_;
    std::string previous_;
};

} // namespace soundtest
