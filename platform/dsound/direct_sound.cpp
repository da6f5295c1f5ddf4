// The device: buffer creation and the mix of every playing buffer on the output's thread.
#include "platform/dsound/direct_sound.h"

#include <algorithm>

#include "platform/dsound/mixer.h"
#include "platform/dsound/sound_buffer.h"

namespace dsound {

DirectSound* DirectSound::Create() {
    auto* device = new DirectSound;
    // The callback holds a bare pointer and no reference, so the output has to be closed before
    // the device's other members go.
    device->output_ =
        Output::Open([device](std::span<int16_t> stereo, uint32_t rate) { device->Render(stereo, rate); });
    if (!device->output_) {
        device->Release();
        return nullptr;
    }
    return device;
}

DirectSound::~DirectSound() {
    // Closing waits for a running callback, which may itself be waiting for the mutex, so the
    // mutex must not be held here.
    output_.reset();
}

HRESULT DirectSound::CreateSoundBuffer(const DSBUFFERDESC* desc, IDirectSoundBuffer** buffer,
                                       IUnknown* outer) {
    if (!buffer)
        return DSERR_INVALIDPARAM;
    *buffer = nullptr;
    if (outer)
        return DSERR_NOAGGREGATION;
    // The constructor reads the format without checking it, so it relies on this test.
    if (const HRESULT hr = SoundBuffer::CheckDescription(desc); FAILED(hr))
        return hr;
    *buffer = new SoundBuffer(this, *desc);
    return DS_OK;
}

HRESULT DirectSound::SetCooperativeLevel(HWND window, DWORD level) {
    // Linux audio is shared by every program alike: any valid level is granted.
    if (level < DSSCL_NORMAL || level > DSSCL_WRITEPRIMARY)
        return DSERR_INVALIDPARAM;
    return DS_OK;
}

void DirectSound::Attach(SoundBuffer* buffer) {
    // No reference is taken: a buffer stays listed until its own destructor detaches it.
    buffers_.push_back(buffer);
}

void DirectSound::Detach(SoundBuffer* buffer) {
    std::erase(buffers_, buffer);
}

void DirectSound::Render(std::span<int16_t> stereo, uint32_t rate) {
    std::lock_guard lock(mutex_);
    // Voices are summed as floats and limited once at the end, so 30000 + 30000 - 40000 comes out
    // as 20000 instead of being clipped halfway.
    mix_.assign(stereo.size(), 0.0f);
    for (SoundBuffer* buffer : buffers_)
        buffer->MixInto(mix_, rate);
    mixer::ToPcm16(mix_, stereo);
}

} // namespace dsound

HRESULT DirectSoundCreate8(const GUID* device, IDirectSound8** directSound, IUnknown* outer) {
    if (!directSound)
        return DSERR_INVALIDPARAM;
    *directSound = nullptr;
    if (device || outer)
        return DSERR_INVALIDPARAM;
    *directSound = dsound::DirectSound::Create();
    return *directSound ? DS_OK : DSERR_NODRIVER;
}
