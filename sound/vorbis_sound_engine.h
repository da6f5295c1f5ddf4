// cVorbisSoundEngine: the DirectSound device every sound creates its buffer on. The one engine is
// published process-wide while it exists.
#pragma once

#include "platform/dsound/dsound.h"

class cVorbisSoundEngine {
public:
    // Opens the default device; without one (or when the window is refused) the engine has none.
    explicit cVorbisSoundEngine(HWND window);
    // Takes over a device made elsewhere (one reference).
    cVorbisSoundEngine(HWND window, IDirectSound8* device);
    virtual ~cVorbisSoundEngine();
    cVorbisSoundEngine(const cVorbisSoundEngine&) = delete;
    cVorbisSoundEngine& operator=(const cVorbisSoundEngine&) = delete;

    IDirectSound8* GetDevice() const { return device_; }
    HWND GetWindow() const { return window_; }

    static cVorbisSoundEngine* Published();

private:
    IDirectSound8* device_ = nullptr;
    HWND window_;
};
