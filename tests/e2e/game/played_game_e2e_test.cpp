// The real program in an Xvfb server, played as a player would: past the maker logo to the title, a
// rules page opened in German, then the order-memory game in English with every click on a numbered
// piece, to a result known in advance, its result and score pages with the assistant's comments, and the
// closing screen with its web page and back buttons.
//
// The game seeds its random numbers with the time, which a preloaded time() fixes, so the test knows
// where the pieces stand by running the game's own order-memory logic from the same seed. The play:
//   exercise 1 (row 0, 125 points): all four numbers in order, after at least 210 steps of input:
//     the correct mark and 0.96 x 125 = 120 points; the step rises to 1;
//   exercise 2 (row 1, 135 points): 1 and 2 right, then 4 after at least 210 steps: the wrong mark and
//     0.96 x 135 = 129, times 2 / 4, times 0.5: 32 points; the step falls to 0;
//   exercise 3: 2 first: the wrong mark and nothing;
//   exercise 4: no clicks (the window loses and regains the focus meanwhile) until the time runs out:
//     nothing, and no bonus for the time left, since 2701 steps were used.
// So 1 of 6 solved (16 %, truncated), 0 seconds left, 152 points (015.2), and the age of game 25 for the
// score 152: 68.657 - (0.27 x 15.2 + 0.0027 x 15.2 x 15.2) = 63.929, shown as 63.9. The assistant says
// one of its two comments for a good result (texts 218 and 219: with this seed the comment generator's
// first number, 7637, is odd and picks 219) and then text 280, both with the normal face.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/e2e/game/game_fixture.h"
#include "tests/e2e/game/order_memory_replay.h"
#include "tests/e2e/game/screen_checks.h"

namespace {

using e2e::CGoldenCrop;
using e2e::CPictureCheck;
using e2e::CScaledPictureCheck;
using e2e::SRect;

constexpr unsigned kSeed = 1700000000;
constexpr uint32_t kBeige = 0xFFDCD6C8; // the play area's background, and the pause overlay's

constexpr int kGermanButtonX = 160 + 52;
constexpr int kLanguageButtonY = 324 + 19;
constexpr int kStartButtonX = 185 + 145;
constexpr int kStartButtonY = 391 + 35;
constexpr int kAssistantButtonX = 449 + 100; // OK on the rules page, Next on the result and score pages
constexpr int kAssistantButtonY = 410 + 32;
constexpr int kWebPageButtonX = 320;
constexpr int kWebPageButtonY = 316;
constexpr int kBackButtonX = 320;
constexpr int kBackButtonY = 425;

constexpr size_t kQuietBytes = 44100 * 2 * 2 / 4; // a quarter of a second of the mixer's output
constexpr SRect kClock = {495, 85, 140, 120};
constexpr SRect kClockSeconds = {550, 116, 34, 24}; // both digits, clear of the marker's circle
constexpr SRect kAssistantButton = {449, 410, 201, 64};
constexpr SRect kAssistantCaption = {489, 418, 121, 44};
constexpr SRect kBubble = {23, 382, 418, 89};
constexpr int kSecondChangesForTheLastFactor = 5; // so at least 4 x 60 + 1 = 241 > 210 steps

const char* const kPieces = "data/tq/old/MiniGame/KVR/mekakushi.png";

size_t FileSize(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? size_t(info.st_size) : 0;
}

// 16-bit samples in [from, end of file) that are not silent.
size_t AudibleSamples(const std::string& path, size_t from) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(std::streamoff(from & ~size_t(1)));
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    size_t audible = 0;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const int16_t sample = int16_t(uint16_t(uint8_t(bytes[i])) | uint16_t(uint8_t(bytes[i + 1])) << 8);
        audible += std::abs(int(sample)) > 64 ? 1 : 0;
    }
    return audible;
}

SRect Square(e2e::SPoint topLeft) {
    return {topLeft.x, topLeft.y, 64, 64};
}

