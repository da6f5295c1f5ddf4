// cVorbisStream: a source of 16-bit little-endian PCM decoded by libvorbisfile.
#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS // the memory callbacks replace them
#include <vorbis/vorbisfile.h>

#include <cstdint>

class cVorbisStream {
public:
    virtual ~cVorbisStream() = default;

    // Decodes up to `bytes` bytes of PCM from byte position bytePos. Gives the bytes written, fewer only
    // at the end of the stream (0 at or past it), or -1 on a decoder error.
    virtual int Read(void* dst, int bytes, uint32_t bytePos);
    // Null when the decoder holds no stream.
    virtual vorbis_info* GetInfo();
    // Samples per channel of the first logical stream; negative on a decoder error.
    virtual int64_t GetTotalSamples();
    virtual int GetBytesPerSample() const { return 2; }
    virtual bool IsEnd() const = 0;
    virtual OggVorbis_File* GetFile() = 0;
    virtual const OggVorbis_File* GetFile() const = 0;
};
