#include "tests/sound/test_sounds.h"

#include <vorbis/vorbisenc.h>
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

namespace soundtest {

std::vector<int16_t> Sine(double frequency, int16_t peak, uint32_t frames, int channels, uint32_t rate) {
    std::vector<int16_t> pcm;
    pcm.reserve(size_t(frames) * channels);
    for (uint32_t i = 0; i < frames; ++i) {
        const double v = peak * std::sin(2.0 * M_PI * frequency * i / rate);
        for (int c = 0; c < channels; ++c)
            pcm.push_back(int16_t(std::lround(c == 0 ? v : -v)));
    }
    return pcm;
}

std::vector<uint8_t> EncodeOgg(const std::vector<int16_t>& pcm, int channels, uint32_t rate) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, long(rate), 0.5f) != 0)
        throw std::runtime_error("vorbis_encode_init_vbr");
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);

    std::vector<uint8_t> out;
    auto append = [&out](const ogg_page& page) {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    };
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&os, &page) != 0)
        append(page);

    const size_t frames = pcm.size() / channels;
    constexpr size_t kChunk = 1024;
    size_t done = 0;
    bool eos = false;
    while (!eos) {
        const size_t n = std::min(kChunk, frames - done);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, int(n));
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = pcm[(done + i) * channels + c] / 32768.0f;
            vorbis_analysis_wrote(&vd, int(n));
            done += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) {
                    append(page);
                    if (ogg_page_eos(&page))
                        eos = true;
                }
            }
        }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

std::vector<int16_t> DecodeOgg(const std::vector<uint8_t>& ogg) {
    FILE* file = fmemopen(const_cast<uint8_t*>(ogg.data()), ogg.size(), "rb");
    OggVorbis_File vf;
    if (!file || ov_open(file, &vf, nullptr, 0) != 0)
        throw std::runtime_error("ov_open");
    const int channels = ov_info(&vf, -1)->channels;
    const int64_t total = ov_pcm_total(&vf, 0);
    std::vector<int16_t> pcm(size_t(total) * channels);
    size_t bytes = pcm.size() * 2, done = 0;
    int bitstream = 0;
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
    for (uint32_t i = 0; i < count; ++i)
        entries.push_back(
            {"data/tq/SoundData/" + std::to_string(i) + ".ogg", i < oggs.size() ? oggs[i] : oggs.back()});
    return zxpack::BuildArchive(entries);
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sound_test_XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp");
    path_ = pattern;
    previous_ = std::filesystem::current_path().string();
    std::filesystem::current_path(path_);
}

TempDir::~TempDir() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(path_);
}

std::string TempDir::Read(const std::string& name) const {
    std::ifstream in(path_ + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace soundtest
