// The memory callbacks and the opening of a stream over them.
#include "sound/ram_vorbis_stream.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// Lets libvorbisfile decode bytes in memory as if they were a seekable file. Open hands the
// library pointers to source_ and file_ inside the new object, so the object must stay at its
// address; the callbacks then read from and move source_.position. The bytes are borrowed, not
// copied.
cRAMVorbisStream::cRAMVorbisStream(const uint8_t* data, uint32_t size) : source_{data, size, 0} {}

std::unique_ptr<cRAMVorbisStream> cRAMVorbisStream::Open(const uint8_t* data, uint32_t size) {
    std::unique_ptr<cRAMVorbisStream> stream(new cRAMVorbisStream(data, size));
    const ov_callbacks callbacks = {&ReadCallback, &SeekCallback, &CloseCallback, &TellCallback};
    if (ov_open_callbacks(&stream->source_, &stream->file_, nullptr, 0, callbacks) != 0)
        return nullptr; // the destructor clears what the failed open left
    return stream;
}

cRAMVorbisStream::~cRAMVorbisStream() {
    // Runs while source_ still exists, since ov_clear passes it to CloseCallback.
    ov_clear(&file_);
}

size_t cRAMVorbisStream::ReadCallback(void* dst, size_t elementSize, size_t count, void* source) {
    auto* s = static_cast<MemorySource*>(source);
    const size_t left = s->size - s->position;
    // Dividing first keeps elementSize * count from overflowing. With size 10 and position 8, a
    // request for 4 one-byte elements copies the last 2.
    const size_t n =
        elementSize != 0 && count > left / elementSize ? left : std::min(elementSize * count, left);
    std::memcpy(dst, s->data + s->position, n);
    s->position += uint32_t(n);
    return n;
}

int cRAMVorbisStream::SeekCallback(void* source, ogg_int64_t offset, int whence) {
    auto* s = static_cast<MemorySource*>(source);
    ogg_int64_t base;
    switch (whence) {
    case SEEK_SET:
        base = 0;
        break;
    case SEEK_CUR:
        base = s->position;
        break;
    case SEEK_END:
        base = s->size;
        break;
    default:
        return 0;
    }
    // Offsets near the limits of 64 bits stop at the ends rather than overflowing.
    ogg_int64_t target;
    if (__builtin_add_overflow(base, offset, &target))
        target = offset < 0 ? 0 : ogg_int64_t(s->size);
    // With size 100, SEEK_END and offset -30 give 70, while offset 20 gives 120 and is clamped to
    // 100.
    s->position = uint32_t(std::clamp<ogg_int64_t>(target, 0, s->size));
    return 0;
}

int cRAMVorbisStream::CloseCallback(void*) {
    return 0;
}

long cRAMVorbisStream::TellCallback(void* source) {
    return long(static_cast<MemorySource*>(source)->position);
}
