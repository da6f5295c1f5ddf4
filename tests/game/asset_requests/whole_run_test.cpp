// One whole run of the game on the software device with the program's own embedded archives: every
// picture any screen asks for must be in the archive the file dictionary held at that moment.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "engine/input/mouse.h"
#include "game/app/game_layer.h"
#include "game/app/run_application.h"
#include "game/app/texture_path_generater.h"
#include "game/core/language_index.h"
#include "game/core/window_active_history.h"
#include "game/minigame_scene/game_dialog.h"
#include "game/scene/mini_game_scene.h"
#include "game/scene/scene_state_controller.h"
#include "game/scene/scene_state_id.h"
#include "game/scene/title_scene.h"
#include "minigame/mini_game.h"
#include "minigame/order_memory/mekakushi_records.h"
#include "platform/win32/win32.h"
#include "tests/engine/dialog/ui_fixture.h"
#include "tests/game/asset_requests/picture_request_log.h"

namespace {

using namespace tq::MiniGame::Dialog;
using assettest::SPictureRequest;

constexpr i32 kLanguageButtonY = 343;
constexpr i32 kStartX = 330;
constexpr i32 kStartY = 426;
constexpr i32 kAssistantX = 550; // the assistant's button, on the rules, result and score pages
constexpr i32 kAssistantY = 442;
constexpr i32 kBackX = 320; // the closing screen's way back to the title
constexpr i32 kBackY = 425;
constexpr int kClickInterval = 20;

i32 LanguageButtonX(int language) {
    return 50 + 110 * language + 52;
}

// Pictures the code names but the archive deliberately leaves out; nothing else may be missing.
bool IsDocumentedAbsence(const SPictureRequest& request) {
    // A language variant of a picture held in English only.
    if (request.path != request.key && request.keyFound)
        return true;
    // The confirmation box's message bar and No button.
    return request.key == u"data/tq/texture/msg_bg.png" ||
           request.key == u"data/tq/texture/5_1/bu_red_163x64.png";
}

class WholeRun : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ui.Ready());
        LocateArchiveImages(GetModuleHandleW(nullptr));
        LanguageIndex = 0;
        root = std::make_unique<tq::CTexturePathGenerater>();
        log = std::make_unique<assettest::CPictureRequestLog>();
        controller = tq::CSceneStateController::GetInstance();
        log->SetWhere([this] { return stage + ", building " + SceneName(controller->GetRequestedId()); });
    }
    void TearDown() override {
        log.reset();
        root.reset();
        LanguageIndex = 0;
        WindowActiveHistory = {true, true, true};
    }

    // One game step with the mouse at (x, y), and its frame drawn.
    void Step(i32 x = 0, i32 y = 0, bool left = false) {
        WindowActiveHistory = {true, true, true};
        OrvEngine::CTime* clock = OrvEngine::CTime::GetInstance();
        clock->m_frameDelta = 1.0f / 60.0f;
        clock->m_currentTime += clock->m_frameDelta;
        OrvEngine::CMouse* mouse = OrvEngine::CInputSystem::GetInstance()->GetMouse();
        mouse->RecordEvent(left, false, x, y);
        mouse->Update();
        UpdateGameLayer();
        ui.Draw(0xFF000000u);
        log->CheckDecoded();
    }
    void Click(i32 x, i32 y) {
        Step(x, y, true);
        Step(x, y, false);
    }
    // Steps until the condition holds; false when it did not within the limit.
    bool RunUntil(const std::function<bool()>& done, int limit) {
        for (int step = 0; step < limit; ++step) {
            if (done())
                return true;
            Step();
        }
        return done();
    }
    bool RunUntilScene(int id, int limit) {
        return RunUntil([&] { return controller->GetCurrentId() == id; }, limit);
    }

    tq::TrialDemoTitle::Dialog::CDialogTrialDemoTitle* Title() const {
        auto* scene = dynamic_cast<tq::TrialDemoTitle::CSceneState*>(controller->GetScene());
        return scene ? scene->GetRoot()->GetScreen() : nullptr;
    }
    CDialogGame* GameDialog() const {
        auto* scene = dynamic_cast<tq::MiniGame::CSceneState*>(controller->GetScene());
        return scene ? scene->GetRoot()->GetScreen() : nullptr;
    }

    // Every language button opens its rules page, which the assistant's button pages through and closes.
    void ReadEveryRulesPage() {
        for (int language = 0; language < kLanguageCount; ++language) {
            SetStage("rules page, language " + std::to_string(language));
            Click(LanguageButtonX(language), kLanguageButtonY);
            ASSERT_NE(Title()->GetRulesPage(), nullptr) << language;
            int steps = 0;
            while (Title()->GetRulesPage() && steps++ < 3000) {
                if (steps % kClickInterval == 0)
                    Click(kAssistantX, kAssistantY);
                else
                    Step();
            }
            ASSERT_EQ(Title()->GetRulesPage(), nullptr) << "language " << language << " page stays";
        }
    }

    enum EPlayer {
        PLAYER_PERFECT, // every number in order
        PLAYER_MIXED,   // in order, then one skipped, in turn; from the fourth exercise on no clicks
    };

    // The mini-game scene from its name banner to the closing screen, with the assistant's comments
    // clicked through on the result and score pages.
    void RunMiniGameScene(EPlayer player) {
        SetStage(player == PLAYER_PERFECT ? "mini-game, perfect" : "mini-game, mixed");
        int sinceClick = 0;
        for (int step = 0; step < 20000 && controller->GetCurrentId() == tq::SCENE_MINI_GAME; ++step) {
            const i32 state = GameDialog()->GetData().currentState;
            SMekakushiState& game = MekakushiState;
            const bool playing = state == STATE_PLAY && MiniGameInstance;
            if (playing && game.framesLeft < 0)
                timeUp = true;
            if (playing && game.state == MEKAKUSHI_INPUT) {
                exercises.insert(game.exerciseIndex);
                const bool clicks = player == PLAYER_PERFECT || game.exerciseIndex < 3;
                if (clicks) {
                    const bool right = player == PLAYER_PERFECT || game.exerciseIndex % 2 == 0 ||
                                       game.found + 1 >= game.pieceCount;
                    const SMekakushiPiece& piece = game.pieces[game.found + (right ? 0 : 1)];
                    Click(piece.pixelX + 128, piece.pixelY + 127);
                    (right ? rightClicks : wrongClicks) += 1;
                    continue;
                }
            }
            if (playing)
                cleared = game.cleared;
            const bool onPage = state == STATE_RESULT || state == STATE_SCORE;
            if (onPage && ++sinceClick >= kClickInterval) {
                Click(kAssistantX, kAssistantY);
                sinceClick = 0;
            } else {
                Step();
            }
        }
    }
    // Both games start from the title and end on the closing screen, which is shown for a while.
    void PlayFromTheTitle(EPlayer player) {
        SetStage("title");
        Click(kStartX, kStartY);
        ASSERT_TRUE(RunUntilScene(tq::SCENE_MINI_GAME, 600));
        exercises.clear();
        rightClicks = wrongClicks = cleared = 0;
        timeUp = false;
        RunMiniGameScene(player);
        ASSERT_EQ(controller->GetCurrentId(), tq::SCENE_TRIAL_INTRODUCTION);
        SetStage("closing screen");
        for (int step = 0; step < 120; ++step)
            Step();
    }

    // The run from the loading screen: the five rules pages, then a perfect game and, back from
    // the closing screen, a game with right and wrong answers that runs out of time.
    void PlayTheWholeRun() {
        SetStage("loading and maker logos");
        ASSERT_TRUE(RunUntilScene(tq::SCENE_TRIAL_DEMO_TITLE, 6000));
        SetStage("title");
        Step();
        ASSERT_NE(Title(), nullptr);
        ReadEveryRulesPage();
        ASSERT_FALSE(HasFatalFailure());

        // First a game played without a fault, which earns the assistant's laugh.
        PlayFromTheTitle(PLAYER_PERFECT);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(exercises.size(), 6u);
        EXPECT_EQ(cleared, 6);
        EXPECT_EQ(wrongClicks, 0);
        EXPECT_FALSE(timeUp);

        // Then, back through the closing screen's button, right and wrong answers until the time runs out.
        Click(kBackX, kBackY);
        ASSERT_TRUE(RunUntilScene(tq::SCENE_TRIAL_DEMO_TITLE, 60));
        Step();
        PlayFromTheTitle(PLAYER_MIXED);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_GT(rightClicks, 0);
        EXPECT_GT(wrongClicks, 0);
        EXPECT_LT(cleared, 6);
        EXPECT_TRUE(timeUp);
    }

    void SetStage(std::string name) { stage = std::move(name); }
    static std::string SceneName(int id) {
        switch (id) {
        case tq::SCENE_INIT:
            return "loading screen";
        case tq::SCENE_MAKER_LOGO:
            return "maker logos";
        case tq::SCENE_TRIAL_DEMO_TITLE:
            return "title";
        case tq::SCENE_MINI_GAME:
            return "mini-game scene";
        case tq::SCENE_TRIAL_INTRODUCTION:
            return "closing screen";
        default:
            return "scene " + std::to_string(id);
        }
    }

    // Asked for at least once while the run's description held the text.
    bool Requested(const char16_t* key, const std::string& during) const {
        return log->WasRequested(
            key, [&](const SPictureRequest& r) { return r.where.find(during) != std::string::npos; });
    }

    uitest::UiFixture ui;
    std::unique_ptr<tq::CTexturePathGenerater> root;
    std::unique_ptr<assettest::CPictureRequestLog> log;
    tq::CSceneStateController* controller = nullptr;
    std::string stage;
    std::set<int> exercises;
    int rightClicks = 0;
    int wrongClicks = 0;
    int cleared = 0;
    bool timeUp = false;
};

