// Streaming sounds: the ring, the wrap count of the play cursor, fades and the refill.
#include "sound/streaming_vorbis_sound.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// Plays a long sound through a ring that holds only part of it. Rewind fills the ring, Play loops
// it, and each Update turns the play cursor into a count of bytes played, sets the fade volume and
// writes new PCM over the part already heard. Update must run at least once per trip round the
// ring, since a missed wrap makes the count too low.
constexpr DWORD kStreamingFlags = DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPOSITIONNOTIFY | DSBCAPS_GLOBALFOCUS |
                                  DSBCAPS_GETCURRENTPOSITION2; // 0x18180
// Real fade factors stay below 1, so 2 cannot be mistaken for one.
constexpr float kNoFade = 2.0f;

} // namespace

cStreamingVorbisSound::cStreamingVorbisSound(cVorbisStream* stream) : cVorbisSound(stream) {
    const auto format = FormatOf(std::numeric_limits<uint32_t>::max());
    if (!format) {
        ApplyVolume(0);
        return;
    }
    totalBytes_ = format->bytes;
    CreateBuffer(*format, kStreamingFlags, kRingBytes);
    if (!buffer_)
        return;
    notificationEvent_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    IDirectSoundNotify* notify = nullptr;
    if (SUCCEEDED(buffer_->QueryInterface(IID_IDirectSoundNotify, reinterpret_cast<void**>(&notify)))) {
        const DSBPOSITIONNOTIFY position = {kRingBytes - 1, notificationEvent_};
        notify->SetNotificationPositions(1, &position);
        notify->Release();
    }
}

cStreamingVorbisSound::~cStreamingVorbisSound() {
    if (buffer_) {
        buffer_->Release(); // before the event it may still set
        buffer_ = nullptr;
    }
    if (notificationEvent_)
        CloseHandle(notificationEvent_);
}

void cStreamingVorbisSound::Play() {
    ApplyVolume(fadeIn_ ? minVolume_ : maxVolume_);
    if (!buffer_)
        return;
    if (!enabled_)
        buffer_->SetVolume(kSilent);
    // Reached only when there is a buffer, so a sound without one keeps reporting that it is
    // finished.
    finished_ = false;
    buffer_->Play(0, 0, DSBPLAY_LOOPING);
}

void cStreamingVorbisSound::Stop() {
    if (buffer_)
        buffer_->Stop();
    finished_ = true;
}

void cStreamingVorbisSound::Fill(uint8_t* dst, DWORD bytes, uint64_t from) {
    int got = 0;
    if (from < totalBytes_)
        got = std::max(stream_->Read(dst, int(bytes), uint32_t(from)), 0);
    // If 20000 bytes are wanted and Read yields 10000, the other 10000 become zeros; a negative
    // result counts as 0.
    std::memset(dst + got, 0, bytes - DWORD(got));
}

void cStreamingVorbisSound::Rewind() {
    if (!buffer_)
        return;
    void* data = nullptr;
    DWORD bytes = 0;
    if (FAILED(buffer_->Lock(0, 0, &data, &bytes, nullptr, nullptr, DSBLOCK_ENTIREBUFFER)))
        return;
    const int got = std::max(stream_->Read(data, int(bytes), 0), 0);
    std::memset(static_cast<uint8_t*>(data) + got, 0, bytes - DWORD(got));
    buffer_->Unlock(data, bytes, nullptr, 0);
    // Counts only decoded bytes, so for a sound shorter than the ring the next refill begins right
    // after its end.
    written_ = uint32_t(got);
    wraps_ = 0;
    // -1 is below every cursor, so the first Update cannot count a wrap.
    lastPlayCursor_ = -1;
}

void cStreamingVorbisSound::UpdateVolume(uint64_t played) {
    if (!enabled_) {
        buffer_->SetVolume(kSilent);
        return;
    }
    if (!fadeIn_ && !fadeOut_) {
        ApplyVolume(currentVolume_);
        return;
    }
    // Signed, because a sound shorter than the fade makes total - kFadeBytes negative; with
    // 0x40000 bytes, a fade-out alone then starts at factor 0.5.
    const int64_t total = int64_t(totalBytes_);
    const int64_t p = int64_t(played);
    if (fadeIn_ && p < kFadeBytes)
        fadeFactor_ = float(p) / float(kFadeBytes);
    else if (fadeOut_ && p > total - kFadeBytes)
        fadeFactor_ = float(total - p) / float(kFadeBytes);
    else
        fadeFactor_ = kNoFade;
    if (fadeFactor_ == kNoFade)
        ApplyVolume(maxVolume_);
    else
        ApplyVolume(minVolume_ + int32_t(float(maxVolume_ - minVolume_) * fadeFactor_));
}

void cStreamingVorbisSound::Update() {
    if (!buffer_)
        return;
    if (WaitForSingleObject(notificationEvent_, 0) == WAIT_OBJECT_0)
        ResetEvent(notificationEvent_);

    DWORD cursor = 0;
    if (FAILED(buffer_->GetCurrentPosition(&cursor, nullptr)))
        return;
    // A cursor that moved back has wrapped: going from 1300000 to 20000 on the first trip makes
    // wraps_ 1 and played 1330720.
    if (int64_t(cursor) < lastPlayCursor_)
        ++wraps_;
    const uint64_t played = uint64_t(wraps_) * kRingBytes + cursor;
    lastPlayCursor_ = int32_t(cursor);
    if (played >= totalBytes_)
        finished_ = true;
    UpdateVolume(played);

    const uint32_t ringPosition = written_ % kRingBytes;
    if (FAILED(buffer_->GetCurrentPosition(&cursor, nullptr)))
        return;
    // The stretch from the last write up to the cursor, across the ring's end if need be: position
    // 1200000 and cursor 100000 give 210720, which Lock splits into 110720 and 100000.
    uint32_t n = cursor >= ringPosition ? cursor - ringPosition : cursor + kRingBytes - ringPosition;
    if (n == 0)
        return;
    void *part1 = nullptr, *part2 = nullptr;
    DWORD bytes1 = 0, bytes2 = 0;
    if (FAILED(buffer_->Lock(ringPosition, n, &part1, &bytes1, &part2, &bytes2, 0)))
        return;
    // Silence pads the ring after the end, so the ring position always follows the cursor.
    Fill(static_cast<uint8_t*>(part1), bytes1, written_);
    if (part2)
        Fill(static_cast<uint8_t*>(part2), bytes2, uint64_t(written_) + bytes1);
    buffer_->Unlock(part1, bytes1, part2, bytes2);
    // Padding counts too, so written_ can pass totalBytes_; from there on Fill writes only
    // silence.
    written_ += bytes1 + bytes2;
}
