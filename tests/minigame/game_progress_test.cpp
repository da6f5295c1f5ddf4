/*
 * Drives the exercise clock through its setters and through UpdateProgressDisplay, then reads its
 * sprites back: texture, source rectangle, place and position in the draw queue. The game side is
 * a set of globals, such as FramesLeft, ExerciseIndex, ExerciseCount and ProgressDialog, plus the
 * callbacks given to SetGameProgressHost. The fixture resets all of these for each test, because
 * they outlive a single clock. Time is counted in steps, sixty to the second. The last test
 * compares four complete clock faces with a stored picture.
 */
#include "minigame/game_progress.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/tex_dic.h"
#include "engine/device/texture.h"
#include "engine/input/message_manager.h"
#include "engine/sprite/gui_render.h"
#include "engine/sprite/sprite.h"
#include "engine/text/sprite_font.h"
#include "minigame/game_progress_host.h"
#include "minigame/mini_game.h"
#include "tests/engine/dialog/ui_fixture.h"
#include "tests/support/golden.h"

using namespace OrvEngine;

namespace {

// Each clock loads the fifteen digit, ring and marker-type pictures of all three types but only
// one of the three backgrounds, as the texture count test further down relies on.
constexpr const char* kPictures[] = {
    "game_time_bg.png",      "game_time_bg_blue.png",   "game_time_bg_orange.png", "game_time_num_1.png",
    "game_time_num_2.png",   "game_time_num_3.png",     "game_time_num_l1.png",    "game_time_num_l2.png",
    "game_time_num_l3.png",  "game_time_y1.png",        "game_time_y1_blue.png",   "game_time_y1_orange.png",
    "game_time_y3.png",      "game_time_y3_blue.png",   "game_time_y3_orange.png", "game_time_y4.png",
    "game_time_y4_blue.png", "game_time_y4_orange.png",
};

// Origin of the clock under test; PlaceOf subtracts it, so expected places read as offsets within
// the panel.
constexpr f32 kX = 495.0f;
constexpr f32 kY = 85.0f;

// These are globals because the host callbacks capture nothing; a test changes the answer by
// assigning here.
bool g_windowActive = true;
CFreeTypeFont* g_labelFont = nullptr;

// A missing file comes back as an empty vector, which SetUp turns into a failure naming the path.
std::vector<uint8_t> ReadSourceFile(const std::string& relative) {
    std::ifstream in(zxtest::SourcePath(relative), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Left edge of a sprite's source rectangle in texture pixels.
f32 SourceX(CSprite* sprite) {
    // GetUV gives the edge as a fraction of the texture. Times the width it becomes pixels, where
    // digit d of a strip starts at 30 * d.
    f32 left = 0.0f;
    sprite->GetUV(&left, nullptr, nullptr, nullptr);
    return left * static_cast<f32>(sprite->GetTexture()->GetWidth());
}

struct SPlace {
    f32 x, y, w, h;
};

// Position and size relative to the clock at (kX, kY).
SPlace PlaceOf(CSprite* sprite) {
    f32 x = 0.0f, y = 0.0f;
    sprite->GetPosition(&x, &y);
    return {x - kX, y - kY, sprite->GetWidth(), sprite->GetHeight()};
}

// Counts repeated entries too, which is how a test sees that a sprite was submitted twice in a
// frame.
int CountInQueue(const CObject* object) {
    CList<CObject>& queue = CGuiRender::GetInstance()->GetDrawQueue();
    int count = 0;
    for (i32 i = 0; i < queue.GetCount(); ++i)
        count += queue.GetAt(i) == object ? 1 : 0;
    return count;
}

// Finds the first entry only, so a second submission of the clock does not disturb the order
// checks; -1 when the object is not queued.
int IndexInQueue(const CObject* object) {
    CList<CObject>& queue = CGuiRender::GetInstance()->GetDrawQueue();
    for (i32 i = 0; i < queue.GetCount(); ++i)
        if (queue.GetAt(i) == object)
            return i;
    return -1;
}

class GameProgressTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ui.Ready());
        std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
        for (const char* name : kPictures) {
            const std::string path = std::string("data/tq/old/GameProgress/") + name;
            files.emplace_back(path, ReadSourceFile(path));
            // Stops at the first unreadable picture, before a clock is built on an incomplete
            // archive.
            ASSERT_FALSE(files.back().second.empty()) << path;
        }
        ui.LoadArchive(files);
        g_windowActive = true;
        g_labelFont = ui.Font();
        // Only text 148 has words; any other id gives an empty string.
        SetGameProgressHost(
            {[] { return g_windowActive; }, [] { return g_labelFont; },
             [](int id) { return id == 148 ? std::u16string(u"Questions") : std::u16string(); }});
        FramesLeft = 0;
        ExerciseIndex = 0;
        ExerciseCount = 6;
        // 2700 steps are 45 seconds.
        TimeLimitFrames = 2700;
        ProgressDialog = nullptr;
    }

