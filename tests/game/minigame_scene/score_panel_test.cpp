/*
 * Checks the score page from outside, through its child dialogs and their objects: the age panel
 * comes first, then the difference panel if there is one, then the columns. Most tests drive the
 * page alone by calling its Update until its clock reaches a chosen time, then read positions,
 * alpha, scale and recorded sounds. The last one puts the page into a full host under the message
 * manager and compares the drawn image. Helpers turn a panel's objects into lists of strings, so a
 * wrong order or an extra object shows up in a single comparison.
 */
#include "game/minigame_scene/score_panel.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/device/texture.h"
#include "engine/sprite/sprite.h"
#include "engine/text/render_font.h"
#include "engine/text/sprite_font.h"
#include "game/minigame_scene/background.h"
#include "game/minigame_scene/bars.h"
#include "tests/game/minigame_scene/game_dialog_host.h"
#include "tests/game/minigame_scene/scene_fixture.h"
#include "tests/game/minigame_scene/sound_recorder.h"

namespace {

using tq::MiniGame::Dialog::Score::CMiniGameScore;
using tq::MiniGame::Dialog::Score::SScoreHistoryEntry;

constexpr f32 kStep = 1.0f / 60.0f;
constexpr int kAgeText = 3;        // among the age panel's objects
constexpr int kDifferenceText = 1; // among the difference panel's objects

const SScoreHistoryEntry kDemoPlay{25, 5, 37, 755, false};

// Handles both kinds of text object; a number keeps its string one level deeper, in an inner text.
// Other objects, and null, give a placeholder, so a wrong index fails the comparison instead of
// crashing.
std::u16string TextOf(OrvEngine::CDialog* panel, int object) {
    OrvEngine::CObject* o = panel->GetObjects().GetAt(object);
    if (auto* number = dynamic_cast<OrvEngine::CSpriteFont*>(o))
        return number->GetText()->GetText();
    if (auto* text = dynamic_cast<OrvEngine::CRenderFont*>(o))
        return text->GetText();
    return u"<no text>";
}

// Collects render fonts only, in object order. Numbers drawn with a sprite font are left out, so
// indices into this list are not object indices.
std::vector<std::u16string> TextsOf(OrvEngine::CDialog* panel) {
    std::vector<std::u16string> texts;
    for (int i = 0; i < panel->GetObjects().GetCount(); ++i)
        if (auto* text = dynamic_cast<OrvEngine::CRenderFont*>(panel->GetObjects().GetAt(i)))
            texts.push_back(text->GetText());
    return texts;
}

std::vector<std::u16string> PicturesOf(OrvEngine::CDialog* panel) {
    std::vector<std::u16string> keys;
    for (int i = 0; i < panel->GetObjects().GetCount(); ++i) {
        OrvEngine::CObject* o = panel->GetObjects().GetAt(i);
        if (dynamic_cast<OrvEngine::CRenderFont*>(o) || dynamic_cast<OrvEngine::CSpriteFont*>(o))
            continue;
        // The cast is unchecked: whatever is not a text has to be a sprite, so this helper suits
        // only panels made of those kinds. A sprite without a texture still takes its place in the
        // list.
        OrvEngine::CTexture* texture = static_cast<OrvEngine::CSprite*>(o)->GetTexture();
        keys.push_back(texture ? texture->GetKey() : u"<none>");
    }
    return keys;
}

std::pair<f32, f32> PositionOf(OrvEngine::CDialog* dialog) {
    f32 x = 0.0f, y = 0.0f;
    dialog->GetPosition(&x, &y);
    return {x, y};
}

class ScorePanelTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scene.Ready());
        // The recorded effects outlive a test, so those of an earlier test would otherwise be
        // counted here.
        scenetest::ClearPlayedEffects();
    }
    // Updates the page directly, without a fixture step, so only the page moves. It stops at the
    // first frame at or beyond the wanted time and does nothing if the clock is already there; it
    // cannot go back.
    void RunTo(CMiniGameScore& page, f32 clock) {
        OrvEngine::CTime::GetInstance()->m_frameDelta = kStep;
        while (page.GetClock() < clock)
            page.Update();
    }
    std::vector<std::u16string> ChildNames(CMiniGameScore& page) {
        std::vector<std::u16string> names;
        for (int i = 0; i < page.GetChildren()->GetCount(); ++i)
            names.push_back(page.GetChildren()->GetAt(i)->GetName());
        return names;
    }

    scenetest::SceneFixture scene;
};

