/*
 * Sets up one play in the constructor: first the hooks the game logic calls back through, then the
 * clock and the keyboard as children, and last the game, which is started at once. Clock, keyboard
 * and game are also published in globals, so two of these dialogs can't run side by side without
 * sharing them. Update steps the game and passes on its end; SubmitRender draws it.
 */
#include "game/minigame_scene/play_dialog.h"

#include "game/core/rand.h"
#include "game/core/window_active_history.h"
#include "game/minigame_scene/game_category.h"
#include "game/minigame_scene/scene_labels.h"
#include "game/minigame_scene/scene_text.h"
#include "minigame/common_keyboard.h"
#include "minigame/game_progress.h"
#include "minigame/game_progress_host.h"
#include "minigame/keisan_keyboard.h"
#include "minigame/mini_game.h"
#include "minigame/mini_game_host.h"
#include "minigame/mini_game_tables.h"
#include "minigame/order_memory/mini_game_mekakushi.h"
#include "minigame/sprite_layer.h"

// Doesn't own the keyboard, which is a child of the dialog and goes with it.
CSoftKeyboard* MiniGameKeyboard = nullptr;

namespace tq::MiniGameTest::Dialog {

namespace {

constexpr int kKeyboardKeisan = 1;
constexpr int kKeyboardCommon = 2;
constexpr int kKeisanMaxDigits = 2;
constexpr u32 kKeisanOptions = 0x301;

bool WindowActiveNow() {
    return WindowActiveHistory[0];
}

int NextGameRandomValue() {
    CRand* rand = CRand::GetInstance();
    // Without a generator every draw is 0, so the game still runs but without variety.
    return rand ? rand->NextValue() : 0;
}

// The mini-game logic sits below the game layer; it reaches the game's random numbers, the window's
// state, fonts and texts through what the host of a running game installs.
void InstallMiniGameHost() {
    SetMiniGameRandomSource(NextGameRandomValue);
    // Reads entry 2 of the history, while WindowActiveNow reads entry 0, so the two answers can
    // differ around a change of the window's state.
    SetMiniGameActiveQuery([] { return WindowActiveHistory[2]; });
    SetGameProgressHost(
        {WindowActiveNow, MiniGame::GetBoldOrRegularFont, [](int id) { return MiniGame::GetSceneText(id); }});
}

} // namespace

// Null covers both a game without a table row and a row of another kind, so the caller must be
// ready to go without a keyboard.
CSoftKeyboard* CreateMiniGameKeyboard(int gameId) {
    const SMiniGameKeyboardInfo* row = FindMiniGameKeyboard(gameId);
    if (!row)
        return nullptr;
    if (row->kind == kKeyboardKeisan) {
        auto* keyboard = new CKeisanKeyboard;
        keyboard->Create();
        keyboard->ClearKeyStates();
        keyboard->SetMaxDigits(kKeisanMaxDigits);
        keyboard->SetOptions(kKeisanOptions);
        keyboard->ClearKeyStates();
        return keyboard;
    }
    if (row->kind == kKeyboardCommon) {
        auto* keyboard = new CCommonKeyboard;
        keyboard->Create(row->variant);
        return keyboard;
    }
    return nullptr;
}

CDialogMiniGame::CDialogMiniGame(ResultInterface* result) : m_result(result) {
    InstallMiniGameHost();
    // Without a result interface the play is set up as game 0 and its end is reported to nobody.
    const int gameId = m_result ? m_result->param.gameId : 0;

    m_clock = new CGameProgress;
    Create(u"CDialogMiniGame", 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFFu,
           OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
    m_clock->Create(kClockX, kClockY, MiniGame::GetMiniGameCategory(gameId));
    m_clock->SetVisible(true);
    AddChild(m_clock);
    // Clock and keyboard are published before the game starts, so the game can find them from its
    // first step.
    ProgressDialog = m_clock;

    MiniGameKeyboard = CreateMiniGameKeyboard(gameId);
    if (MiniGameKeyboard) {
        MiniGameKeyboard->SetVisible(true);
        AddChild(MiniGameKeyboard);
    }

    // This edition has one mini-game; the id picks only its clock colour and keyboard.
    if (!MiniGameInstance)
        MiniGameInstance = new CMiniGame_Mekakushi;
    // The object may be one that existed before this dialog, so it is started here in either case.
    m_game = MiniGameInstance;
    StartMiniGame(m_game);
}

// The body runs before the base class releases the children, so the game is cleaned up and
// destroyed while its clock and keyboard still exist. ProgressDialog is compared first, so that a
// different clock published since then stays in place.
CDialogMiniGame::~CDialogMiniGame() {
    DestroyLayerGlobals();
    if (m_game) {
        m_game->Cleanup();
        m_game->Destroy();
    }
    m_game = nullptr;
    MiniGameKeyboard = nullptr;
    // The clock goes with the children below; nothing may reach it afterwards.
    if (ProgressDialog == m_clock)
        ProgressDialog = nullptr;
}

void CDialogMiniGame::Update() {
    // The children are updated even while the window is inactive; only the game's step and the
    // report of its end wait.
    CDialog::Update();
    if (!WindowActiveNow())
        return;
    if (IsVisible()) {
        // Cleared once per step and not per draw, so a frame drawn again without a new step keeps
        // its lines.
        ClearPolylines();
        m_game->Update();
    }
    // Stands outside the visibility test, so a hidden dialog still reports a finished game.
    if (m_game->finished && m_result)
        m_result->OnResult(SResult{0});
}

bool CDialogMiniGame::SubmitRender() {
    // The children are submitted before the game draws, and the base class's result is ignored:
    // this method returns true in every case.
    CDialog::SubmitRender();
    if (WindowActiveNow() && IsVisible()) {
        m_game->Draw();
        UpdateProgressDisplay();
    }
    return true;
}

} // namespace tq::MiniGameTest::Dialog