    // The draw queue holds plain pointers to the clock's sprites, so it is emptied while the
    // clock, a member destroyed later, still exists.
    void TearDown() override {
        CGuiRender::GetInstance()->EndFrame();
        SetGameProgressHost({});
        ProgressDialog = nullptr;
    }

    // The fixture keeps ownership; a second call deletes the clock returned by the first.
    CGameProgress* MakeClock(i32 type) {
        clock = std::make_unique<CGameProgress>();
        clock->Create(kX, kY, type);
        return clock.get();
    }

    // The process-wide pulse only restarts on a change of the shown second, so go through another
    // second first.
    void EnterLastSeconds(i32 seconds, i32 steps) {
        // The detour is second 8, or 7 when 8 itself is wanted, so SetSeconds sees a change in
        // either case.
        clock->SetSeconds(seconds == 8 ? 7 : 8);
        clock->SetTime(steps + 60);
        clock->SetSeconds(seconds);
        clock->SetTime(steps);
    }

    // Declared before the clock and therefore destroyed after it, so the clock releases its
    // textures while the engine is still up.
    uitest::UiFixture ui;
    std::unique_ptr<CGameProgress> clock;
};

TEST_F(GameProgressTest, NothingOfTheDigitsShowsBeforeTheFirstValues) {
    MakeClock(2);
    EXPECT_FALSE(clock->IsBigDigitShown(0));
    EXPECT_FALSE(clock->IsBigDigitShown(1));
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(clock->IsCounterShown(i)) << i;
    EXPECT_FALSE(clock->IsDiscShown());
    // A fresh clock stands at one full minute: 60 seconds, 3600 steps.
    EXPECT_EQ(clock->GetShownSeconds(), 60);
    EXPECT_EQ(clock->GetTime(), 3600);
    EXPECT_EQ(clock->GetName(), u"progress");
    // Ring, marker and disc where Create puts them, until the first time moves the marker.
    for (const auto& [sprite, place] : {std::pair{clock->GetRing(), SPlace{40, 11, 64, 64}},
                                        std::pair{clock->GetMarker(), SPlace{72, 7, 11, 11}},
                                        std::pair{clock->GetDisc(), SPlace{45, 16, 52, 52}}}) {
        // The ring's 64 px from (40, 11) put its centre at (72, 43), the point around which the
        // marker, the disc and the pulsing digit are checked later.
        const SPlace p = PlaceOf(sprite);
        EXPECT_EQ((std::vector<f32>{p.x, p.y, p.w, p.h}),
                  (std::vector<f32>{place.x, place.y, place.w, place.h}));
    }
}

