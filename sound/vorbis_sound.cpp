// The volume model and buffer creation shared by memory and streaming sounds.
#include "sound/vorbis_sound.h"

#include <algorithm>

#include "sound/vorbis_sound_engine.h"

namespace {
constexpr DWORD kMinRate = 8000;
constexpr DWORD kMaxRate = 192000;
} // namespace

cVorbisSound::cVorbisSound(cVorbisStream* stream) : stream_(stream) {}

// Only the buffer is released here; stream_ is left as it is.
cVorbisSound::~cVorbisSound() {
    if (buffer_)
        buffer_->Release();
}

std::optional<cVorbisSound::PcmFormat> cVorbisSound::FormatOf(uint64_t maxBytes) const {
    const vorbis_info* info = stream_->GetInfo();
    if (!info || info->channels < 1 || info->channels > 2)
        return std::nullopt;
    if (info->rate < long(kMinRate) || info->rate > long(kMaxRate))
        return std::nullopt;
    const int64_t samples = stream_->GetTotalSamples();
    // Comparing the sample count first keeps the product below from wrapping for any maxBytes
    // under 2^62. One second of stereo at 44100 Hz gives 2 x 2 x 44100 = 176400 bytes.
    if (samples <= 0 || uint64_t(samples) > maxBytes)
        return std::nullopt;
    const uint64_t bytes = 2 * uint64_t(info->channels) * uint64_t(samples);
    if (bytes > maxBytes)
        return std::nullopt;
    return PcmFormat{WORD(info->channels), DWORD(info->rate), bytes};
}

void cVorbisSound::CreateBuffer(const PcmFormat& format, DWORD flags, DWORD bytes) {
    const cVorbisSoundEngine* engine = cVorbisSoundEngine::Published();
    IDirectSound8* device = engine ? engine->GetDevice() : nullptr;
    // Without a device this ends before ApplyVolume, so buffer_ stays null and the current volume
    // is untouched.
    if (!device)
        return;
    WAVEFORMATEX wave{};
    wave.wFormatTag = WAVE_FORMAT_PCM;
    wave.nChannels = format.channels;
    wave.nSamplesPerSec = format.rate;
    wave.wBitsPerSample = 16;
    wave.nBlockAlign = WORD(2 * format.channels);
    wave.nAvgBytesPerSec = wave.nBlockAlign * format.rate;
    DSBUFFERDESC desc{};
    desc.dwSize = sizeof(desc);
    desc.dwFlags = flags;
    desc.dwBufferBytes = bytes;
    desc.lpwfxFormat = &wave;
    if (FAILED(device->CreateSoundBuffer(&desc, &buffer_, nullptr)))
        buffer_ = nullptr;
    // 0 is clamped like any other value: with a maximum of -600 the sound starts at -600.
    ApplyVolume(0);
}

// The maximum is applied last and so wins when the limits cross: a minimum of -5000 and a maximum
// of -6000 turn 0 into -6000.
void cVorbisSound::ApplyVolume(int32_t v) {
    v = std::max(v, minVolume_);
    v = std::min(v, maxVolume_);
    currentVolume_ = v;
    if (buffer_)
        buffer_->SetVolume(v);
}

bool cVorbisSound::IsPlaying() const {
    DWORD status = 0;
    return buffer_ && SUCCEEDED(buffer_->GetStatus(&status)) && (status & DSBSTATUS_PLAYING);
}

bool cVorbisSound::IsLooping() const {
    DWORD status = 0;
    return buffer_ && SUCCEEDED(buffer_->GetStatus(&status)) && (status & DSBSTATUS_LOOPING);
}

// The clamped value replaces the current volume. With the ApplyVolume above, lowering the maximum
// from 0 to -1000 and raising it again leaves a sound that was at 0 at -1000.
void cVorbisSound::SetMaxVolume(int32_t v) {
    maxVolume_ = v;
    ApplyVolume(currentVolume_);
}
