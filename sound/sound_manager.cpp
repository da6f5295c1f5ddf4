// The slots' requests, the tick, and starting and releasing a slot's sound.
#include "sound/sound_manager.h"

#include "sound/ram_vorbis_file_pack.h"
#include "sound/ram_vorbis_sound.h"
#include "sound/sound_log.h"
#include "sound/streaming_vorbis_sound.h"

// Turns play and stop requests into running sounds, one per slot. Requests are written into a
// slot's state and flags; Tick later reads them, starts or stops the sound, and updates those
// still playing. StartSlot builds a fresh sound from the pack each time, in memory or streamed
// according to the slot index. Until Init has set a device and a pack, a start leaves the slot
// empty.
cSoundManager::cSoundManager(Clock clock) : clock_(std::move(clock)) {}

// Sounds go before the streams that streamed sounds point to, streams before the pack whose bytes
// they read, and the engine last because it owns the device.
cSoundManager::~cSoundManager() {
    for (uint32_t i = 0; i < kSlotCount; ++i) {
        SoundSlot& slot = slots_[i];
        if (slot.sound) {
            slot.sound->Stop();
            slot.sound.reset();
        }
        if (slot.stream)
            pack_->CloseStream(std::move(slot.stream));
    }
    pack_.reset();
    engine_.reset(); // releases the device
}

void cSoundManager::Init(HWND window, const void* archive, uint32_t size) {
    Init(std::make_unique<cVorbisSoundEngine>(window), std::make_unique<cRAMVorbisFilePack>(archive, size));
}

void cSoundManager::Init(std::unique_ptr<cVorbisSoundEngine> engine, std::unique_ptr<cVorbisFilePack> pack) {
    engine_ = std::move(engine);
    device_ = engine_->GetDevice();
    pack_ = std::move(pack);
    if (!device_)
        WriteDeviceFailureLog();
}

void cSoundManager::Tick() {
    for (uint32_t i = 0; i < kSlotCount; ++i) {
        SoundSlot& slot = slots_[i];
        if (slot.sound)
            slot.sound->SetEnabled(enabled_);
        // A start that fails still leaves kPlaying set on a slot without a sound, which is why the
        // branches below test slot.sound.
        if (slot.state & SoundSlot::kStartRequested) {
            slot.state = SoundSlot::kPlaying;
            StartSlot(i);
        } else if (slot.state & SoundSlot::kStopRequested) {
            slot.state = 0;
            if (slot.sound)
                slot.sound->Stop();
        } else if (slot.state & SoundSlot::kPlaying) {
            if (slot.sound && !slot.sound->IsFinished())
                slot.sound->Update();
        }
        if (IsStreamed(i))
            TickRestart(i);
    }
}

// Restarts a looped streamed slot about two seconds after it ended. The streamed slots share one
// timer, and the request made here is carried out by the next Tick, as this one has already passed
// the slot's start check.
void cSoundManager::TickRestart(uint32_t i) {
    SoundSlot& slot = slots_[i];
    if ((slot.sound && !slot.sound->IsFinished()) || !slot.loop)
        return;
    const DWORD now = clock_();
    if (!restartStarted_) {
        restartStarted_ = true;
        restartStart_ = now;
    }
    // Unsigned subtraction survives the clock's wrap: from 0xFFFFFF00 to 0x700 is 0x800, or 2048
    // ms, which is past the delay.
    if (now - restartStart_ >= kRestartDelayMs) {
        restartStarted_ = false;
        if (!paused_)
            slot.state = SoundSlot::kStartRequested;
    }
}