TEST_F(GameProgressTest, TwoDigitSecondsUseThePlainStripSideBySide) {
    MakeClock(2);
    clock->SetSeconds(45);
    ASSERT_TRUE(clock->IsBigDigitShown(0));
    ASSERT_TRUE(clock->IsBigDigitShown(1));
    CSprite* tens = clock->GetBigDigit(0);
    CSprite* units = clock->GetBigDigit(1);
    EXPECT_EQ(tens->GetTexture()->GetKey(), u"data/tq/old/GameProgress/game_time_num_3.png");
    EXPECT_EQ(units->GetTexture(), tens->GetTexture());
    // The 4 of 45 starts at 4 * 30 = 120 in the strip, the 5 at 150.
    EXPECT_FLOAT_EQ(SourceX(tens), 120.0f);
    EXPECT_FLOAT_EQ(SourceX(units), 150.0f);
    const SPlace t = PlaceOf(tens), u = PlaceOf(units);
    // The digits are 18 wide but only 16 apart, so their cells overlap by two pixels.
    EXPECT_EQ((std::vector<f32>{t.x, t.y, t.w, t.h}), (std::vector<f32>{55, 31, 18, 24}));
    EXPECT_EQ((std::vector<f32>{u.x, u.y, u.w, u.h}), (std::vector<f32>{71, 31, 18, 24}));
}

TEST_F(GameProgressTest, SecondsBeyondTheStripShowItsLastDigit) {
    MakeClock(1);
    clock->SetSeconds(123);
    // 123 has 12 tens, which is held at 9 and read at 270; the units digit 3 is read at 90 as
    // usual.
    EXPECT_FLOAT_EQ(SourceX(clock->GetBigDigit(0)), 270.0f);
    EXPECT_FLOAT_EQ(SourceX(clock->GetBigDigit(1)), 90.0f);
}

TEST_F(GameProgressTest, LastSecondsPulseTheDigitAndTheDisc) {
    MakeClock(2);
    clock->SetMaxTime(2700);
    // Nine seconds are 540 steps, so this is the first step of that second.
    EnterLastSeconds(9, 540);
    EXPECT_FALSE(clock->IsBigDigitShown(0));
    ASSERT_TRUE(clock->IsBigDigitShown(1));
    CSprite* units = clock->GetBigDigit(1);
    // Below ten seconds the units digit changes to another strip of the same type, with the same
    // 30 px spacing.
    EXPECT_EQ(units->GetTexture()->GetKey(), u"data/tq/old/GameProgress/game_time_num_l3.png");
    EXPECT_FLOAT_EQ(SourceX(units), 270.0f);
    // The pulse starts at 60 and falls by one with each step of time.
    EXPECT_FLOAT_EQ(clock->GetPulse(), 60.0f);

    // 28 wide at the start, centred on the ring; the disc at full size behind it.
    SPlace digit = PlaceOf(units);
    EXPECT_FLOAT_EQ(digit.w, 28.0f);
    // The height keeps the 18 by 24 proportion of the digit at rest: 28 * 24 / 18 = 37.333.
    EXPECT_NEAR(digit.h, 37.333f, 1e-3);
    EXPECT_FLOAT_EQ(digit.x + digit.w / 2, 72.0f);
    EXPECT_FLOAT_EQ(digit.y + digit.h / 2, 43.0f);
    ASSERT_TRUE(clock->IsDiscShown());
    SPlace disc = PlaceOf(clock->GetDisc());
    EXPECT_EQ((std::vector<f32>{disc.x, disc.y, disc.w, disc.h}), (std::vector<f32>{46, 17, 52, 52}));

    // One pixel narrower per step down to 18; the disc holds for those ten steps.
    for (int step = 1; step <= 10; ++step) {
        clock->SetTime(540 - step);
        // Ten steps take the width from 28 to 18 and the pulse from 60 to 50.
        EXPECT_FLOAT_EQ(PlaceOf(units).w, 28.0f - static_cast<f32>(step)) << step;
        EXPECT_FLOAT_EQ(PlaceOf(clock->GetDisc()).w, 52.0f) << step;
    }
    // Then the disc shrinks linearly: at pulse 25 it is 39 across, still centred.
    for (int step = 11; step <= 35; ++step)
        clock->SetTime(540 - step);
    // Thirty-five steps from 60 leave 25. The disc has lost 13 px over the last 25 of them, 0.52 a
    // step, going from 52 to 39, while the digit stays at 18.
    EXPECT_FLOAT_EQ(clock->GetPulse(), 25.0f);
    disc = PlaceOf(clock->GetDisc());
    EXPECT_FLOAT_EQ(disc.w, 39.0f);
    EXPECT_FLOAT_EQ(disc.x + disc.w / 2, 72.0f);
    EXPECT_FLOAT_EQ(PlaceOf(units).w, 18.0f);

    // The same time again changes nothing.
    clock->SetTime(540 - 35);
    EXPECT_FLOAT_EQ(clock->GetPulse(), 25.0f);

    // Back above ten seconds the disc goes and both plain digits return at rest.
    clock->SetSeconds(12);
    clock->SetTime(720);
    EXPECT_FALSE(clock->IsDiscShown());
    // The sprite is the same one as before; its place, size and strip all have to be put back, or
    // an enlarged digit would stay beside the tens.
    digit = PlaceOf(units);
    EXPECT_EQ((std::vector<f32>{digit.x, digit.y, digit.w, digit.h}), (std::vector<f32>{71, 31, 18, 24}));
    EXPECT_EQ(units->GetTexture()->GetKey(), u"data/tq/old/GameProgress/game_time_num_3.png");
}

