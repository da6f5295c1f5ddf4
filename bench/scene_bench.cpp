// The game's own scenes, headless: the program's application object, framework and embedded archives,
// driven to a scene by clicks as a player would give them, then timed for a fixed number of frames.
// A frame is one fixed step (input, game-layer step), the framework's render callback (clear, scene, the
// dialogs and the render queue) and the device's Present, which draws the frame where it differs from
// the one before; the window's part of presenting is left out. The `whole` runs draw every timed frame
// whole, as a frame that changes everywhere (a fade) is drawn. Each run reports the mean frame as its
// time and the median and 95th percentile as counters (microseconds).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "bench/whole_frame.h"
#include "engine/app/framework_callbacks.h"
#include "engine/core/time.h"
#include "engine/dialog/chat_box.h"
#include "engine/input/input_system.h"
#include "engine/input/mouse.h"
#include "game/app/game_interface.h"
#include "game/app/game_layer.h"
#include "game/app/run_application.h"
#include "game/core/window_active_history.h"
#include "game/minigame_scene/assistant_message.h"
#include "game/minigame_scene/game_dialog.h"
#include "game/scene/mini_game_scene.h"
#include "game/scene/scene_state_controller.h"
#include "game/scene/scene_state_id.h"
#include "game/scene/title_scene.h"
#include "minigame/mini_game.h"
#include "minigame/order_memory/mekakushi_records.h"
#include "platform/dxut/dxut.h"
#include "platform/win32/win32.h"

namespace {

using namespace tq::MiniGame::Dialog;

constexpr int kFrames = 240; // four seconds of play at 60 frames a second
constexpr int kDriveLimit = 20000;

// Where the title's and the pages' buttons are.
constexpr i32 kLanguageX = 102, kLanguageY = 343;
constexpr i32 kStartX = 330, kStartY = 426;
constexpr i32 kAssistantX = 550, kAssistantY = 442;
constexpr i32 kBackX = 320, kBackY = 425;
constexpr int kClickInterval = 20;

enum class Scene { Title, Rules, Play, Result, Score };

class Game {
public:
    static Game& Get() {
        static Game game;
        return game;
    }

    bool Ready() const { return m_device != nullptr; }

    bool In(Scene scene) const {
        tq::CSceneStateController* controller = tq::CSceneStateController::GetInstance();
        if (!controller)
            return false;
        if (auto* title = dynamic_cast<tq::TrialDemoTitle::CSceneState*>(controller->GetScene())) {
            const auto* screen = title->GetRoot()->GetScreen();
            return screen && (scene == Scene::Rules) == (screen->GetRulesPage() != nullptr) &&
                   (scene == Scene::Title || scene == Scene::Rules);
        }
        const CDialogGame* game = GameDialog();
        if (!game)
            return false;
        switch (const_cast<CDialogGame*>(game)->GetData().currentState) {
        case STATE_PLAY:
            return scene == Scene::Play && MiniGameInstance && MekakushiState.state == MEKAKUSHI_MOVING;
        case STATE_RESULT:
            return scene == Scene::Result && ResultTyping(game);
        case STATE_SCORE:
            return scene == Scene::Score;
        default:
            return false;
        }
    }

    // Untimed frames, clicking through the game, until it shows the scene.
    bool Reach(Scene scene) {
        for (int frame = 0; frame < kDriveLimit; ++frame) {
            if (!m_pendingRelease && In(scene))
                return true;
            DriveTowards(scene);
        }
        return false;
    }

    // One timed frame with the mouse at rest; seconds. Kept out of line so that a profiler can collect
    // these frames alone (valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*TimedFrame*').
    [[gnu::noinline]] double TimedFrame(bool whole) {
        const auto start = std::chrono::steady_clock::now();
        Step(m_x, m_y, false);
        Render(whole);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    Game() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        LocateArchiveImages(GetModuleHandleW(nullptr));
        CGameInterface& app = GetApp();
        OrvEngine::RegisterFrameworkCallbacks(app);
        app.CreateMessageManager();
        if (FAILED(DXUTInit(false, false, u"dummy -width:640 -height:480")) ||
            FAILED(DXUTCreateWindow(app.GetWindowTitle().c_str())) ||
            FAILED(DXUTCreateDevice(true, app.GetWidth(), app.GetHeight())))
            return;
        app.CreateEngine();
        m_device = DXUTGetD3D9Device();
    }

    static CDialogGame* GameDialog() {
        auto* scene =
            dynamic_cast<tq::MiniGame::CSceneState*>(tq::CSceneStateController::GetInstance()->GetScene());
        return scene ? scene->GetRoot()->GetScreen() : nullptr;
    }

    static bool ResultTyping(const CDialogGame* game) {
        const auto* result = dynamic_cast<const CStateResult*>(game->GetCurrentState());
        const Assistant::CMiniGameAssistant* assistant = result ? result->GetAssistant() : nullptr;
        const Assistant::CMiniGameAssistant_Message* message = assistant ? assistant->GetMessage() : nullptr;
        OrvEngine::CChatBox* chat = message ? message->GetChatBox() : nullptr;
        return chat && !chat->IsFinished();
    }

