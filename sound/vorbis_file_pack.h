// cVorbisFilePack: a sound archive whose entries open as decoder streams, by index.
#pragma once

#include <cstdint>
#include <memory>

#include "sound/vorbis_stream.h"

class cVorbisFilePack {
public:
    virtual ~cVorbisFilePack() = default;
    // A new stream over the entry, or null.
    virtual std::unique_ptr<cVorbisStream> OpenStream(uint32_t index) = 0;
    virtual void CloseStream(std::unique_ptr<cVorbisStream> stream) = 0;
};