// The centre is relative to the clock's origin, like the values from PlaceOf.
struct SMarkerCase {
    i32 time;
    f32 centreX, centreY;
};

void PrintTo(const SMarkerCase& c, std::ostream* os) {
    *os << "time" << c.time;
}

// Adds a parameter to the ordinary fixture, so each case starts from the same SetUp.
class GameProgressMarkerTest : public GameProgressTest, public testing::WithParamInterface<SMarkerCase> {};

TEST_P(GameProgressMarkerTest, MarkerRunsClockwiseFromTheTop) {
    MakeClock(2);
    clock->SetMaxTime(2700);
    clock->SetSeconds(30);
    clock->SetTime(GetParam().time);
    const SPlace marker = PlaceOf(clock->GetMarker());
    // The marker is 11 px across, so 5.5 leads from its corner to its centre.
    EXPECT_NEAR(marker.x + 5.5f, GetParam().centreX, 1e-3);
    EXPECT_NEAR(marker.y + 5.5f, GetParam().centreY, 1e-3);
}

// The marker circles (72, 43) at a radius of 30. With 2025 of 2700 steps left a quarter has passed
// and it stands on the right at (102, 43); 1350 puts it at the bottom and 675 on the left. A
// negative time counts as 0, a full turn, which is the top again.
INSTANTIATE_TEST_SUITE_P(Quarters, GameProgressMarkerTest,
                         testing::Values(SMarkerCase{2700, 72, 13}, SMarkerCase{2025, 102, 43},
                                         SMarkerCase{1350, 72, 73}, SMarkerCase{675, 42, 43},
                                         SMarkerCase{-50, 72, 13}));

TEST_F(GameProgressTest, TimeStaysWithinTheFullTurn) {
    MakeClock(2);
    clock->SetMaxTime(2700);
    clock->SetTime(5000);
    // The upper limit is the maximum set just before, the lower one is 0.
    EXPECT_EQ(clock->GetTime(), 2700);
    clock->SetTime(-3);
    EXPECT_EQ(clock->GetTime(), 0);
}

// The five slots are the tens and units of the exercise, the slash, and up to two digits of the
// count.
struct SCounterCase {
    i32 exercise;
    i32 count;
    bool shown[5];
    f32 sources[5]; // for the shown ones
};

void PrintTo(const SCounterCase& c, std::ostream* os) {
    *os << c.exercise << "of" << c.count;
}