class PlayedGame : public e2e::GameEndToEnd {
protected:
    PlayedGame()
        : inputCover(kPieces, {505, 0, 100, 100}),
          correctMark("data/tq/old/MiniGame/KVR/correctwrong.png", 92, 70, {}, {23, 0, 305, 302}),
          // The wrong mark's part is narrower than the mark's sprite, which stretches it.
          wrongMark("data/tq/old/MiniGame/KVR/correctwrong.png", 92, 70, {}, {474, 0, 264, 302}, 305),
          timeUp("data/tq/old/MiniGame/KVR/game_finish.e.png", 100, 190, {}, {0, 100, 300, 100}),
          assistantButton("data/tq/texture/control/bu_green_201x64.png", kAssistantButton.x,
                          kAssistantButton.y, {kAssistantCaption}),
          normalFace("data/tq/texture/assistant/chat/normal/assi_female.png", 328, 110,
                     {kBubble, kAssistantButton}) {
        for (int number = 1; number <= 5; ++number)
            numbers.emplace_back(kPieces, SRect{(number - 1) * 101, 0, 100, 100});
    }

    // Waits until every start cell of the replayed exercise shows the cover asking for clicks.
    bool WaitForInput(const std::string& what) {
        return WaitFor(what, [&](const zxtest::Image& shot) {
            for (int i = 0; i < replay.PieceCount(); ++i)
                if (!inputCover.ShowsIn(shot, Square(replay.CoverTopLeft(i))))
                    return false;
            return true;
        });
    }

    // Waits until the clock's seconds have changed often enough that more than 210 steps of input have
    // passed: from then on a cleared exercise earns 0.96 of its points, however slow the machine.
    bool WaitForTheLastFactor(const std::string& what) {
        e2e::CChangeCounter seconds(kClockSeconds);
        return WaitFor(
            what,
            [&](const zxtest::Image& shot) {
                return seconds.Changes(shot) >= kSecondChangesForTheLastFactor;
            },
            120);
    }

    // Clicks the piece with this number and waits until its cover has gone and the number shows.
    bool Reveal(int number) {
        const e2e::SPoint middle = replay.PieceMiddle(number);
        Click(middle.x, middle.y);
        const SRect picture{middle.x - 32, middle.y - 32, 64, 64};
        return WaitFor("piece_" + std::to_string(number) + "_revealed", [&](const zxtest::Image& shot) {
            return numbers[size_t(number - 1)].ShowsIn(shot, picture);
        });
    }

    // Clicks the piece with this number and watches for the mark, which shows for 30 steps.
    bool ClickForMark(int number, const CPictureCheck& mark, const std::string& what) {
        const e2e::SPoint middle = replay.PieceMiddle(number);
        Click(middle.x, middle.y);
        return WaitInSlices(what, [&](const zxtest::Image& shot) { return mark.Shows(shot); });
    }

    // The assistant's button, then the mouse off it, so that the next button shows its plain state.
    void ClickAssistant() {
        Click(kAssistantButtonX, kAssistantButtonY);
        x11.MoveMouse(window, 10, 470);
    }

    // Next starts the assistant: its comment, typed out in full, with the normal face; Next once it is
    // complete ends the page.
    void ReadTheComment(const std::string& golden) {
        CGoldenCrop comment(golden, kBubble);
        ClickAssistant();
        EXPECT_TRUE(WaitFor(golden, [&](const zxtest::Image& shot) {
            return normalFace.Shows(shot) && comment.Matches(shot);
        })) << comment.Check(Last());
        ClickAssistant();
    }

    bool TitleShows(const zxtest::Image& shot) const { return title.Shows(shot); }

    e2e::COrderMemoryReplay replay{kSeed};
    CScaledPictureCheck inputCover;
    std::vector<CScaledPictureCheck> numbers;
    CPictureCheck correctMark;
    CPictureCheck wrongMark;
    CPictureCheck timeUp;
    CPictureCheck assistantButton;
    CPictureCheck normalFace;
    CPictureCheck title{
        "data/tq/texture/trialzentho/bg_demo_00.png", 0, 0, {{40, 314, 565, 58}, {175, 381, 310, 89}}};
};

