/*
 * Runs the game from the framework's callbacks. A window timer asks for frames, Update brings the
 * clock up to date in fixed steps, and Render draws the game layer and then marks the scene.
 * CreateEngine builds the engine before the game-layer root, and ShutdownEngine takes them down in
 * the opposite order. GameStepRunning keeps one step from starting inside another.
 */
#include "game/app/game_interface.h"

#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/input/message_manager.h"
#include "game/app/game_layer.h"
#include "game/app/scene_marks.h"
#include "game/app/texture_path_generater.h"
#include "game/core/dxut_is_minimized.h"
#include "game/core/window_active_history.h"
#include "platform/win32/utf.h"

bool GameStepRunning = false;

struct CGameInterface::SGameLayerHolder {
    std::unique_ptr<tq::CTexturePathGenerater> root;
};

namespace {

std::u16string ReadModulePath() {
    WCHAR path[260] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, 260);
    // When the path does not fit, the call returns 260, the buffer's size, and the first 259
    // characters are kept. A failure returns 0 and gives an empty string.
    return std::u16string(path, length < 260 ? length : 259);
}

} // namespace

// m_medium is built from m_modulePath, so the path must stay declared before it in the class:
// members are initialised in declaration order.
CGameInterface::CGameInterface()
    : m_modulePath(ReadModulePath()),
      m_medium(std::make_unique<win32::RemovableMedium>(win32::ToUtf8(m_modulePath.c_str()))) {}

CGameInterface::~CGameInterface() = default;

CGameInterface& GetApp() {
    // A function-local static: built on the first call, destroyed at exit.
    static CGameInterface app;
    return app;
}

void CGameInterface::CreateTexturePathGenerater() {
    // A holder made before goes together with its root.
    auto holder = std::make_unique<SGameLayerHolder>();
    holder->root = std::make_unique<tq::CTexturePathGenerater>();
    m_gameLayer = std::move(holder);
}

tq::CTexturePathGenerater* CGameInterface::GetGameLayer() const {
    return m_gameLayer ? m_gameLayer->root.get() : nullptr;
}

LRESULT CGameInterface::MsgProc(HWND window, u32 message, WPARAM wParam, LPARAM lParam,
                                bool* noFurtherProcessing) {
    switch (message) {
    case WM_CREATE:
        SetTimer(window, kFrameTimerId, kFrameTimerMs, nullptr);
        break;
    case WM_DESTROY:
        KillTimer(window, kFrameTimerId);
        break;
    // Answered here, so neither this message nor SC_CLOSE below reaches the base handler.
    case WM_CLOSE:
        return 0;
    case WM_SYSCOMMAND:
        // The system uses the low four bits of wParam itself. A double-click on the caption sends
        // 0xF032, which must be masked to match SC_MAXIMIZE, 0xF030.
        if ((wParam & 0xFFF0) == SC_MAXIMIZE) {
            if (DXUTIsMinimized())
                SendMessageW(window, WM_SYSCOMMAND, SC_RESTORE, 0);
            DXUTToggleFullScreen();
            return 0;
        }
        if ((wParam & 0xFFF0) == SC_CLOSE)
            return 0;
        break;
    case WM_TIMER:
        if (noFurtherProcessing)
            *noFurtherProcessing = true;
        // The framework runs no whole frame inside the drawing or a device callback.
        OnTimer(0);
        return 0;
    default:
        break;
    }
    return OrvEngine::IGameInterface::MsgProc(window, message, wParam, lParam, noFurtherProcessing);
}

void CGameInterface::CreateEngine() {
    ImmDisableTextFrameService(DWORD(-1));
    // Without a context the window takes no input-method composition. The previous one is kept so
    // that ShutdownEngine can put it back.
    m_savedInputContext = ImmAssociateContext(DXUTGetHWND(), nullptr);
    if (HWND ime = ImmGetDefaultIMEWnd(DXUTGetHWND()))
        SendMessageW(ime, WM_IME_CONTROL, IMC_CLOSESTATUSWINDOW, 0);
    OrvEngine::IGameInterface::CreateEngine();
    CreateTexturePathGenerater();
}

void CGameInterface::ShutdownEngine() {
    // Moved out first, so GetGameLayer already returns null to code that runs while the root is
    // being destroyed.
    std::unique_ptr<SGameLayerHolder> holder = std::move(m_gameLayer);
    holder.reset();
    OrvEngine::IGameInterface::ShutdownEngine();
    ImmAssociateContext(DXUTGetHWND(), m_savedInputContext);
    m_savedInputContext = nullptr;
}

void CGameInterface::Update() {
    UpdateActiveHistory();
    if (m_medium && m_medium->WasRemoved()) {
        DXUTShutdown();
        return;
    }
    OrvEngine::CTime* clock = OrvEngine::CTime::GetInstance();
    if (!clock)
        return;
    // The cap keeps one frame from looping without end when steps take longer than the time they
    // cover.
    for (int pass = 0; pass < kMaxPassesPerFrame; ++pass) {
        clock->Tick();
        if (!clock->m_updateDue)
            break;
        if (const OrvEngine::CInputSystem* input = OrvEngine::CInputSystem::GetInstance()) {
            if (OrvEngine::CKeyboard* keyboard = input->GetKeyboard())
                keyboard->Update();
            if (OrvEngine::CMouse* mouse = input->GetMouse())
                mouse->Update();
        }
        // A nested call still ticks the clock and updates keyboard and mouse; only the game step
        // is left out.
        if (GameStepRunning)
            continue;
        GameStepRunning = true;
        UpdateGameLayer();
        GameStepRunning = false;
    }
}

void CGameInterface::Render() {
    RenderGameLayer();
    MarkSceneFrame();
}

void CGameInterface::RenderFrame() {
    DXUTRender3DEnvironment();
}