class GameProgressCounterTest : public GameProgressTest, public testing::WithParamInterface<SCounterCase> {};

TEST_P(GameProgressCounterTest, ExerciseStandsAgainstTheSlashAndTheCountAfterIt) {
    const SCounterCase& c = GetParam();
    MakeClock(0);
    // The count is not an argument of SetExerciseNumber, so the global has to be right before the
    // call.
    ExerciseCount = c.count;
    clock->SetExerciseNumber(c.exercise);
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(clock->IsCounterShown(i), c.shown[i]) << i;
        if (c.shown[i]) {
            EXPECT_FLOAT_EQ(SourceX(clock->GetCounterDigit(i)), c.sources[i]) << i;
        }
    }
}

// The slash follows the ten digits in the strip, at 300. For 12 of 15 the sources are 30 and 60,
// the slash, then 30 and 150. A count of one digit leaves the last slot hidden, and 123 shows 9
// for its twelve tens.
INSTANTIATE_TEST_SUITE_P(
    Counts, GameProgressCounterTest,
    testing::Values(SCounterCase{3, 6, {false, true, true, true, false}, {0, 90, 300, 180, 0}},
                    SCounterCase{12, 15, {true, true, true, true, true}, {30, 60, 300, 30, 150}},
                    SCounterCase{123, 6, {true, true, true, true, false}, {270, 90, 300, 180, 0}}));

TEST_F(GameProgressTest, CounterSpritesSitOnOneBaseline) {
    MakeClock(0);
    // The larger digits end at 77 + 18 and the smaller ones at 80 + 15, so all of them stand on y
    // 95. The places hold before any number is set.
    const std::vector<std::vector<f32>> expected = {
        {37, 77, 14, 18}, {50, 77, 14, 18}, {62, 77, 14, 18}, {70, 80, 11, 15}, {80, 80, 11, 15}};
    for (int i = 0; i < 5; ++i) {
        const SPlace p = PlaceOf(clock->GetCounterDigit(i));
        EXPECT_EQ((std::vector<f32>{p.x, p.y, p.w, p.h}), expected[size_t(i)]) << i;
    }
}

// A null picture stands for a sprite without a texture.
struct STypeCase {
    i32 type;
    const char16_t* background; // null: none
    const char16_t* ring;       // null: none
    const char16_t* digits;
    u32 labelColour;
};

void PrintTo(const STypeCase& c, std::ostream* os) {
    *os << "type" << c.type;
}

class GameProgressTypeTest : public GameProgressTest, public testing::WithParamInterface<STypeCase> {};

TEST_P(GameProgressTypeTest, TypePicksPicturesAndLabelColour) {
    const STypeCase& c = GetParam();
    MakeClock(c.type);
    clock->SetSeconds(45);
    // Maps a null texture to an empty key, so that a type without pictures can be compared like
    // the others.
    auto keyOf = [](CTexture* texture) { return texture ? texture->GetKey() : std::u16string(); };
    EXPECT_EQ(keyOf(clock->GetTextureField()), c.background ? c.background : u"");
    EXPECT_EQ(keyOf(clock->GetRing()->GetTexture()), c.ring ? c.ring : u"");
    EXPECT_EQ(keyOf(clock->GetBigDigit(0)->GetTexture()), c.digits ? c.digits : u"");
    EXPECT_EQ(clock->GetRing()->IsVisible(), c.ring != nullptr);
    ASSERT_NE(clock->GetLabel(), nullptr);
    EXPECT_EQ(clock->GetLabel()->GetColor(), c.labelColour);
}

