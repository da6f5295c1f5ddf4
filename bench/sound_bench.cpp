// The sound thread's costs: starting a one-second effect (decode, buffer, play) while it holds the
// sound mutex, and the mixer's share of a core for eight effects at once.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <vector>

#include "platform/dsound/mixer.h"
#include "sound/ram_vorbis_file_pack.h"
#include "sound/sound_manager.h"
#include "tests/sound/test_sounds.h"

namespace {

constexpr uint32_t kRate = 44100;
constexpr uint32_t kFramesPerCallback = 1024;

// One tick that starts a one-second mono effect: everything the sound thread does under the mutex.
void BM_StartOneSecondEffect(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto ogg = soundtest::EncodeOgg(soundtest::Sine(440, 12000, kRate, 1, kRate), 1, kRate);
    const auto archive = soundtest::SoundArchive({ogg}, 41);
    cSoundManager manager([] { return DWORD(0); });
    manager.Init(nullptr, archive.data(), uint32_t(archive.size()));
    if (manager.IsSilent()) {
        state.SkipWithError("no audio device");
        return;
    }
    manager.SetSEVolume();
    for (auto _ : state) {
        manager.PlaySE(0);
        manager.Tick();
    }
    state.SetLabel("sound mutex held per start");
}
BENCHMARK(BM_StartOneSecondEffect)->Unit(benchmark::kMillisecond)->UseRealTime();

// Eight effects mixed into one device callback; core_% is the callback's time over the audio it makes.
void BM_MixEightEffects(benchmark::State& state) {
    const uint32_t rate = uint32_t(state.range(0));
    const std::vector<int16_t> pcm = soundtest::Sine(440, 12000, rate, 1, rate);
    std::vector<dsound::mixer::Voice> voices(8);
    for (size_t i = 0; i < voices.size(); ++i) {
        voices[i].samples = pcm.data();
        voices[i].frames = uint32_t(pcm.size());
        voices[i].rate = rate;
        voices[i].looping = true;
        voices[i].gain = 0.75f;
        voices[i].position = uint64_t(i * 1000) << 32;
    }
    std::vector<float> mix(2 * kFramesPerCallback);
    std::vector<int16_t> out(mix.size());
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        std::fill(mix.begin(), mix.end(), 0.0f);
        for (auto& v : voices)
            dsound::mixer::MixVoice(v, kRate, mix);
        dsound::mixer::ToPcm16(mix, out);
        benchmark::DoNotOptimize(out.data());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double callbackSeconds = double(kFramesPerCallback) / kRate;
    state.counters["core_%"] = 100.0 * seconds / double(state.iterations()) / callbackSeconds;
}
BENCHMARK(BM_MixEightEffects)->Arg(44100)->Arg(22050)->Unit(benchmark::kMicrosecond);

} // namespace
