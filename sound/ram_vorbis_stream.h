// cRAMVorbisStream: a decoder stream over Ogg Vorbis bytes in memory, read through libvorbisfile's
// callbacks. The bytes belong to the pack, which outlives its streams.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "sound/vorbis_stream.h"

class cRAMVorbisStream final : public cVorbisStream {
public:
    struct MemorySource {
        const uint8_t* data;
        uint32_t size;
        uint32_t position;
    };

    // Null when the bytes are not Ogg Vorbis.
    static std::unique_ptr<cRAMVorbisStream> Open(const uint8_t* data, uint32_t size);
    ~cRAMVorbisStream() override;

    bool IsEnd() const override { return source_.position == source_.size; }
    OggVorbis_File* GetFile() override { return &file_; }
    const OggVorbis_File* GetFile() const override { return &file_; }

    static size_t ReadCallback(void* dst, size_t elementSize, size_t count, void* source);
    // Moves within 0 to size, clamping; an unknown whence leaves the position. Always 0.
    static int SeekCallback(void* source, ogg_int64_t offset, int whence);
    static int CloseCallback(void* source);
    static long TellCallback(void* source);

private:
    cRAMVorbisStream(const uint8_t* data, uint32_t size);

    MemorySource source_;
    OggVorbis_File file_{};
};