// Type 4 has no pictures: the ring is hidden, the label is white, and setting the seconds must
// still work.
INSTANTIATE_TEST_SUITE_P(
    Types, GameProgressTypeTest,
    testing::Values(STypeCase{0, u"data/tq/old/GameProgress/game_time_bg_orange.png",
                              u"data/tq/old/GameProgress/game_time_y1_orange.png",
                              u"data/tq/old/GameProgress/game_time_num_1.png", 0xFFB87F26u},
                    STypeCase{1, u"data/tq/old/GameProgress/game_time_bg.png",
                              u"data/tq/old/GameProgress/game_time_y1.png",
                              u"data/tq/old/GameProgress/game_time_num_2.png", 0xFF5E8938u},
                    STypeCase{2, u"data/tq/old/GameProgress/game_time_bg_blue.png",
                              u"data/tq/old/GameProgress/game_time_y1_blue.png",
                              u"data/tq/old/GameProgress/game_time_num_3.png", 0xFF396B79u},
                    STypeCase{4, nullptr, nullptr, nullptr, 0xFFFFFFFFu}));

TEST_F(GameProgressTest, LabelIsCentredAcrossThePanel) {
    MakeClock(2);
    CSpriteFont* label = clock->GetLabel();
    // Without this an empty label placed at the centre would pass the checks below.
    ASSERT_GT(label->GetWidth(), 0.0f);
    const SPlace p = PlaceOf(label);
    EXPECT_FLOAT_EQ(p.x + p.w / 2, 70.0f);
    EXPECT_FLOAT_EQ(p.y, 97.0f);
}

TEST_F(GameProgressTest, DeletingTheClockGivesBackEveryTexture) {
    // The dictionary may already hold textures of the fixture, so the test compares with this
    // count instead of zero.
    const int before = CTexDic::GetInstance()->GetCount();
    MakeClock(2);
    // Going into the last seconds first makes the clock use its second strip and its disc before
    // it is deleted.
    clock->SetSeconds(5);
    clock->SetTime(100);
    // Fifteen pictures of the three types, the background and the label's own texture.
    EXPECT_EQ(CTexDic::GetInstance()->GetCount(), before + 17);
    clock.reset();
    EXPECT_EQ(CTexDic::GetInstance()->GetCount(), before);
}

TEST_F(GameProgressTest, UpdateFeedsTheRunningClockFromTheGame) {
    ProgressDialog = MakeClock(2);
    EXPECT_FALSE(clock->IsRunning());
    clock->SetRunning(true);
    // 119 steps are one whole second and 59 steps over: the display rounds down to 1 while the
    // time keeps the full 119.
    FramesLeft = 119;
    ExerciseIndex = 2;
    UpdateProgressDisplay();
    EXPECT_EQ(clock->GetShownSeconds(), 1);
    EXPECT_EQ(clock->GetTime(), 119);
    EXPECT_EQ(clock->GetMaxTime(), 2700);
    // ExerciseIndex counts from 0, so index 2 is shown as exercise 3, read at 90.
    EXPECT_FLOAT_EQ(SourceX(clock->GetCounterDigit(1)), 90.0f);

    // A game that has run past its limit shows 0 and does not go negative.
    FramesLeft = -1;
    UpdateProgressDisplay();
    EXPECT_EQ(clock->GetShownSeconds(), 0);
    EXPECT_EQ(clock->GetTime(), 0);
    EXPECT_FLOAT_EQ(SourceX(clock->GetBigDigit(1)), 0.0f);

    // A stopped clock keeps what it shows, yet is still drawn.
    clock->SetRunning(false);
    // 1800 would show as 30 seconds if the stopped clock still followed the game.
    FramesLeft = 1800;
    // Empties the queue, so the single entry found below can only come from the next update.
    CGuiRender::GetInstance()->EndFrame();
    UpdateProgressDisplay();
    EXPECT_EQ(clock->GetShownSeconds(), 0);
    EXPECT_EQ(CountInQueue(clock->GetRing()), 1);

    // With no clock registered the update must do nothing, even though the fixture's clock still
    // exists.
    ProgressDialog = nullptr;
    CGuiRender::GetInstance()->EndFrame();
    UpdateProgressDisplay();
    EXPECT_EQ(CGuiRender::GetInstance()->GetDrawQueue().GetCount(), 0);
}

