/*
 * Builds the surroundings the mini-game tests run in and takes them down again. The constructor
 * loads three sheets into an archive, creates the input system and replaces the logic's random
 * source and window query with functions that answer from variables the tests can set. Random
 * values come first from a queue and then from a seeded sequence, so a run repeats exactly. The
 * globals are cleared at both ends.
 */
#include "tests/minigame/minigame_fixture.h"

#include <fstream>
#include <iterator>

#include "engine/input/input_system.h"
#include "minigame/mini_game.h"
#include "minigame/mini_game_host.h"
#include "minigame/sprite_layer.h"
#include "tests/minigame/sound_recorder.h"
#include "tests/support/golden.h"

namespace minigametest {

namespace {

unsigned g_sequence = 1;
bool g_windowWasActive = true;

int ScriptedRandom() {
    std::deque<int>& scripted = ScriptedRandomValues();
    if (!scripted.empty()) {
        const int r = scripted.front();
        scripted.pop_front();
        return r;
    }
    // Taking bits 16 to 30 gives values from 0 to 32767; from seed 1 the first one is 16838.
    g_sequence = g_sequence * 1103515245u + 12345u;
    return static_cast<int>((g_sequence >> 16) & 0x7FFF);
}

bool WindowWasActive() {
    return g_windowWasActive;
}

std::vector<uint8_t> ReadDataFile(const std::string& path) {
    std::ifstream file(zxtest::SourcePath(path), std::ios::binary);
    // A missing file fails the test without stopping it, and the result is then an empty vector.
    EXPECT_TRUE(file) << path;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void ResetMiniGameGlobals() {
    ClearSpriteLayers();
    ClearPolylines();
    DestroyLayerGlobals();
    PlayfieldOffsetY = 0;
    MiniGameLevel = 0;
    ExerciseCount = 0;
    TimeLimitFrames = 0;
    ExerciseIndex = 0;
    FramesLeft = 0;
    // Only the pointer is dropped; the dialog belongs to the test that set it.
    ProgressDialog = nullptr;
    BarMessageKey = 0;
    ExercisesCleared = 0;
    FramesUsed = 0;
    MiniGameScore = 0;
}

} // namespace

std::deque<int>& ScriptedRandomValues() {
    static std::deque<int> values;
    return values;
}

void SeedRandomSequence(unsigned seed) {
    g_sequence = seed;
}

void SetWindowWasActive(bool active) {
    g_windowWasActive = active;
}

MiniGameTest::MiniGameTest()
    : engine(std::make_unique<enginetest::EngineFixture>(enginetest::SoftwareDevice{})) {
    const std::string dir = "data/tq/old/MiniGame/KVR/";
    engine->LoadArchive({{dir + "correctwrong.png", ReadDataFile(dir + "correctwrong.png")},
                         {dir + "game_finish.e.png", ReadDataFile(dir + "game_finish.e.png")},
                         {dir + "mekakushi.png", ReadDataFile(dir + "mekakushi.png")}});
    OrvEngine::CInputSystem::Create()->Init();
    ScriptedRandomValues().clear();
    SeedRandomSequence(1);
    SetWindowWasActive(true);
    SetMiniGameRandomSource(ScriptedRandom);
    SetMiniGameActiveQuery(WindowWasActive);
    PlayedSounds().clear();
    StopAllCount() = 0;
    ResetMiniGameGlobals();
}

MiniGameTest::~MiniGameTest() {
    // The layers hold textures, so they have to go while the engine still exists.
    ResetMiniGameGlobals();
    SetMiniGameRandomSource(nullptr);
    SetMiniGameActiveQuery(nullptr);
    OrvEngine::CInputSystem::Destroy();
    engine.reset();
}

// Valid only between the constructor's Create and the destructor's Destroy, as the instance is not
// checked.
OrvEngine::CMouse& MiniGameTest::Mouse() {
    return *OrvEngine::CInputSystem::GetInstance()->GetMouse();
}

void MiniGameTest::MouseStep(bool left, int x, int y) {
    Mouse().RecordEvent(left, false, x, y);
    Mouse().Update();
}

} // namespace minigametest
