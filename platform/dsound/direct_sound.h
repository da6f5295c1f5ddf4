// IDirectSound8 over one audio output: creates the buffers and mixes the playing ones into the output.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "platform/dsound/dsound.h"
#include "platform/dsound/output.h"

namespace dsound {

class SoundBuffer;

class DirectSound final : public ComObject<IDirectSound8> {
public:
    // Null when no output device can be opened.
    static DirectSound* Create();

    HRESULT CreateSoundBuffer(const DSBUFFERDESC* desc, IDirectSoundBuffer** buffer,
                              IUnknown* outer) override;
    HRESULT SetCooperativeLevel(HWND window, DWORD level) override;

    // Guards every buffer's state against the output's thread.
    std::mutex& Mutex() { return mutex_; }
    // Called by a buffer with the mutex held.
    void Attach(SoundBuffer* buffer);
    void Detach(SoundBuffer* buffer);

private:
    DirectSound() = default;
    ~DirectSound() override;
    void Render(std::span<int16_t> stereo, uint32_t rate);

    std::mutex mutex_;
    std::vector<SoundBuffer*> buffers_;
    std::vector<float> mix_;
    std::unique_ptr<Output> output_; // last member set, first closed
};

} // namespace dsound