// Submitting the clock a second time is what puts it above whatever the play dialog drew after its
// first submission.
TEST_F(GameProgressTest, ClockIsSubmittedAgainOnTopOfThePlayDialog) {
    // The clock as a child of a full-screen dialog that stands in for the play dialog.
    auto* parent = new CDialog;
    parent->Create(u"play", 0, 0, 640, 480, 0xFFFFFFFF, DIALOG_CREATE_NO_OWN_BACKGROUND);
    auto* child = new CGameProgress;
    child->Create(kX, kY, 2);
    child->SetVisible(true);
    parent->AddChild(child);
    ProgressDialog = child;
    child->SetRunning(true);
    FramesLeft = 1800;
    ExerciseIndex = 0;

    // This first update gives the clock its values; its submission is then dropped by EndFrame, so
    // the counts start from an empty queue.
    UpdateProgressDisplay();
    CGuiRender::GetInstance()->EndFrame();

    CMessageManager::GetInstance()->GetRoots().PushBack(parent);
    // The dialog tree submits the clock once as a child and the update submits it again, hence two
    // entries for each part.
    CMessageManager::GetInstance()->DrawDialogs();
    UpdateProgressDisplay();
    for (CObject* part :
         {static_cast<CObject*>(child->GetBackground()), static_cast<CObject*>(child->GetRing()),
          static_cast<CObject*>(child->GetLabel()), static_cast<CObject*>(child->GetCounterDigit(3))})
        EXPECT_EQ(CountInQueue(part), 2);
    EXPECT_EQ(CountInQueue(child->GetDisc()), 0); // only in the last ten seconds
    // Within the first submission: background, marker, then the ring over it, label, digits.
    EXPECT_LT(IndexInQueue(child->GetBackground()), IndexInQueue(child->GetMarker()));
    EXPECT_LT(IndexInQueue(child->GetMarker()), IndexInQueue(child->GetRing()));
    EXPECT_LT(IndexInQueue(child->GetRing()), IndexInQueue(child->GetLabel()));
    EXPECT_LT(IndexInQueue(child->GetLabel()), IndexInQueue(child->GetBigDigit(0)));
    EXPECT_LT(IndexInQueue(child->GetBigDigit(1)), IndexInQueue(child->GetCounterDigit(1)));
    // The manager keeps plain pointers to its roots, so the parent has to leave the list before it
    // is deleted.
    CMessageManager::GetInstance()->GetRoots().Remove(parent);
    delete parent;
}

TEST_F(GameProgressTest, InactiveWindowDrawsNothingButTheClockFollowsTheGame) {
    ProgressDialog = MakeClock(2);
    clock->SetRunning(true);
    // Only the drawing depends on the window being active; 600 steps still arrive as 10 seconds.
    g_windowActive = false;
    FramesLeft = 600;
    UpdateProgressDisplay();
    EXPECT_EQ(CGuiRender::GetInstance()->GetDrawQueue().GetCount(), 0);
    EXPECT_EQ(clock->GetShownSeconds(), 10);
    EXPECT_EQ(clock->GetTime(), 600);
}