// A previous age of 0 counts as none, and an equal one gives no panel. The sign follows age minus
// previous: 45 after 50 gives -5.0, 45 after 40 gives +5.0. Entries do not affect the difference,
// which shows even with an empty history.
TEST_F(ScorePanelTest, TheDifferenceShowsOnlyForAPreviousAgeThatDiffers) {
    const std::u16string age = u"CMiniGameScore_ZenthoAge", sub = u"CMiniGameScore_SubAge",
                         column = u"CMiniGameScore_Column";
    const struct {
        f32 age, previous;
        size_t entries;
        std::vector<std::u16string> children;
        const char16_t* difference;
    } cases[] = {
        {45.0f, 45.0f, 1, {age, column}, nullptr},
        {45.0f, 0.0f, 1, {age, column}, nullptr},
        {45.0f, 50.0f, 1, {age, sub, column}, u"-5.0"},
        {45.0f, 40.0f, 2, {age, sub, column, column}, u"+5.0"},
        {45.0f, 40.0f, 0, {age, sub}, u"+5.0"},
        {30.0f, 0.0f, 0, {age}, nullptr},
        {45.0f, 0.0f, 5, {age, column, column, column}, nullptr}, // at most three columns
    };
    for (const auto& c : cases) {
        CMiniGameScore page(c.age, c.previous, std::vector<SScoreHistoryEntry>(c.entries, kDemoPlay));
        // Stops the test on a mismatch, because the next check takes child 1 to be the difference
        // panel.
        ASSERT_EQ(ChildNames(page), c.children) << c.age << " after " << c.previous << ", " << c.entries;
        if (c.difference) {
            EXPECT_EQ(TextOf(page.GetChildren()->GetAt(1), kDifferenceText), c.difference);
        }
    }
}

// The age is cut to one decimal, not rounded: 45.56 shows as 45.5. Until four seconds the panel
// waits below at y 480 with alpha and scale at 0; by 4.75 it is in place and part grown, and by
// 5.6 it is complete.
TEST_F(ScorePanelTest, TheAgeGrowsFromNothingAndFadesInFromFourSeconds) {
    CMiniGameScore page(45.56f, 0.0f, {kDemoPlay});
    OrvEngine::CDialog* agePanel = page.GetChildren()->GetAt(0);
    auto* number = dynamic_cast<OrvEngine::CSpriteFont*>(agePanel->GetObjects().GetAt(kAgeText));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(TextOf(agePanel, kAgeText), u"45.5");
    EXPECT_EQ(TextOf(agePanel, 2), u"Zentho Age");
    RunTo(page, 3.9f);
    EXPECT_EQ(PositionOf(agePanel), std::make_pair(0.0f, 480.0f));
    EXPECT_EQ(agePanel->GetAlpha(), 0u);
    EXPECT_EQ(number->GetScalePtr()->x, 0.0f);
    RunTo(page, 4.75f);
    EXPECT_EQ(PositionOf(agePanel), std::make_pair(0.0f, 0.0f));
    EXPECT_GT(number->GetScalePtr()->x, 0.5f);
    EXPECT_LT(number->GetScalePtr()->x, 1.0f);
    EXPECT_EQ(number->GetScalePtr()->x, number->GetScalePtr()->y);
    // Alpha follows the scale and drops the fraction: a scale of 0.75 gives 191.25, so 191.
    EXPECT_EQ(agePanel->GetAlpha(), static_cast<u32>(number->GetScalePtr()->x * 255.0f));
    RunTo(page, 5.6f);
    EXPECT_EQ(number->GetScalePtr()->x, 1.0f);
    EXPECT_EQ(agePanel->GetAlpha(), 255u);
}

// Columns start half a second apart, each on its own row 56 lower (y 100, 156, 212), and slide
// from x 656 to x 16.
TEST_F(ScorePanelTest, EachColumnSlidesInFromTheRightOneAfterTheOtherWithItsSound) {
    CMiniGameScore page(45.0f, 0.0f, {kDemoPlay, kDemoPlay, kDemoPlay});
    const f32 starts[] = {1.0f, 1.5f, 2.0f};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        OrvEngine::CDialog* column = page.GetChildren()->GetAt(1 + i);
        const f32 y = 100.0f + 56.0f * static_cast<f32>(i);
        // Runs only for the first column. For the others the previous pass has already taken the
        // clock to this start (1.0 + 0.5 = 1.5), and the column must still be outside with its
        // sound not yet played.
        RunTo(page, starts[i] - 0.01f);
        EXPECT_EQ(PositionOf(column), std::make_pair(656.0f, y));
        EXPECT_EQ(scenetest::PlayedEffects().size(), static_cast<size_t>(i));
        RunTo(page, starts[i] + 0.5f);
        EXPECT_GT(PositionOf(column).first, 16.0f);
        EXPECT_LT(PositionOf(column).first, 656.0f);
        EXPECT_EQ(scenetest::PlayedEffects().size(), static_cast<size_t>(i + 1));
    }
    // About a second after the last start at 2.0, when all three have arrived.
    RunTo(page, 3.02f);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(PositionOf(page.GetChildren()->GetAt(1 + i)),
                  std::make_pair(16.0f, 100.0f + 56.0f * static_cast<f32>(i)));
    // Runs on well past the arrivals to show that no sound is repeated.
    RunTo(page, 9.0f);
    EXPECT_EQ(scenetest::PlayedEffects(), (std::vector<uint32_t>{24, 24, 24}));
}

