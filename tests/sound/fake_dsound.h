// A DirectSound device and buffers that record what the sounds do to them, and a decoder stream of
// synthetic PCM: for driving the sounds and the manager without an audio thread.
#pragma once

#include <cstring>
#include <memory>
#include <vector>

#include "platform/dsound/dsound.h"
#include "sound/vorbis_stream.h"

namespace soundtest {

// Calls leave their trace in public fields, which a test reads or sets directly. Nothing is
// played: `cursor` stays where it is until the test moves it, and that is how playback progress is
// simulated.
class FakeBuffer final : public IDirectSoundBuffer8 {
public:
    // The format is copied, so the descriptor need not outlive the call, but lpwfxFormat must not
    // be null. The 0xEE fill tells bytes that were never written from silence, which is zero.
    explicit FakeBuffer(const DSBUFFERDESC& desc)
        : flags(desc.dwFlags), format(*desc.lpwfxFormat), memory(desc.dwBufferBytes, 0xEE) {}

    HRESULT QueryInterface(REFIID riid, void** object) override {
        // The notify object is a member of the buffer and lives as long as it does, so it is
        // handed out without counting a reference. Any other id returns the buffer itself with one
        // more reference.
        if (std::memcmp(&riid, &IID_IDirectSoundNotify, sizeof(GUID)) == 0) {
            *object = &notify;
            return S_OK;
        }
        AddRef();
        *object = this;
        return S_OK;
    }
    ULONG AddRef() override { return ++refs; }
    // Only counts. The device owns the buffer, so a test can still inspect it once the count has
    // reached 0.
    ULONG Release() override { return --refs; }
    HRESULT GetCurrentPosition(DWORD* play, DWORD* write) override {
        if (play)
            *play = cursor;
        if (write)
            *write = cursor;
        return DS_OK;
    }
    // Looping is reported only while playing; after Stop the status is 0 although `looping` keeps
    // its value.
    HRESULT GetStatus(DWORD* status) override {
        *status = playing ? DSBSTATUS_PLAYING | (looping ? DSBSTATUS_LOOPING : 0) : 0;
        return DS_OK;
    }
    // Splits a range that runs past the end in two, as for a ring buffer. With 1000 bytes of
    // memory, a lock of 300 at offset 900 gives 100 bytes at 900 and 200 at the start. The offset
    // must lie within the memory and the length must not exceed it. Without p2 the wrapped part is
    // not returned.
    HRESULT Lock(DWORD offset, DWORD bytes, void** p1, DWORD* n1, void** p2, DWORD* n2,
                 DWORD lockFlags) override {
        if (lockFlags & DSBLOCK_ENTIREBUFFER) {
            offset = 0;
            bytes = DWORD(memory.size());
        }
        // Records the range as asked for, before the split, but after DSBLOCK_ENTIREBUFFER has
        // replaced it with the full buffer.
        locks.push_back({offset, bytes});
        const DWORD first = std::min<DWORD>(bytes, DWORD(memory.size()) - offset);
        *p1 = memory.data() + offset;
        *n1 = first;
        if (p2) {
            *p2 = bytes > first ? memory.data() : nullptr;
            *n2 = bytes - first;
        }
        return DS_OK;
    }
    HRESULT Play(DWORD, DWORD, DWORD playFlags) override {
        playing = true;
        looping = (playFlags & DSBPLAY_LOOPING) != 0;
        ++plays;
        return DS_OK;
    }
    HRESULT SetVolume(LONG v) override {
        volume = v;
        volumes.push_back(v);
        return DS_OK;
    }
    HRESULT Stop() override {
        playing = false;
        ++stops;
        return DS_OK;
    }
    // Nothing to copy back, since Lock gave out pointers into `memory` itself.
    HRESULT Unlock(void*, DWORD, void*, DWORD) override { return DS_OK; }

    // Keeps the positions for inspection and signals none of their events; a test has to do that
    // itself. The fixed counts match its life as a part of the buffer.
    struct Notify final : IDirectSoundNotify {
        HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
        ULONG AddRef() override { return 1; }
        ULONG Release() override { return 1; }
        HRESULT SetNotificationPositions(DWORD count, const DSBPOSITIONNOTIFY* p) override {
            positions.assign(p, p + count);
            return DS_OK;
        }
        std::vector<DSBPOSITIONNOTIFY> positions;
    };

    struct Region {
        DWORD offset, bytes;
    };

    DWORD flags;
    WAVEFORMATEX format;
    std::vector<uint8_t> memory;
    Notify notify;
    int refs = 1;
    bool playing = false, looping = false;
    int plays = 0, stops = 0;
    DWORD cursor = 0;
    LONG volume = 1; // not a volume: nothing set yet
    std::vector<LONG> volumes;
    std::vector<Region> locks;
};

class FakeDevice final : public IDirectSound8 {
public:
    HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG AddRef() override { return ++refs; }
    ULONG Release() override { return --refs; }
    // The caller gets a plain pointer while the device keeps ownership. Holding each buffer
    // through unique_ptr keeps that pointer valid when the vector grows.
    HRESULT CreateSoundBuffer(const DSBUFFERDESC* desc, IDirectSoundBuffer** buffer, IUnknown*) override {
        buffers.push_back(std::make_unique<FakeBuffer>(*desc));
        *buffer = buffers.back().get();
        return DS_OK;
    }
    HRESULT SetCooperativeLevel(HWND, DWORD) override { return DS_OK; }

    // Needs at least one buffer to have been created.
    FakeBuffer& Last() { return *buffers.back(); }

    int refs = 1;
    std::vector<std::unique_ptr<FakeBuffer>> buffers; // kept after release, for inspection
};

// PCM whose 16-bit sample k is Pattern(k), for `frames` frames of `channels` channels.
class FakeStream final : public cVorbisStream {
public:
    FakeStream(int channels, long rate, int64_t frames) {
        info_.channels = channels;
        info_.rate = rate;
        frames_ = frames;
    }
    // Values run from 1 to 30011, so they fit 16 bits and are never 0, which would look like
    // silence. The pattern repeats after 30011 samples.
    static int16_t Pattern(uint64_t sample) { return int16_t(sample % 30011 + 1); }

    int Read(void* dst, int bytes, uint32_t bytePos) override {
        ++reads;
        const uint64_t end = uint64_t(frames_) * 2 * info_.channels;
        if (bytePos >= end)
            return 0;
        // Cuts the request at the end of the data and down to whole samples. With 1000 stereo
        // frames the end is byte 4000, so 64 bytes asked for at 3990 give 10, samples 1995 to
        // 1999.
        const int n = int(std::min<uint64_t>(uint64_t(bytes), end - bytePos)) & ~1;
        auto* out = static_cast<int16_t*>(dst);
        for (int i = 0; i < n / 2; ++i)
            out[i] = Pattern(bytePos / 2 + i);
        return n;
    }
    vorbis_info* GetInfo() override { return &info_; }
    int64_t GetTotalSamples() override { return frames_; }
    bool IsEnd() const override { return false; }
    OggVorbis_File* GetFile() override { return nullptr; }
    const OggVorbis_File* GetFile() const override { return nullptr; }

    // Counts calls to Read, including those past the end that return 0.
    int reads = 0;

private:
    vorbis_info info_{};
    int64_t frames_;
};

} // namespace soundtest
