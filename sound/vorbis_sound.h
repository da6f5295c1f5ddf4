// cVorbisSound: one decoder stream played through one DirectSound buffer, with a volume model of a
// maximum, a minimum and a current volume in hundredths of a decibel, and a mute switch. A sound
// whose buffer could not be made stays silent and counts as finished.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/dsound/dsound.h"
#include "sound/vorbis_stream.h"

class cVorbisSound {
public:
    explicit cVorbisSound(cVorbisStream* stream);
    virtual ~cVorbisSound();
    cVorbisSound(const cVorbisSound&) = delete;
    cVorbisSound& operator=(const cVorbisSound&) = delete;

    virtual void Play() = 0;
    virtual void PlayLoop() = 0;
    // Clamps v to [minimum, maximum], keeps it as the current volume and sets it on the buffer.
    virtual void ApplyVolume(int32_t v);
    virtual void Stop() = 0;
    virtual void Update() = 0;
    virtual void Rewind() = 0;
    virtual bool IsPlaying() const;
    virtual bool IsFinished() const = 0;
    virtual bool IsLooping() const;
    virtual void SetMaxVolume(int32_t v);
    int32_t GetMaxVolume() const { return maxVolume_; }
    void SetMinVolume(int32_t v) { minVolume_ = v; }
    int32_t GetMinVolume() const { return minVolume_; }
    void SetCurrentVolume(int32_t v) { currentVolume_ = v; }
    int32_t GetCurrentVolume() const { return currentVolume_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool IsEnabled() const { return enabled_; }

    IDirectSoundBuffer* GetBuffer() const { return buffer_; }

protected:
    static constexpr LONG kSilent = -10000;

    // Channels, rate and decoded length that a buffer can hold; nothing for a stream that decodes to
    // no sound, to more than two channels, to an odd rate or to more than maxBytes of PCM.
    struct PcmFormat {
        WORD channels;
        DWORD rate;
        uint64_t bytes; // 2 x channels x total samples
    };
    std::optional<PcmFormat> FormatOf(uint64_t maxBytes) const;
    // Makes the buffer on the published engine's device and sets the starting volume.
    void CreateBuffer(const PcmFormat& format, DWORD flags, DWORD bytes);

    int32_t maxVolume_ = 0;
    int32_t minVolume_ = -5000;
    int32_t currentVolume_ = 0;
    bool enabled_ = true;
    cVorbisStream* stream_;
    IDirectSoundBuffer* buffer_ = nullptr;
};