void cSoundManager::StartSlot(uint32_t i) {
    if (i >= kSlotCount)
        return;
    // The old sound goes even when the new one cannot be opened; the loop and fade flags survive
    // for the code below.
    ReleaseSlot(i);
    if (!device_ || !pack_)
        return; // silent: no sound is ever made
    std::unique_ptr<cVorbisStream> stream = pack_->OpenStream(i);
    if (!stream)
        return;
    SoundSlot& slot = slots_[i];
    if (IsStreamed(i)) {
        auto sound = std::make_unique<cStreamingVorbisSound>(stream.get());
        sound->SetMaxVolume(musicVolume_);
        sound->Rewind();
        sound->SetFadeIn(slot.fadeIn != 0);
        sound->SetFadeOut(slot.fadeOut != 0);
        // The stream object stays where it is when its unique_ptr moves, so the sound's raw
        // pointer remains valid.
        slot.stream = std::move(stream);
        slot.sound = std::move(sound);
    } else {
        slot.sound = std::make_unique<cRAMVorbisSound>(std::move(stream));
        slot.sound->SetMaxVolume(effectVolume_);
        slot.sound->Rewind();
    }
    slot.sound->SetEnabled(enabled_);
    if (!IsStreamed(i) && slot.loop)
        slot.sound->PlayLoop();
    else
        slot.sound->Play();
}

void cSoundManager::ReleaseSlot(uint32_t i) {
    if (i >= kSlotCount)
        return;
    SoundSlot& slot = slots_[i];
    if (slot.stream)
        pack_->CloseStream(std::move(slot.stream));
    if (slot.sound) {
        slot.sound->Stop();
        slot.sound.reset();
    }
}

void cSoundManager::SetSEVolume() {
    // Kept for sounds made later. Slot 40, which PlayMusic uses, is in the range below.
    effectVolume_ = kStartVolume;
    for (uint32_t i = 0; i < kFirstStreamedSlot; ++i) {
        if (slots_[i].sound)
            slots_[i].sound->SetMaxVolume(kStartVolume);
    }
}

void cSoundManager::SetMusicVolume() {
    musicVolume_ = kStartVolume;
    for (uint32_t i = kFirstStreamedSlot; i < kSlotCount; ++i) {
        if (slots_[i].sound) {
            slots_[i].sound->SetMaxVolume(kStartVolume);
            slots_[i].sound->ApplyVolume(kStartVolume);
        }
    }
}

void cSoundManager::PlaySE(uint32_t index) {
    if (paused_ || index >= kSlotCount)
        return;
    SoundSlot& slot = slots_[index];
    slot.loop = 0;
    slot.fadeIn = 0;
    slot.fadeOut = 0;
    // Overwrites a pending stop, and several requests before one tick make a single start.
    slot.state = SoundSlot::kStartRequested;
}

void cSoundManager::PlayMusic() {
    for (uint32_t i = kFirstStreamedSlot; i < kSlotCount; ++i) {
        if (slots_[i].state & SoundSlot::kPlaying) {
            if (slots_[i].sound)
                slots_[i].sound->Stop(); // the playing stream ends now, not at the next tick
            break;
        }
    }
    StopSlots(kFirstStreamedSlot, kSlotCount);
    if (paused_)
        return;
    SoundSlot& music = slots_[kMusicSlot];
    music.state = SoundSlot::kStartRequested;
    music.loop = 1;
    music.fadeIn = 0;
    music.fadeOut = 1;
}

void cSoundManager::StopSlots(uint32_t first, uint32_t end) {
    for (uint32_t i = first; i < end; ++i) {
        if (slots_[i].sound) {
            // Replaces a pending start too, and clearing loop keeps TickRestart from bringing a
            // streamed slot back.
            slots_[i].state = SoundSlot::kStopRequested;
            slots_[i].loop = 0;
        }
    }
}

void cSoundManager::StopAll() {
    StopSlots(0, kSlotCount);
}

// Slots 0 to 43 include slot 40, so this also stops what PlayMusic started.
void cSoundManager::StopAllSE() {
    StopSlots(0, kFirstStreamedSlot);
}

void cSoundManager::SetEnabled(bool active) {
    enabled_ = active;
}