// The score is in tenths with a padded whole part: 755 reads 075.5 and 1000 reads 100.0. A cleared
// count of 0x10006, which is 65542, must still fit the two digits and read 06.
TEST_F(ScorePanelTest, AColumnShowsItsGameAndResultsAndTheBestBadgeOnlyWhenBest) {
    CMiniGameScore page(45.0f, 0.0f, {kDemoPlay, {25, 0x10006, 8, 1000, true}, {99, 0, 0, 0, false}});
    // With no previous age there is no difference panel, so the columns are children 1 to 3.
    OrvEngine::CDialog* first = page.GetChildren()->GetAt(1);
    EXPECT_EQ(TextsOf(first), (std::vector<std::u16string>{u"rate", u"time", u"pts.", u"05/06", u"37",
                                                           u"Seconds", u"075.5"}));
    EXPECT_EQ(PicturesOf(first), (std::vector<std::u16string>{
                                     u"data/tq/texture/6_7/icon_suji_01.png",
                                     u"data/tq/texture/6_7/ba_score_00.png",
                                     u"data/tq/texture/icon/zentho_51x38/zenthobase.png",
                                     u"data/tq/texture/icon/zentho_51x38/zentho2.png",
                                     u"data/tq/texture/icon/minigame_36x36/pic_mekakushi.png",
                                 }));

    OrvEngine::CDialog* best = page.GetChildren()->GetAt(2);
    // The badge adds its word after the three labels, moving the values one index up.
    EXPECT_EQ(TextsOf(best), (std::vector<std::u16string>{u"rate", u"time", u"pts.", u"BEST", u"06/06", u"08",
                                                          u"Seconds", u"100.0"}));
    const std::vector<std::u16string> pictures = PicturesOf(best);
    ASSERT_EQ(pictures.size(), 6u);
    EXPECT_EQ(pictures[0], u"data/tq/texture/6_7/icon_suji_02.png");
    EXPECT_EQ(pictures[5], u"<none>"); // the badge is a plain red rectangle
    auto* badge = static_cast<OrvEngine::CSprite*>(best->GetObjects().GetAt(5));
    EXPECT_EQ(badge->GetColor(), 0xFFB35555u);
    EXPECT_EQ(badge->GetWidth(), 78.0f);
    f32 bx = 0.0f, by = 0.0f;
    badge->GetPosition(&bx, &by);
    // The page has not been updated, yet x is measured from the column's resting 16, not from 656
    // outside. The y is the second row, 100 + 56.
    EXPECT_EQ(bx, 16.0f + 518.0f);
    EXPECT_EQ(by, 156.0f);

    // A game without a row: no exercises, and neither icon names a picture, so neither has a size.
    OrvEngine::CDialog* unknown = page.GetChildren()->GetAt(3);
    EXPECT_EQ(TextsOf(unknown)[3], u"00/00");
    const std::vector<std::u16string> none = PicturesOf(unknown);
    ASSERT_EQ(none.size(), 5u);
    EXPECT_EQ(none[0], u"data/tq/texture/6_7/icon_suji_03.png");
    EXPECT_EQ(none[3], u"data/tq/texture/icon/zentho_51x38/");
    EXPECT_EQ(none[4], u"");
    for (int icon : {3, 4})
        EXPECT_EQ(static_cast<OrvEngine::CSprite*>(unknown->GetObjects().GetAt(icon))->GetWidth(), 0.0f);
    // A known game's icon does have a width, so the zeros above come from the absent picture.
    EXPECT_GT(static_cast<OrvEngine::CSprite*>(first->GetObjects().GetAt(4))->GetWidth(), 0.0f);
}

TEST_F(ScorePanelTest, DrawsTheCompletePage) {
    // Skips before the host is created, so nothing is left to remove.
    if (!scene.HasGoldenFont())
        GTEST_SKIP() << "the golden image was drawn with DejaVu Sans";
    auto* host = new scenetest::CGameDialogHost;
    tq::MiniGame::CreateMiniGameBackground(host->data, host);
    tq::MiniGame::ShowMiniGameBars(host->data, host, true);
    auto* page = new CMiniGameScore(45.5f, 43.0f, {kDemoPlay, {25, 6, 12, 930, true}});
    host->Layer(tq::MiniGame::Dialog::MINIGAME_LAYER_DIALOG)->AddChild(page);
    scene.AddRoot(host);
    // Full steps are needed here because the message manager updates the whole host. Six seconds
    // lies past the 5.6 at which the age panel is complete.
    while (page->GetClock() < 6.0f)
        scene.Step();
    EXPECT_TRUE(zxtest::MatchesGolden(scene.Draw(), "tests/game/minigame_scene/golden/score_page.png"));
    scene.DeleteRoot(host);
}

} // namespace
