// The process-wide sound state: the sound mutex, the manager and the sound thread. The thread waits
// on a stop signal between ticks, so SoundShutdown can end it and join it before anything it uses
// goes away.
#include "sound/sound.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/win32/win32.h"
#include "sound/sound_manager.h"

namespace {

constexpr auto kTickPeriod = std::chrono::milliseconds(100);

struct SoundSystem {
    // Recursive like the system mutex it stands for: its owner may take it again.
    std::recursive_mutex mutex;
    std::unique_ptr<cSoundManager> manager; // guarded by mutex

    std::mutex stopMutex;
    std::condition_variable stopSignal;
    bool stopRequested = false; // guarded by stopMutex
    std::mutex lifetimeMutex;   // one SoundInit or SoundShutdown at a time
    std::thread thread;         // guarded by lifetimeMutex
};

// Never destroyed: the state stays valid for anything that runs while the process exits.
SoundSystem& System() {
    static SoundSystem* system = new SoundSystem;
    return *system;
}

void SoundThreadProc() {
    SoundSystem& s = System();
    for (;;) {
        {
            std::lock_guard lock(s.mutex);
            if (s.manager)
                s.manager->Tick();
        }
        std::unique_lock stop(s.stopMutex);
        if (s.stopSignal.wait_for(stop, kTickPeriod, [&] { return s.stopRequested; }))
            return;
    }
}

// Runs f on the manager under the sound mutex, when there is one.
template <typename F>
void WithManager(F f) {
    SoundSystem& s = System();
    std::lock_guard lock(s.mutex);
    if (s.manager)
        f(*s.manager);
}

} // namespace

void SoundInit(HWND window, const void* archive, uint32_t size) {
    SoundSystem& s = System();
    std::lock_guard lifetime(s.lifetimeMutex);
    if (s.thread.joinable())
        return;
    {
        std::lock_guard lock(s.mutex);
        if (!s.manager) {
            s.manager = std::make_unique<cSoundManager>([] { return timeGetTime(); });
            s.manager->Init(window, archive, size);
        }
    }
    {
        std::lock_guard stop(s.stopMutex);
        s.stopRequested = false;
    }
    s.thread = std::thread(SoundThreadProc);
}

void SoundShutdown() {
    SoundSystem& s = System();
    std::lock_guard lifetime(s.lifetimeMutex);
    if (s.thread.joinable()) {
        {
            std::lock_guard stop(s.stopMutex);
            s.stopRequested = true;
        }
        s.stopSignal.notify_all();
        s.thread.join();
    }
    std::unique_ptr<cSoundManager> manager;
    {
        std::lock_guard lock(s.mutex);
        manager = std::move(s.manager);
    }
    manager.reset(); // no one can reach it now; its device's thread stops here
}

void SoundResume() {
    WithManager([](cSoundManager& m) { m.Resume(); });
}

void SoundSetSEVolume() {
    WithManager([](cSoundManager& m) { m.SetSEVolume(); });
}

void SoundSetMusicVolume() {
    WithManager([](cSoundManager& m) { m.SetMusicVolume(); });
}

void SoundPlaySE(uint32_t index) {
    WithManager([index](cSoundManager& m) { m.PlaySE(index); });
}

void SoundPlayMusic() {
    WithManager([](cSoundManager& m) { m.PlayMusic(); });
}

void SoundStopAll() {
    WithManager([](cSoundManager& m) { m.StopAll(); });
}

void SoundStopAllSE() {
    WithManager([](cSoundManager& m) { m.StopAllSE(); });
}

void SoundSetEnabled(bool active) {
    WithManager([active](cSoundManager& m) {
        if (m.IsEnabled() != active)
            m.SetEnabled(active);
    });
}
