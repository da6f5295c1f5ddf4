// Secondary buffers: format checks, Lock/Unlock through a copy, play state and the play cursor.
#include "platform/dsound/sound_buffer.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "platform/dsound/direct_sound.h"
#include "platform/dsound/notify.h"
#include "platform/win32/event.h"

namespace dsound {
namespace {

constexpr DWORD kSupportedFlags =
    DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPOSITIONNOTIFY | DSBCAPS_GLOBALFOCUS | DSBCAPS_GETCURRENTPOSITION2;

bool SameIid(REFIID a, REFIID b) {
    // A GUID's fields leave no padding, so comparing raw bytes is exact.
    return std::memcmp(&a, &b, sizeof(GUID)) == 0;
}

} // namespace

HRESULT SoundBuffer::CheckDescription(const DSBUFFERDESC* desc) {
    if (!desc || desc->dwSize != sizeof(DSBUFFERDESC) || !desc->lpwfxFormat)
        return DSERR_INVALIDPARAM;
    if ((desc->dwFlags & ~kSupportedFlags) != 0)
        return DSERR_INVALIDPARAM;
    const WAVEFORMATEX& f = *desc->lpwfxFormat;
    if (f.wFormatTag != WAVE_FORMAT_PCM || f.wBitsPerSample != 16 || (f.nChannels != 1 && f.nChannels != 2))
        return DSERR_BADFORMAT;
    if (f.nSamplesPerSec < DSBFREQUENCY_MIN || f.nSamplesPerSec > DSBFREQUENCY_MAX)
        return DSERR_BADFORMAT;
    // The derived fields must agree with the others: 16-bit stereo at 44100 Hz needs a block of 4
    // and 176400 bytes per second. This also rules out a zero block before the division below.
    if (f.nBlockAlign != 2 * f.nChannels || f.nAvgBytesPerSec != f.nBlockAlign * f.nSamplesPerSec)
        return DSERR_BADFORMAT;
    if (desc->dwBufferBytes < DSBSIZE_MIN || desc->dwBufferBytes > DSBSIZE_MAX ||
        desc->dwBufferBytes % f.nBlockAlign != 0)
        return DSERR_INVALIDPARAM;
    return DS_OK;
}

SoundBuffer::SoundBuffer(DirectSound* device, const DSBUFFERDESC& desc)
    : device_(device), flags_(desc.dwFlags), bytes_(desc.dwBufferBytes),
      blockAlign_(desc.lpwfxFormat->nBlockAlign), samples_(desc.dwBufferBytes / 2) {
    device_->AddRef();
    // The voice borrows this storage, so samples_ must not be resized while the buffer is
    // attached.
    voice_.samples = samples_.data();
    voice_.frames = bytes_ / blockAlign_;
    voice_.channels = desc.lpwfxFormat->nChannels;
    voice_.rate = desc.lpwfxFormat->nSamplesPerSec;
    std::lock_guard lock(device_->Mutex());
    // Done last, because the output's thread may call MixInto as soon as the lock is dropped.
    device_->Attach(this);
}

SoundBuffer::~SoundBuffer() {
    {
        // The inner scope frees the mutex before Release, which may destroy the device and the
        // mutex with it.
        std::lock_guard lock(device_->Mutex());
        device_->Detach(this);
    }
    device_->Release();
}

HRESULT SoundBuffer::QueryInterface(REFIID riid, void** object) {
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (SameIid(riid, IID_IDirectSoundBuffer) || SameIid(riid, IID_IDirectSoundBuffer8)) {
        AddRef();
        *object = static_cast<IDirectSoundBuffer8*>(this);
        return S_OK;
    }
    // Notifications are served by a separate object that holds a reference to this buffer. Without
    // the creation flag the interface is reported as missing.
    if (SameIid(riid, IID_IDirectSoundNotify) && (flags_ & DSBCAPS_CTRLPOSITIONNOTIFY)) {
        *object = static_cast<IDirectSoundNotify*>(new Notify(this));
        return S_OK;
    }
    return E_NOINTERFACE;
}

uint32_t SoundBuffer::PlayCursor() const {
    // Drops the fraction and converts frames to bytes: frame 100.75 of a stereo buffer gives 400.
    // Callers hold the mutex, as the mixer moves the position.
    return uint32_t(voice_.position >> 32) * blockAlign_;
}

HRESULT SoundBuffer::GetCurrentPosition(DWORD* playCursor, DWORD* writeCursor) {
    std::lock_guard lock(device_->Mutex());
    // The mixer has taken everything before the play cursor, so writing may start right there.
    const uint32_t cursor = PlayCursor();
    if (playCursor)
        *playCursor = cursor;
    if (writeCursor)
        *writeCursor = cursor;
    return DS_OK;
}

HRESULT SoundBuffer::GetStatus(DWORD* status) {
    if (!status)
        return DSERR_INVALIDPARAM;
    std::lock_guard lock(device_->Mutex());
    *status = playing_ ? (DSBSTATUS_PLAYING | (voice_.looping ? DSBSTATUS_LOOPING : 0)) : 0;
    return DS_OK;
}

// The caller gets a copy to write into, so the mixer can go on reading the real samples without
// waiting for Unlock. One lock can be open at a time.
HRESULT SoundBuffer::Lock(DWORD offset, DWORD bytes, void** part1, DWORD* bytes1, void** part2, DWORD* bytes2,
                          DWORD flags) {
    if (!part1 || !bytes1)
        return DSERR_INVALIDPARAM;
    if (flags & DSBLOCK_ENTIREBUFFER) {
        offset = 0;
        bytes = bytes_;
    }
    if (offset >= bytes_ || bytes == 0 || bytes > bytes_)
        return DSERR_INVALIDPARAM;
    const mixer::RingRegion region = mixer::SplitRing(bytes_, offset, bytes);
    // A region that wraps is refused if the caller gave nowhere to report its second part.
    if (region.second != 0 && (!part2 || !bytes2))
        return DSERR_INVALIDPARAM;
    std::lock_guard lock(device_->Mutex());
    if (locked_)
        return DSERR_INVALIDCALL;
    const auto* data = reinterpret_cast<const uint8_t*>(samples_.data());
    lockCopy_.resize(bytes);
    // The copy starts with the current samples, so bytes the caller leaves alone go back as they
    // were read. Both parts lie end to end in it, although they are apart in the ring.
    std::memcpy(lockCopy_.data(), data + offset, region.first);
    std::memcpy(lockCopy_.data() + region.first, data, region.second);
    locked_ = true;
    lockOffset_ = offset;
    lockRegion_ = region;
    *part1 = lockCopy_.data();
    *bytes1 = region.first;
    if (part2) {
        *part2 = region.second ? lockCopy_.data() + region.first : nullptr;
        *bytes2 = region.second;
    }
    return DS_OK;
}

HRESULT SoundBuffer::Unlock(void* part1, DWORD bytes1, void* part2, DWORD bytes2) {
    std::lock_guard lock(device_->Mutex());
    if (!locked_ || part1 != lockCopy_.data())
        return DSERR_INVALIDPARAM;
    // Fewer bytes than were locked may be handed back, but not more. A refused Unlock leaves the
    // lock open, so it can be called again with the right values.
    if (bytes1 > lockRegion_.first || bytes2 > lockRegion_.second ||
        (bytes2 != 0 && part2 != lockCopy_.data() + lockRegion_.first))
        return DSERR_INVALIDPARAM;
    auto* data = reinterpret_cast<uint8_t*>(samples_.data());
    // Writing back under the mutex means a mix sees either the old samples or the new ones, not
    // half of each.
    std::memcpy(data + lockOffset_, lockCopy_.data(), bytes1);
    std::memcpy(data, lockCopy_.data() + lockRegion_.first, bytes2);
    locked_ = false;
    return DS_OK;
}

HRESULT SoundBuffer::Play(DWORD reserved, DWORD priority, DWORD flags) {
    if (reserved != 0)
        return DSERR_INVALIDPARAM;
    std::lock_guard lock(device_->Mutex());
    // The position is left alone, so this resumes after Stop. On a buffer already playing, it
    // changes just the looping.
    playing_ = true;
    voice_.looping = (flags & DSBPLAY_LOOPING) != 0;
    return DS_OK;
}

HRESULT SoundBuffer::SetVolume(LONG volume) {
    if (!(flags_ & DSBCAPS_CTRLVOLUME))
        return DSERR_CONTROLUNAVAIL;
    if (volume < DSBVOLUME_MIN || volume > DSBVOLUME_MAX)
        return DSERR_INVALIDPARAM;
    std::lock_guard lock(device_->Mutex());
    // Heard from the next mixed block on; the mutex keeps the gain constant within a block.
    voice_.gain = mixer::GainFromHundredthsDb(volume);
    return DS_OK;
}

HRESULT SoundBuffer::Stop() {
    std::lock_guard lock(device_->Mutex());
    // The position stays where it is; the rewind happens in MixInto, when a one-shot ends.
    playing_ = false;
    return DS_OK;
}

HRESULT SoundBuffer::SetNotificationPositions(DWORD count, const DSBPOSITIONNOTIFY* positions) {
    if (count != 0 && !positions)
        return DSERR_INVALIDPARAM;
    // Every entry is checked before the list is replaced, so a refused call keeps the old one. A
    // count of 0 clears it.
    for (DWORD i = 0; i < count; ++i) {
        if (!positions[i].hEventNotify || positions[i].dwOffset >= bytes_)
            return DSERR_INVALIDPARAM;
    }
    std::lock_guard lock(device_->Mutex());
    if (playing_)
        return DSERR_INVALIDCALL;
    notifications_.assign(positions, positions + count);
    return DS_OK;
}

// Runs on the output's thread with the mutex held. A thread woken by an event waits for the mutex
// in GetStatus, and so finds the state after the whole mix.
void SoundBuffer::SignalPassed(uint32_t from, uint64_t travelled) {
    for (const DSBPOSITIONNOTIFY& n : notifications_) {
        if (mixer::PassedMark(bytes_, from, travelled, n.dwOffset))
            SetEvent(n.hEventNotify);
    }
}

void SoundBuffer::MixInto(std::span<float> mix, uint32_t rate) {
    if (!playing_)
        return;
    // Must be read before MixVoice moves the position, since the marks are measured from here.
    const uint32_t from = PlayCursor();
    const mixer::MixResult result = mixer::MixVoice(voice_, rate, mix);
    if (result.ended) {
        playing_ = false;
        // Rewinds so that the next Play starts from the beginning.
        voice_.position = 0;
    }
    // Marks are byte offsets while the mixer counts frames, so 256 stereo frames become 1024
    // bytes. An ending one-shot still reports the marks it passed in its last block.
    SignalPassed(from, result.travelled * blockAlign_);
}

} // namespace dsound
