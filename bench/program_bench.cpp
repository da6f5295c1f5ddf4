// The real program in an Xvfb server of its own: the time from starting it to the first drawn frame of
// the maker logo, and the peak memory (VmHWM) of a run through the title into the mini-game. The
// program notes each scene's first frame in the file named by ZX_SCENE_MARKS.
#include <signal.h>
#include <time.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "tests/e2e/game/x_session.h"

namespace {

constexpr int kMakerLogo = 3;
constexpr int kTitle = 4;
constexpr int kMiniGame = 2;
constexpr int kStartButtonX = 185 + 145;
constexpr int kStartButtonY = 391 + 35;

long long MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
}

e2e::XSession& Server() {
    static e2e::XSession server;
    return server;
}

// One run of the program with its own runtime folder and marks file.
class Run {
public:
    Run() {
        char folder[] = "/tmp/zx-bench-XXXXXX";
        if (mkdtemp(folder))
            runtime_ = folder;
        auto env = Server().Environment();
        env["XDG_RUNTIME_DIR"] = runtime_;
        env["SDL_AUDIODRIVER"] = "dummy";
        env["ZX_SCENE_MARKS"] = runtime_ + "/marks.txt";
        started_ = MonotonicNs();
        // Another build of the program (a before-and-after comparison) through ZX_BENCH_PROGRAM.
        const char* program = std::getenv("ZX_BENCH_PROGRAM");
        pid_ = e2e::Spawn({program ? program : ZX_GAME_PROGRAM}, env);
    }
    ~Run() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            e2e::WaitExit(pid_, 5000);
        }
        std::system(("rm -rf '" + runtime_ + "'").c_str());
    }

    pid_t Pid() const { return pid_; }
    long long Started() const { return started_; }

    // When the scene's first frame was drawn, waiting up to timeoutMs for it.
    std::optional<long long> SceneShown(int scene, int timeoutMs) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        do {
            std::ifstream marks(runtime_ + "/marks.txt");
            int id = 0;
            long long at = 0;
            while (marks >> id >> at)
                if (id == scene)
                    return at;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } while (std::chrono::steady_clock::now() < end && pid_ > 0 && e2e::WaitExit(pid_, 0) == -1000);
        return std::nullopt;
    }

    // A line of /proc/<pid>/status in kB ("VmHWM", "VmRSS").
    long Status(const std::string& key) const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind(key + ":", 0) == 0)
                return std::stol(line.substr(key.size() + 1));
        return -1;
    }

private:
    std::string runtime_;
    long long started_ = 0;
    pid_t pid_ = -1;
};

void StartToTheMakerLogo(benchmark::State& state) {
    if (!Server().Ready()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    for (auto _ : state) {
        Run run;
        const auto shown = run.SceneShown(kMakerLogo, 30000);
        if (!shown) {
            state.SkipWithError("the maker logo never showed");
            return;
        }
        state.SetIterationTime(double(*shown - run.Started()) / 1e9);
    }
    state.counters["goal_ms"] = 150;
}
BENCHMARK(StartToTheMakerLogo)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3);

// Through the title (its start button clicked) into the mini-game, whose pieces then move a while.
void PeakMemoryThroughTheTitleIntoTheGame(benchmark::State& state) {
    if (!Server().Ready()) {
        state.SkipWithError("Xvfb did not start");
        return;
    }
    long peak = 0, resident = 0;
    for (auto _ : state) {
        Run run;
        const unsigned long window = Server().FindWindow("Zenthorix", 30000);
        if (!window || !run.SceneShown(kTitle, 60000)) {
            state.SkipWithError("the title never showed");
            return;
        }
        std::optional<long long> game;
        for (int tries = 0; tries < 20 && !game; ++tries) {
            Server().Click(window, kStartButtonX, kStartButtonY);
            game = run.SceneShown(kMiniGame, 1500);
        }
        if (!game) {
            state.SkipWithError("the start button never led into the game");
            return;
        }
        std::this_thread::sleep_for(std::chrono::seconds(8)); // the banner, the count-down, play
        peak = run.Status("VmHWM");
        resident = run.Status("VmRSS");
    }
    state.counters["VmHWM_MB"] = double(peak) / 1024.0;
    state.counters["VmRSS_MB"] = double(resident) / 1024.0;
    state.counters["goal_MB"] = 60;
}
BENCHMARK(PeakMemoryThroughTheTitleIntoTheGame)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(3);

} // namespace
