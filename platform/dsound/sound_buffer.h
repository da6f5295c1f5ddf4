// IDirectSoundBuffer8: a secondary buffer of 16-bit PCM played by the device's mixer. Lock hands out a
// copy of the region, written back at Unlock, so the mixer never reads memory the caller is writing.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/dsound/dsound.h"
#include "platform/dsound/mixer.h"

namespace dsound {

class DirectSound;

class SoundBuffer final : public ComObject<IDirectSoundBuffer8> {
public:
    // The description must have been checked (CheckDescription).
    SoundBuffer(DirectSound* device, const DSBUFFERDESC& desc);

    static HRESULT CheckDescription(const DSBUFFERDESC* desc);

    HRESULT QueryInterface(REFIID riid, void** object) override;
    HRESULT GetCurrentPosition(DWORD* playCursor, DWORD* writeCursor) override;
    HRESULT GetStatus(DWORD* status) override;
    HRESULT Lock(DWORD offset, DWORD bytes, void** part1, DWORD* bytes1, void** part2, DWORD* bytes2,
                 DWORD flags) override;
    HRESULT Play(DWORD reserved, DWORD priority, DWORD flags) override;
    HRESULT SetVolume(LONG volume) override;
    HRESULT Stop() override;
    HRESULT Unlock(void* part1, DWORD bytes1, void* part2, DWORD bytes2) override;

    HRESULT SetNotificationPositions(DWORD count, const DSBPOSITIONNOTIFY* positions);

    // Adds this buffer's sound to the device's mix; called with the device's mutex held.
    void MixInto(std::span<float> mix, uint32_t rate);

private:
    ~SoundBuffer() override;
    uint32_t PlayCursor() const;
    void SignalPassed(uint32_t from, uint64_t travelled);

    DirectSound* device_;
    DWORD flags_;
    uint32_t bytes_;
    uint32_t blockAlign_;
    std::vector<int16_t> samples_;
    mixer::Voice voice_;
    bool playing_ = false;
    std::vector<DSBPOSITIONNOTIFY> notifications_;

    // The one region a caller holds between Lock and Unlock.
    bool locked_ = false;
    uint32_t lockOffset_ = 0;
    mixer::RingRegion lockRegion_;
    std::vector<uint8_t> lockCopy_;
};

} // namespace dsound
