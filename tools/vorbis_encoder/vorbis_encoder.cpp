/*
 * Encodes a whole sound in memory by feeding samples through the libvorbis analysis stages and
 * packing the resulting packets into Ogg pages. The three header packets go out first, then audio
 * in chunks, each drained of finished packets before the next is submitted. An empty chunk ends
 * the stream, after which the remaining pages are flushed and the library states released.
 */
#include "tools/vorbis_encoder/vorbis_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace zx {

namespace {

// The page points into memory owned by the stream state, so its bytes are copied before the next
// call on that stream.
void AppendPage(std::vector<std::uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

} // namespace

std::vector<std::uint8_t> EncodeVorbis(const float* samples, std::size_t frames, int channels, int rate,
                                       float quality, int serial) {
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        throw std::runtime_error("vorbis encoder set-up failed");
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);

    std::vector<std::uint8_t> out;
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    // Flushing forces the headers onto pages of their own, so audio starts on a fresh page as
    // Vorbis in Ogg requires.
    while (ogg_stream_flush(&os, &page) != 0) {
        AppendPage(out, page);
    }

    const std::size_t chunk = 4096;
    for (std::size_t done = 0;; done += chunk) {
        // 10000 frames give chunks of 4096, 4096, 1808 and then 0; with no frames the first round
        // already ends the stream.
        const std::size_t n = done < frames ? std::min(chunk, frames - done) : 0;
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&vd, int(n));
            for (std::size_t i = 0; i < n; ++i) {
                for (int c = 0; c < channels; ++c) {
                    // The library wants one array per channel. In stereo, frame 3 of channel 1
                    // comes from sample 7.
                    buffer[c][i] = samples[(done + i) * std::size_t(channels) + std::size_t(c)];
                }
            }
        }
        vorbis_analysis_wrote(&vd, int(n)); // 0 marks the end of the stream
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            // No packet is taken here because the bitrate manager hands them out below.
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet) == 1) {
                ogg_stream_packetin(&os, &packet);
                // Takes pages as they become ready, leaving a partly filled one for later packets
                // or the final flush.
                while (ogg_stream_pageout(&os, &page) != 0) {
                    AppendPage(out, page);
                }
            }
        }
        if (n == 0) {
            break;
        }
    }
    while (ogg_stream_flush(&os, &page) != 0) {
        AppendPage(out, page);
    }

    // Block and analysis state are cleared before vi, which the analysis state refers to.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

} // namespace zx
