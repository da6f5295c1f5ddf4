// cStreamingVorbisSound: a long sound played through a looping ring that each Update refills behind
// the play cursor, with optional fades over the first and last 0x80000 bytes of PCM. The stream
// belongs to the caller. After the last decoded byte the ring is refilled with silence.
#pragma once

#include "platform/win32/event.h"
#include "sound/vorbis_sound.h"

class cStreamingVorbisSound final : public cVorbisSound {
public:
    static constexpr uint32_t kRingBytes = 0x140000;
    static constexpr uint32_t kFadeBytes = 0x80000;

    explicit cStreamingVorbisSound(cVorbisStream* stream);
    ~cStreamingVorbisSound() override;

    void Play() override;
    void PlayLoop() override { Play(); }
    void Stop() override;
    void Update() override;
    void Rewind() override;
    bool IsFinished() const override { return finished_; }

    void SetFadeIn(bool fade) { fadeIn_ = fade; }
    void SetFadeOut(bool fade) { fadeOut_ = fade; }
    uint32_t GetWritten() const { return written_; }
    uint32_t GetWraps() const { return wraps_; }

private:
    // Reads PCM from stream byte `from` into dst and pads with silence after the stream's end.
    void Fill(uint8_t* dst, DWORD bytes, uint64_t from);
    void UpdateVolume(uint64_t played);

    uint32_t written_ = 0;
    HANDLE notificationEvent_ = nullptr;
    uint32_t wraps_ = 0;
    bool finished_ = true;
    float fadeFactor_ = 0.0f;
    bool fadeIn_ = false;
    bool fadeOut_ = false;
    int32_t lastPlayCursor_ = -1;
    uint64_t totalBytes_ = 0;
};
