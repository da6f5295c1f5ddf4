// Output over SDL2 audio: the only file that opens an audio device. The device runs at 44100 Hz in
// 16-bit stereo; SDL converts if the hardware wants something else.
#include <SDL.h>

#include <atomic>

#include "platform/dsound/output.h"

namespace dsound {
namespace {

constexpr int kRate = 44100;
constexpr Uint16 kFramesPerCallback = 1024;

class SdlOutput final : public Output {
public:
    explicit SdlOutput(Render render) : render_(std::move(render)) {}

    ~SdlOutput() override {
        if (device_ != 0)
            SDL_CloseAudioDevice(device_);
        if (audioInitialised_)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool Start() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        audioInitialised_ = true;
        SDL_AudioSpec want{};
        want.freq = kRate;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = kFramesPerCallback;
        want.callback = &SdlOutput::Callback;
        want.userdata = this;
        SDL_AudioSpec have{};
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device_ == 0)
            return false;
        rate_.store(uint32_t(have.freq), std::memory_order_relaxed);
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

private:
    static void Callback(void* self, Uint8* stream, int length) {
        auto* output = static_cast<SdlOutput*>(self);
        output->render_(std::span(reinterpret_cast<int16_t*>(stream), size_t(length) / sizeof(int16_t)),
                        output->rate_.load(std::memory_order_relaxed));
    }

    Render render_;
    bool audioInitialised_ = false;
    SDL_AudioDeviceID device_ = 0;
    std::atomic<uint32_t> rate_{kRate}; // set after SDL has started the device's thread
};

} // namespace

std::unique_ptr<Output> Output::Open(Render render) {
    auto output = std::make_unique<SdlOutput>(std::move(render));
    if (!output->Start())
        return nullptr;
    return output;
}

} // namespace dsound