TEST_F(WholeRun, EveryPictureAskedForIsInTheArchives) {
    PlayTheWholeRun();

    // Checked however far the run got.
    std::string missing;
    for (const SPictureRequest& request : log->Requests())
        if (!request.found && !IsDocumentedAbsence(request))
            missing += "\n  " + assettest::ToUtf8(request.key) + " as " + assettest::ToUtf8(request.path) +
                       " (" + request.where + ")";
    EXPECT_TRUE(missing.empty()) << "pictures asked for but not in the archive:" << missing;
    ASSERT_FALSE(HasFatalFailure()) << "the run stopped early";

    // Each screen asked for its pictures in this run.
    const std::pair<const char16_t*, const char*> kLandmarks[] = {
        {u"data/tq/Loading/txt_loding.png", "building loading screen"},
        {u"data/tq/texture/1_3/object_log_qe.png", "building maker logos"},
        {u"data/tq/texture/1_3/object_log_qo.png", "building maker logos"},
        {u"data/tq/texture/trialzentho/bg_demo_00.png", "building title"},
        {u"data/tq/texture/1_1/bu_language_menu_i.png", "building title"},
        {u"data/tq/texture/icon/zentho_142x103/zentho2.png", "building mini-game scene"},
        {u"data/tq/old/GameProgress/game_time_bg_blue.png", "building mini-game scene"},
        {u"data/tq/old/MiniGame/KVR/mekakushi.png", "mini-game, mixed"},
        {u"data/tq/old/MiniGame/KVR/correctwrong.png", "building mini-game scene"},
        {u"data/tq/old/MiniGame/KVR/game_finish.e.png", "mini-game, mixed"},
        {u"data/tq/texture/6_5/object_point.png", "building mini-game scene"},
        {u"data/tq/texture/assistant/chat/normal/assi_female.png", "mini-game, mixed"},
        {u"data/tq/texture/assistant/chat/laugh/assi_female.png", "mini-game, perfect"},
        {u"data/tq/texture/6_7/ba_score_00.png", "building mini-game scene"},
        {u"data/tq/texture/trialzentho/bu_back_menu.png", "building closing screen"},
    };
    for (const auto& [key, during] : kLandmarks)
        EXPECT_TRUE(Requested(key, during)) << assettest::ToUtf8(key) << " while " << during;
    for (int language = 0; language < kLanguageCount; ++language)
        EXPECT_TRUE(Requested(u"data/tq/old/MiniGame/help/game_help_mekakushi.png",
                              "rules page, language " + std::to_string(language) + ","))
            << language;
}

} // namespace
