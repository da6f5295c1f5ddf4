// Reading PCM at a byte position: seek to the sample, then decode until the request is filled.
#include "sound/vorbis_stream.h"

int cVorbisStream::Read(void* dst, int bytes, uint32_t bytePos) {
    const vorbis_info* info = GetInfo();
    if (!info || info->channels < 1 || bytes < 0)
        return -1;
    OggVorbis_File* file = GetFile();
    const int64_t frameBytes = int64_t(GetBytesPerSample()) * info->channels;
    const int64_t sample = bytePos / frameBytes;
    const int64_t total = GetTotalSamples();
    if (total < 0)
        return -1;
    if (sample >= total)
        return 0;
    if (ov_pcm_tell(file) != sample && ov_pcm_seek(file, sample) != 0)
        return -1;
    auto* out = static_cast<char*>(dst);
    int done = 0;
    while (done < bytes) {
        int bitstream = 0;
        const long got = ov_read(file, out + done, bytes - done, 0, 2, 1, &bitstream);
        if (got > 0)
            done += int(got);
        else if (got == 0)
            break;
        else if (got != OV_HOLE) // a hole is a gap in the data; decoding goes on after it
            return -1;
    }
    return done;
}

vorbis_info* cVorbisStream::GetInfo() {
    return ov_info(GetFile(), -1);
}

int64_t cVorbisStream::GetTotalSamples() {
    return ov_pcm_total(GetFile(), 0);
}
