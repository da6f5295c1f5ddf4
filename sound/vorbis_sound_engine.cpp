// Device creation and the published engine.
#include "sound/vorbis_sound_engine.h"

#include <atomic>

namespace {
std::atomic<cVorbisSoundEngine*> published{nullptr};
}

cVorbisSoundEngine::cVorbisSoundEngine(HWND window) : window_(window) {
    if (FAILED(DirectSoundCreate8(nullptr, &device_, nullptr)))
        device_ = nullptr;
    else if (FAILED(device_->SetCooperativeLevel(window, DSSCL_PRIORITY))) {
        device_->Release();
        device_ = nullptr;
    }
    // The engine is published even when device_ is null, so a caller has to test GetDevice() as
    // well as Published().
    published = this;
}

cVorbisSoundEngine::cVorbisSoundEngine(HWND window, IDirectSound8* device)
    : device_(device), window_(window) {
    published = this;
}

cVorbisSoundEngine::~cVorbisSoundEngine() {
    cVorbisSoundEngine* self = this;
    // Clears the pointer only if it still names this engine; one constructed later stays
    // published. The exchange writes to its first argument on a mismatch, hence the local copy.
    published.compare_exchange_strong(self, nullptr);
    if (device_)
        device_->Release();
}

cVorbisSoundEngine* cVorbisSoundEngine::Published() {
    return published;
}
