// Memory sounds: one decode into the whole buffer, then one-shot or looped play.
#include "sound/ram_vorbis_sound.h"

namespace {
// Plays a short sound from a buffer that holds all of its PCM. The constructor sizes the buffer,
// Rewind decodes the stream into it, and Play or PlayLoop starts it through Start, so Rewind has
// to come before the first play. A sound that got no buffer stays silent, and the methods here
// check for that.
constexpr DWORD kMemoryFlags = DSBCAPS_CTRLVOLUME | DSBCAPS_GLOBALFOCUS; // 0x8080
}

// stream.get() is read before the move because the base class is initialised before ownedStream_.
cRAMVorbisSound::cRAMVorbisSound(std::unique_ptr<cVorbisStream> stream)
    : cVorbisSound(stream.get()), ownedStream_(std::move(stream)) {
    if (const auto format = FormatOf(kMaxBytes))
        CreateBuffer(*format, kMemoryFlags, DWORD(format->bytes));
    else
        ApplyVolume(0);
}

void cRAMVorbisSound::Start(DWORD flags) {
    ApplyVolume(maxVolume_);
    if (!buffer_)
        return;
    // Muting comes after ApplyVolume, which would otherwise override it.
    if (!enabled_)
        buffer_->SetVolume(kSilent);
    buffer_->Play(0, 0, flags);
}

void cRAMVorbisSound::Play() {
    Start(0);
}

void cRAMVorbisSound::PlayLoop() {
    Start(DSBPLAY_LOOPING);
}

void cRAMVorbisSound::Stop() {
    if (buffer_)
        buffer_->Stop();
}

void cRAMVorbisSound::Update() {
    if (enabled_)
        ApplyVolume(currentVolume_);
    else if (buffer_)
        buffer_->SetVolume(kSilent);
}

void cRAMVorbisSound::Rewind() {
    if (!buffer_)
        return;
    IDirectSoundBuffer8* buffer8 = nullptr;
    if (FAILED(buffer_->QueryInterface(IID_IDirectSoundBuffer8, reinterpret_cast<void**>(&buffer8))))
        return;
    void* data = nullptr;
    DWORD bytes = 0;
    if (SUCCEEDED(buffer8->Lock(0, 0, &data, &bytes, nullptr, nullptr, DSBLOCK_ENTIREBUFFER))) {
        stream_->Read(data, int(bytes), 0);
        buffer8->Unlock(data, bytes, nullptr, 0);
    }
    buffer8->Release();
}
