// cSoundManager: the 48 slots of the sound archive's entries and the tick that carries out their
// requests. Slot i plays entry i: slots 0-43 as memory sounds, 44-47 as streamed sounds. Not locked
// itself: every call is made under the sound mutex (sound.h).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/dsound/dsound.h"
#include "sound/vorbis_file_pack.h"
#include "sound/vorbis_sound.h"
#include "sound/vorbis_sound_engine.h"

struct SoundSlot {
    static constexpr uint8_t kPlaying = 0x1;
    static constexpr uint8_t kStartRequested = 0x2;
    static constexpr uint8_t kStopRequested = 0x4;

    std::unique_ptr<cVorbisStream> stream; // streamed slots only; a memory sound owns its stream
    std::unique_ptr<cVorbisSound> sound;
    uint8_t state = 0;
    uint8_t loop = 0;
    uint8_t fadeIn = 0;
    uint8_t fadeOut = 0;
};

class cSoundManager {
public:
    static constexpr uint32_t kSlotCount = 48;
    static constexpr uint32_t kFirstStreamedSlot = 44;
    static constexpr uint32_t kMusicSlot = 40;
    static constexpr int32_t kStartVolume = -250;
    static constexpr uint32_t kRestartDelayMs = 2000;

    // The clock of the streamed slots' restart timer, in milliseconds.
    using Clock = std::function<DWORD()>;

    explicit cSoundManager(Clock clock);
    ~cSoundManager();
    cSoundManager(const cSoundManager&) = delete;
    cSoundManager& operator=(const cSoundManager&) = delete;

    // Opens the device and the pack. Without a device the manager runs silent: it takes every
    // request and no slot ever gets a sound.
    void Init(HWND window, const void* archive, uint32_t size);
    // The same over an engine and a pack made by the caller.
    void Init(std::unique_ptr<cVorbisSoundEngine> engine, std::unique_ptr<cVorbisFilePack> pack);

    void Tick();
    void StartSlot(uint32_t i);
    void ReleaseSlot(uint32_t i);

    void Resume() { paused_ = false; }
    void SetSEVolume();
    void SetMusicVolume();
    void PlaySE(uint32_t index);
    void PlayMusic();
    void StopAll();
    void StopAllSE();
    void SetEnabled(bool active);

    bool IsEnabled() const { return enabled_; }
    bool IsSilent() const { return device_ == nullptr; }
    SoundSlot& Slot(uint32_t i) { return slots_[i]; }

private:
    static bool IsStreamed(uint32_t i) { return i >= kFirstStreamedSlot; }
    void StopSlots(uint32_t first, uint32_t end);
    void TickRestart(uint32_t i);

    IDirectSound8* device_ = nullptr;
    std::unique_ptr<cVorbisFilePack> pack_;
    std::unique_ptr<cVorbisSoundEngine> engine_;
    int32_t effectVolume_ = 0;
    int32_t musicVolume_ = 0;
    bool paused_ = false;
    bool enabled_ = true;
    std::array<SoundSlot, kSlotCount> slots_;

    Clock clock_;
    bool restartStarted_ = false; // one restart timer for the four streamed slots
    DWORD restartStart_ = 0;
};
