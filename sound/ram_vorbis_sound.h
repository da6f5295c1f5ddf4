// cRAMVorbisSound: a short effect decoded whole into a buffer of exactly its size. Owns its stream.
#pragma once

#include <memory>

#include "sound/vorbis_sound.h"

class cRAMVorbisSound final : public cVorbisSound {
public:
    // Effects longer than this stay silent rather than taking memory without bound.
    static constexpr uint64_t kMaxBytes = 8u << 20;

    explicit cRAMVorbisSound(std::unique_ptr<cVorbisStream> stream);

    void Play() override;
    void PlayLoop() override;
    void Stop() override;
    void Update() override;
    void Rewind() override;
    bool IsFinished() const override { return !IsPlaying(); }

private:
    void Start(DWORD flags);

    std::unique_ptr<cVorbisStream> ownedStream_;
};
