// The game-layer root: its singletons, the clock's fixed step, and the language variant of a picture.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/device/tex_dic.h"
#include "game/app/game_layer.h"
#include "game/app/texture_path_generater.h"
#include "game/core/language_index.h"
#include "game/core/rand.h"
#include "game/core/shell.h"
#include "game/scene/scene_state_controller.h"
#include "game/screens/loading/file_loader.h"
#include "tests/game/support/shell_fixture.h"

namespace {

struct PathCase {
    int language;
    const char16_t* key;
    const char16_t* path;
};

class GameLayer : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(shell.Ready()); }
    // The index is global, and the path test leaves it at -1.
    void TearDown() override { LanguageIndex = 0; }
    shelltest::ShellFixture shell;
};

TEST_F(GameLayer, PathsTakeTheLanguagesInfixForTheirFirstEnglishOne) {
    tq::CTexturePathGenerater root;
    // Besides the plain swap, the cases show the limits: only the first infix changes, an
    // upper-case one does not count, a path without one stays as it is, and the indices 5 and -1
    // leave the path alone.
    const PathCase cases[] = {
        {0, u"data/tq/texture/6_5/object_newrecord.e.png", u"data/tq/texture/6_5/object_newrecord.e.png"},
        {2, u"data/tq/texture/6_5/object_newrecord.e.png", u"data/tq/texture/6_5/object_newrecord.f.png"},
        {1, u"a.e.b.e.png", u"a.g.b.e.png"},
        {4, u"data/tq/plain.png", u"data/tq/plain.png"},
        {3, u"x.E.png", u"x.E.png"},
        {5, u"a.e.png", u"a.e.png"},
        {-1, u"a.e.png", u"a.e.png"},
    };
    for (const PathCase& c : cases) {
        LanguageIndex = c.language;
        EXPECT_EQ(root.GeneratePath(c.key), c.path) << c.language;
    }
}

TEST_F(GameLayer, RootMakesTheGameSingletonsAndTheFixedStepAndTakesThemAway) {
    tq::CShell::Destroy(); // the root makes its own
    {
        // The inner scope sets the root's lifetime: the singletons are checked while it lives and
        // again after its destructor has run.
        tq::CTexturePathGenerater root;
        EXPECT_NE(tq::CFileLoader::GetInstance(), nullptr);
        EXPECT_NE(tq::CRand::GetInstance(), nullptr);
        EXPECT_NE(tq::CSceneStateController::GetInstance(), nullptr);
        EXPECT_EQ(OrvEngine::CTexDic::GetInstance()->GetPathGenerater(), &root);
        EXPECT_TRUE(OrvEngine::CTime::GetInstance()->m_fixedStep);
        EXPECT_EQ(OrvEngine::CTime::GetInstance()->m_stepRate, 60.0f);
        // A single step is enough to take the new controller to scene 1.
        UpdateGameLayer();
        EXPECT_EQ(tq::CSceneStateController::GetInstance()->GetCurrentId(), 1);
    }
    EXPECT_EQ(tq::CFileLoader::GetInstance(), nullptr);
    EXPECT_EQ(tq::CSceneStateController::GetInstance(), nullptr);
    EXPECT_EQ(OrvEngine::CTexDic::GetInstance()->GetPathGenerater(), nullptr);
    // The fixture started with a shell, so one is made again before its teardown.
    tq::CShell::Create();
}

TEST_F(GameLayer, NestedRenderDrawsNothing) {
    // Raised by hand to stand for a frame already being drawn. The nested call must return without
    // lowering it, while the later call, made with the guard down, must end with it down again.
    GameLayerRendering = true;
    RenderGameLayer();
    EXPECT_TRUE(GameLayerRendering) << "the outer frame still owns the guard";
    GameLayerRendering = false;
    RenderGameLayer();
    EXPECT_FALSE(GameLayerRendering);
}

} // namespace