TEST_F(GameProgressTest, RefreshHidesAndStopsTheClock) {
    MakeClock(2);
    clock->SetRunning(true);
    clock->SetMaxTime(2700);
    ExerciseCount = 6;
    clock->SetExerciseNumber(2);
    // Leaves the clock in the middle of a pulse, with the large digit and the disc, so that
    // Refresh has something to undo.
    EnterLastSeconds(3, 200);
    clock->Refresh();
    EXPECT_FALSE(clock->IsRunning());
    EXPECT_FALSE(clock->IsVisible());
    EXPECT_EQ(clock->GetMaxTime(), 3600);
    EXPECT_EQ(clock->GetTime(), 3600);
    // The shown seconds go to 30 and not to the 60 of a fresh clock, although the time does return
    // to 3600.
    EXPECT_EQ(clock->GetShownSeconds(), 30);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(clock->IsCounterShown(i)) << i;
    const SPlace units = PlaceOf(clock->GetBigDigit(1));
    EXPECT_EQ((std::vector<f32>{units.w, units.h}), (std::vector<f32>{18, 24}));
    EXPECT_EQ(clock->GetBigDigit(1)->GetTexture()->GetKey(), u"data/tq/old/GameProgress/game_time_num_3.png");
    // Hidden with no other flag: nothing is submitted.
    clock->SubmitRender();
    EXPECT_EQ(CGuiRender::GetInstance()->GetDrawQueue().GetCount(), 0);
    // The next game starts with plain seconds and no disc.
    clock->SetMaxTime(2700);
    clock->SetSeconds(45);
    clock->SetTime(2700);
    // A pulse left over from the earlier game would show the disc here.
    EXPECT_FALSE(clock->IsDiscShown());
}

// Four clocks in one frame: type 2 at 45 s on exercise 1 of 6, type 0 at the start of its ninth
// second, type 1 mid-way through its third second on exercise 12 of 15, and type 2 at the end.
TEST_F(GameProgressTest, ClockFacesMatchTheGolden) {
    const f32 lefts[4] = {10.0f, 165.0f, 320.0f, 490.0f};
    const i32 types[4] = {2, 0, 1, 2};
    std::vector<CGameProgress*> clocks;
    for (int i = 0; i < 4; ++i) {
        auto* c = new CGameProgress;
        c->Create(lefts[i], kY, types[i]);
        c->SetVisible(true);
        c->SetMaxTime(2700);
        // As roots of the message manager the clocks are drawn by ui.Draw like ordinary dialogs.
        CMessageManager::GetInstance()->GetRoots().PushBack(c);
        clocks.push_back(c);
    }
    clocks[0]->SetSeconds(45);
    clocks[0]->SetTime(2700);
    clocks[0]->SetTime(2699);
    clocks[0]->SetExerciseNumber(1);
    // Passes through second 8 first, because the pulse restarts only when the shown second
    // changes.
    clocks[1]->SetSeconds(8);
    clocks[1]->SetTime(500);
    clocks[1]->SetSeconds(9);
    clocks[1]->SetTime(599);
    clocks[1]->SetExerciseNumber(4);
    // Raised to 15 for the third clock alone and set back before the fourth, since each clock
    // reads the count when its exercise number is set.
    ExerciseCount = 15;
    clocks[2]->SetSeconds(3);
    // Forty single steps walk the pulse down as in play, which leaves the disc partly shrunk.
    for (i32 t = 239; t >= 200; --t)
        clocks[2]->SetTime(t);
    clocks[2]->SetExerciseNumber(12);
    ExerciseCount = 6;
    clocks[3]->SetSeconds(0);
    clocks[3]->SetTime(1);
    clocks[3]->SetTime(0);
    clocks[3]->SetExerciseNumber(6);

    const zxtest::Image frame = ui.Draw(0xFFDCD6C8);
    for (CGameProgress* c : clocks) {
        // Unlisting and deleting come before the assertion below, which returns on failure and
        // would otherwise leave the clocks behind in the manager.
        CMessageManager::GetInstance()->GetRoots().Remove(c);
        delete c;
    }
    ASSERT_EQ(frame.width, 640);
    zxtest::Image strip;
    strip.width = 640;
    strip.height = 130;
    // Only rows 80 to 209 are compared; the clocks start at row 85, so the empty rest of the frame
    // stays out of the stored picture.
    for (int y = 80; y < 80 + strip.height; ++y)
        for (int x = 0; x < strip.width; ++x)
            strip.pixels.push_back(frame.at(x, y));
    EXPECT_TRUE(zxtest::MatchesGolden(strip, "tests/minigame/golden/game_progress_faces.png"));
}

} // namespace