TEST_F(PlayedGame, FromTheTitleThroughAKnownResultAndScoreToTheClosingScreen) {
    const std::string font = FontProblem();
    ASSERT_TRUE(font.empty()) << font;
    FixTime(kSeed);
    StartGame();
    ASSERT_FALSE(HasFatalFailure());

    const CPictureCheck logo("data/tq/texture/1_3/object_log_qe.png", 0, 0);
    EXPECT_TRUE(WaitFor(
        "maker_logo", [&](const zxtest::Image& shot) { return logo.Shows(shot); }, 120))
        << "the maker logo never showed fully";
    ASSERT_TRUE(WaitFor(
        "title", [&](const zxtest::Image& shot) { return TitleShows(shot); }, 120))
        << "the title screen never showed";

    // A second copy finds this one and ends at once.
    const pid_t second = e2e::Spawn({ZX_GAME_PROGRAM}, env);
    ASSERT_GT(second, 0);
    EXPECT_EQ(e2e::WaitExit(second, 20000), 0);

    // The German button opens the rules page in German; its OK button closes it.
    CGoldenCrop rulesPage("rules_page_german", {0, 0, 640, 400});
    Click(kGermanButtonX, kLanguageButtonY);
    ASSERT_TRUE(WaitFor("rules_page", [&](const zxtest::Image& shot) {
        return assistantButton.Shows(shot) && rulesPage.Matches(shot);
    })) << rulesPage.Check(Last());
    ClickAssistant();
    ASSERT_TRUE(WaitFor("title_after_rules", [&](const zxtest::Image& shot) { return TitleShows(shot); }))
        << "the rules page did not close";

    // With the mouse over the start button and the output silent for a while, the click makes a sound.
    x11.MoveMouse(window, kStartButtonX, kStartButtonY);
    size_t quietFrom = FileSize(audio);
    EXPECT_TRUE(WaitFor("quiet_before_start", [&](const zxtest::Image&) {
        const size_t now = FileSize(audio);
        if (AudibleSamples(audio, quietFrom) > 0)
            quietFrom = now;
        return now > quietFrom + kQuietBytes;
    })) << "the sound never fell silent on the title";
    const size_t beforeClick = FileSize(audio);
    Click(kStartButtonX, kStartButtonY);
    EXPECT_TRUE(WaitFor("start_click_sound", [&](const zxtest::Image&) {
        return AudibleSamples(audio, beforeClick) > 1000;
    })) << "no click sound after the start click";

    // Exercise 1: every number in order, slowly.
    ASSERT_TRUE(replay.RunToInput());
    ASSERT_EQ(replay.PieceCount(), 4);
    ASSERT_TRUE(WaitForInput("exercise_1_input"))
        << "the covers of exercise 1 are not where the replay has them";
    ASSERT_TRUE(WaitForTheLastFactor("exercise_1_slow")) << "the clock stands still";
    for (int number = 1; number <= 3; ++number)
        ASSERT_TRUE(Reveal(number)) << "piece " << number << " of exercise 1 is not where the replay has it";
    EXPECT_TRUE(ClickForMark(4, correctMark, "exercise_1_mark")) << "no correct mark after exercise 1";
    replay.Answer({1, 2, 3, 4});

    // Exercise 2: two right, then a wrong one, slowly.
    ASSERT_TRUE(replay.RunToInput());
    ASSERT_TRUE(WaitForInput("exercise_2_input"))
        << "the covers of exercise 2 are not where the replay has them";
    ASSERT_TRUE(WaitForTheLastFactor("exercise_2_slow"));
    ASSERT_TRUE(Reveal(1));
    ASSERT_TRUE(Reveal(2));
    EXPECT_TRUE(ClickForMark(4, wrongMark, "exercise_2_mark")) << "no wrong mark after 4 in exercise 2";
    replay.Answer({1, 2, 4});

    // Exercise 3: a wrong first number.
    ASSERT_TRUE(replay.RunToInput());
    ASSERT_TRUE(WaitForInput("exercise_3_input"))
        << "the covers of exercise 3 are not where the replay has them";
    EXPECT_TRUE(ClickForMark(2, wrongMark, "exercise_3_mark")) << "no wrong mark after 2 in exercise 3";
    replay.Answer({2});

    // Exercise 4: while the window has no focus the pause overlay hides the play area under the bars.
    ASSERT_TRUE(replay.RunToInput());
    ASSERT_TRUE(WaitForInput("exercise_4_input"))
        << "the covers of exercise 4 are not where the replay has them";
    CGoldenCrop pause("pause_overlay", {64, 229, 512, 64});
    const CPictureCheck topBar("data/tq/texture/bar/bg_img_blue_top.png", 0, 0, {{14, 15, 52, 52}});
    ASSERT_TRUE(x11.TakeFocusAway());
    EXPECT_TRUE(WaitFor("pause", [&](const zxtest::Image& shot) {
        return AllOfColour(shot, kClock, kBeige) && topBar.Shows(shot) && pause.Matches(shot);
    })) << pause.Check(Last());
    ASSERT_TRUE(x11.GiveFocus(window));
    EXPECT_TRUE(WaitForInput("after_pause")) << "the covers did not come back with the focus";
    EXPECT_FALSE(AllOfColour(Last(), kClock, kBeige)) << "the clock did not come back with the focus";

    // Then the time runs out.
    EXPECT_TRUE(WaitInSlices(
        "time_up", [&](const zxtest::Image& shot) { return timeUp.Shows(shot); }, 120))
        << "no time-up banner";

    // The result page, in English, once its assistant's button has come.
    ASSERT_TRUE(WaitFor("result_page", [&](const zxtest::Image& shot) {
        return assistantButton.Shows(shot);
    })) << "no result page";
    const zxtest::Image result = Last();
    EXPECT_TRUE(CGoldenCrop("result_bar_tracking", {0, 0, 640, 80}).Check(result));
    EXPECT_TRUE(CGoldenCrop("result_rate_16_percent_01_of_06", {0, 90, 640, 60}).Check(result));
    EXPECT_TRUE(CGoldenCrop("result_time_0_seconds", {0, 150, 640, 60}).Check(result));
    EXPECT_TRUE(CGoldenCrop("result_points_015_2", {144, 222, 351, 60}).Check(result));

    ReadTheComment("result_comment_219");

    // The score page: the one game's column and the age.
    const CPictureCheck firstColumn("data/tq/texture/6_7/icon_suji_01.png", 16, 100);
    ASSERT_TRUE(WaitFor("score_page", [&](const zxtest::Image& shot) {
        return firstColumn.Shows(shot) && assistantButton.Shows(shot);
    })) << "no score page";
    const zxtest::Image score = Last();
    EXPECT_TRUE(CGoldenCrop("score_bar_watermark", {0, 0, 640, 80}).Check(score));
    EXPECT_TRUE(CGoldenCrop("score_column_01_of_06_00_seconds_015_2", {16, 100, 608, 48}).Check(score));
    EXPECT_TRUE(CGoldenCrop("score_age_63_9", {60, 205, 580, 125}).Check(score));

    ReadTheComment("score_comment_280");

    // The closing screen: the web page goes to the desktop's opener and the screen stays.
    const CPictureCheck closing("data/tq/texture/trialzentho/bg_demo_02.png", 0, 0, {{24, 239, 592, 232}});
    ASSERT_TRUE(WaitFor("closing", [&](const zxtest::Image& shot) { return closing.Shows(shot); }))
        << "the closing screen never showed";
    Click(kWebPageButtonX, kWebPageButtonY);
    std::string address;
    EXPECT_TRUE(WaitFor("web_page", [&](const zxtest::Image&) {
        std::ifstream opened(runtime + "/opened.txt");
        return std::getline(opened, address) && !address.empty();
    })) << "nothing reached the opener";
    EXPECT_EQ(address.rfind("https://", 0), 0u) << "opened: " << address;
    EXPECT_TRUE(closing.Shows(Last()));

    // Back to the title, and closing the window ends the program with 0.
    Click(kBackButtonX, kBackButtonY);
    EXPECT_TRUE(WaitFor("title_again", [&](const zxtest::Image& shot) { return TitleShows(shot); }))
        << "the back button did not return to the title";
    ASSERT_TRUE(x11.RequestClose(window));
    EXPECT_EQ(WaitForExit(30000), 0);
}

} // namespace