    // The step the application runs when one is due, on a clock that advances 1/60 s per frame.
    void Step(i32 x, i32 y, bool left) {
        m_x = x;
        m_y = y;
        WindowActiveHistory = {true, true, true};
        OrvEngine::CTime* clock = OrvEngine::CTime::GetInstance();
        clock->m_frameDelta = 1.0f / 60.0f;
        clock->m_currentTime += clock->m_frameDelta;
        clock->m_updateDue = true;
        const OrvEngine::CInputSystem* input = OrvEngine::CInputSystem::GetInstance();
        if (OrvEngine::CKeyboard* keyboard = input->GetKeyboard())
            keyboard->Update();
        if (OrvEngine::CMouse* mouse = input->GetMouse()) {
            mouse->RecordEvent(left, false, x, y);
            mouse->Update();
        }
        UpdateGameLayer();
    }

    void Render(bool whole = false) {
        GetApp().OnFrameRender(m_device, 0.0, 1.0f / 60.0f);
        if (whole)
            bench::PresentDrawnWhole(m_device);
        else
            m_device->Present(nullptr, nullptr, nullptr, nullptr);
    }

    // A press now, its release in the next frame.
    void Press(i32 x, i32 y) {
        Step(x, y, true);
        Render();
        m_pendingRelease = true;
    }

    // One frame of a player who heads for the scene: opens a rules page or starts a game from the
    // title, pages through comments, clicks the pieces in order and goes back from the closing screen.
    void DriveTowards(Scene scene) {
        if (m_pendingRelease) {
            m_pendingRelease = false;
            Step(m_x, m_y, false);
            Render();
            return;
        }
        const bool clickNow = ++m_sinceClick >= kClickInterval;
        tq::CSceneStateController* controller = tq::CSceneStateController::GetInstance();
        const int id = controller ? controller->GetCurrentId() : 0;
        if (auto* title = id == tq::SCENE_TRIAL_DEMO_TITLE
                              ? dynamic_cast<tq::TrialDemoTitle::CSceneState*>(controller->GetScene())
                              : nullptr;
            title && title->GetRoot()->GetScreen() && clickNow) {
            m_sinceClick = 0;
            if (title->GetRoot()->GetScreen()->GetRulesPage())
                Press(kAssistantX, kAssistantY);
            else if (scene == Scene::Rules)
                Press(kLanguageX, kLanguageY);
            else
                Press(kStartX, kStartY);
            return;
        }
        if (id == tq::SCENE_TRIAL_INTRODUCTION && clickNow) {
            m_sinceClick = 0;
            Press(kBackX, kBackY);
            return;
        }
        if (CDialogGame* game = id == tq::SCENE_MINI_GAME ? GameDialog() : nullptr) {
            const i32 state = game->GetData().currentState;
            if (state == STATE_PLAY && MiniGameInstance && MekakushiState.state == MEKAKUSHI_INPUT) {
                const SMekakushiPiece& piece = MekakushiState.pieces[MekakushiState.found];
                Press(piece.pixelX + 128, piece.pixelY + 127);
                return;
            }
            if ((state == STATE_RESULT || state == STATE_SCORE) && clickNow) {
                m_sinceClick = 0;
                Press(kAssistantX, kAssistantY);
                return;
            }
        }
        Step(m_x, m_y, false);
        Render();
    }

    IDirect3DDevice9* m_device = nullptr;
    i32 m_x = 0, m_y = 0;
    bool m_pendingRelease = false;
    int m_sinceClick = 0;
};

double Percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

void BM_Scene(benchmark::State& state, Scene scene, bool whole) {
    Game& game = Game::Get();
    if (!game.Ready()) {
        state.SkipWithError("no device");
        return;
    }
    std::vector<double> frames;
    frames.reserve(kFrames);
    for (auto _ : state) {
        if (!game.In(scene) && !game.Reach(scene)) {
            state.SkipWithError("the scene was not reached");
            return;
        }
        const double seconds = game.TimedFrame(whole);
        state.SetIterationTime(seconds);
        frames.push_back(seconds);
    }
    state.counters["median_us"] = Percentile(frames, 0.5) * 1e6;
    state.counters["p95_us"] = Percentile(frames, 0.95) * 1e6;
}

// Fixed runs of kFrames frames, timed by hand so that the frames driving the game there are left out.
#define SCENE_BENCHMARK(name, scene, whole)                                                                  \
    BENCHMARK_CAPTURE(BM_Scene, name, scene, whole)                                                          \
        ->Iterations(kFrames)                                                                                \
        ->UseManualTime()                                                                                    \
        ->Unit(benchmark::kMicrosecond)

SCENE_BENCHMARK(title, Scene::Title, false);
SCENE_BENCHMARK(rules_page, Scene::Rules, false);
SCENE_BENCHMARK(play_pieces_moving, Scene::Play, false);
SCENE_BENCHMARK(result_assistant_typing, Scene::Result, false);
SCENE_BENCHMARK(score_page, Scene::Score, false);
SCENE_BENCHMARK(title_whole, Scene::Title, true);
SCENE_BENCHMARK(rules_page_whole, Scene::Rules, true);
SCENE_BENCHMARK(play_pieces_moving_whole, Scene::Play, true);
SCENE_BENCHMARK(result_assistant_typing_whole, Scene::Result, true);
SCENE_BENCHMARK(score_page_whole, Scene::Score, true);

} // namespace
