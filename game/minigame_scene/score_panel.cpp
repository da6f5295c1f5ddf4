/*
 * Builds the closing score page from child dialogs that run on their own clocks. History columns
 * slide in first, half a second apart, and the age and its change grow together afterwards. As on
 * the result page, a panel compares its clock with the start time it was given, sets its state for
 * that moment and only then advances the clock, so the sequence rests entirely on the start
 * constants.
 */
#include "game/minigame_scene/score_panel.h"

#include <string>

#include "engine/text/render_font.h"
#include "engine/text/sprite_font.h"
#include "game/core/default_font.h"
#include "game/minigame_scene/drawable_factory.h"
#include "game/minigame_scene/easing.h"
#include "game/minigame_scene/game_category.h"
#include "game/minigame_scene/number_format.h"
#include "game/minigame_scene/picture_paths.h"
#include "game/minigame_scene/result_panel_drawables.h"
#include "minigame/mini_game_tables.h"

namespace tq::MiniGame::Dialog::Score {

namespace {

using Result::FrameDelta;
using Result::MakePanelPicture;
using Result::MakePanelText;
using Result::PanelText;
using Result::PlaySoundOnce;

constexpr u32 kSoundColumn = 24;

constexpr u32 kPurple = 0xFF5A3B5Bu;
constexpr u32 kDarkGreen = 0xFF456157u;
constexpr u32 kLabelGrey = 0xFF6D656Du;
constexpr u32 kBadgeRed = 0xFFB35555u;
constexpr u32 kCentre = 0x1;
constexpr u32 kLeft = 0x4; // not acted on: the text starts at the box's left edge
constexpr u32 kRight = 0x8;

// Shared by the age and the change below it; as both also get the same start, they grow in step.
constexpr f32 kAgeGrowth = 1.5f;
constexpr f32 kColumnSlide = 1.0f;
constexpr f32 kColumnDistance = 640.0f; // a column waits just off the right edge
constexpr f32 kColumnX = 16.0f;
constexpr f32 kColumnY = 100.0f;
constexpr f32 kColumnSpacing = 56.0f;
// Panels waiting for their start are parked here, one full page height down.
constexpr f32 kBelowScreen = 480.0f;

constexpr int kAgeLabelText = 1;
constexpr int kDifferenceLabelText = 164;
constexpr int kRateText = 160;
constexpr int kTimeText = 161;
constexpr int kPointsText = 162;
constexpr int kBestText = 163;
constexpr int kSecondsText = 7;

// The two growing numbers are sprite fonts, unlike the page's other texts, and are rescaled while
// they grow instead of being set again at a new size.
OrvEngine::CSpriteFont* MakeLargeNumber(f32 x, f32 y, f32 w, f32 h, u32 pixelSize, u32 colour,
                                        const std::u16string& text) {
    const CDefaultFont* fonts = CDefaultFont::GetInstance();
    OrvEngine::CSpriteFont* number = CreateSpriteFontText(
        {x, y, w, h, fonts ? fonts->GetRegularFont() : nullptr, pixelSize, colour, kLeft}, text, false);
    // Zero size until the owning panel's Update gives it a scale, so the number is not seen at
    // full size beforehand.
    number->SetScale(0.0f, 0.0f, 1.0f);
    return number;
}

void CreatePanel(OrvEngine::CDialog& panel, const std::u16string& name, f32 x, f32 y) {
    panel.Create(name, x, y, 640.0f, 480.0f, 0xFFFFFFFFu, OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
}

// The age with its picture and label. The text is final from construction; Update changes just the
// number's scale and the panel's position and alpha.
class CMiniGameScore_ZenthoAge : public OrvEngine::CDialog {
public:
    CMiniGameScore_ZenthoAge(f32 age, f32 start) : m_start(start) {
        CreatePanel(*this, u"CMiniGameScore_ZenthoAge", 0.0f, 0.0f);
        AddObject(MakePanelPicture(141.0f, 214.0f, u"data/tq/texture/icon/zentho_142x103/zenthobase.png"));
        AddObject(MakePanelPicture(402.0f, 290.0f, u"data/tq/texture/6_7/img_sc_txtbase_00.png"));
        AddObject(
            MakePanelText(-44.0f, 229.0f, 512.0f, 64.0f, 48, kPurple, kCentre, PanelText(kAgeLabelText)));
        m_ageText = MakeLargeNumber(400.0f, 223.0f, 256.0f, 128.0f, 100, kPurple, FormatOneDecimal(4, age));
        AddObject(m_ageText);
    }

    void Update() override {
        CDialog::Update();
        const f32 t = m_clock - m_start;
        if (t < 0.0f) {
            // Until its start the panel is both moved off the page and transparent.
            SetPosition(0.0f, kBelowScreen);
            SetAlpha(0);
        } else if (t < kAgeGrowth) {
            // One eased value drives both effects: at s = 0.5 the number has half its size and the
            // panel an alpha of 127. Position is set at once, so the panel grows in place and does
            // not slide.
            const f32 s = EaseSin(0.0f, 1.0f, 0.0f, kAgeGrowth, t);
            m_ageText->SetScale(s, s, 1.0f);
            SetPosition(0.0f, 0.0f);
            SetAlpha(static_cast<u32>(s * 255.0f));
        } else {
            // Exact end values, because the last eased frame normally falls short of 1.
            m_ageText->SetScale(1.0f, 1.0f, 1.0f);
            SetPosition(0.0f, 0.0f);
            SetAlpha(255);
        }
        m_clock += FrameDelta();
    }

private:
    f32 m_clock = 0.0f;
    f32 m_start;
    OrvEngine::CSpriteFont* m_ageText = nullptr; // owned through the object list
};

// The change from the previous age, created only when there is one to show.
class CMiniGameScore_SubAge : public OrvEngine::CDialog {
public:
    CMiniGameScore_SubAge(f32 difference, f32 start) : m_start(start) {
        CreatePanel(*this, u"CMiniGameScore_SubAge", 0.0f, 0.0f);
        AddObject(MakePanelText(-52.0f, 372.0f, 512.0f, 32.0f, 24, kPurple, kRight,
                                PanelText(kDifferenceLabelText)));
        m_differenceText = MakeLargeNumber(480.0f, 370.0f, 128.0f, 64.0f, 40, kDarkGreen,
                                           FormatSignedOneDecimal(difference));
        AddObject(m_differenceText);
    }

    // Keeps its alpha: only the number grows.
    void Update() override {
        CDialog::Update();
        const f32 t = m_clock - m_start;
        if (t < 0.0f) {
            // With the alpha left alone, this position is what hides the label during the wait;
            // the number is at scale 0 as well.
            SetPosition(0.0f, kBelowScreen);
        } else {
            // From the end of the growth the scale is exactly 1, so a long frame cannot carry the
            // easing past its range.
            const f32 s = t < kAgeGrowth ? EaseSin(0.0f, 1.0f, 0.0f, kAgeGrowth, t) : 1.0f;
            m_differenceText->SetScale(s, s, 1.0f);
            SetPosition(0.0f, 0.0f);
        }
        m_clock += FrameDelta();
    }

private:
    f32 m_clock = 0.0f;
    f32 m_start;
    OrvEngine::CSpriteFont* m_differenceText = nullptr; // owned through the object list
};

// One history entry as a row of pictures, labels and values. All of it is fixed at construction
// and Update moves the dialog as a whole, so the objects need no separate handling while it
// slides.
class CMiniGameScore_Column : public OrvEngine::CDialog {
public:
    CMiniGameScore_Column(f32 x, f32 y, size_t index, const SScoreHistoryEntry& entry, f32 start)
        : m_start(start), m_x(x), m_y(y) {
        CreatePanel(*this, u"CMiniGameScore_Column", x, y);
        // An id without a row in the game table gives null; the exercise count is then 0 and the
        // entry is still listed.
        const SMiniGameInfo* info = FindMiniGameInfo(entry.gameId);
        const i32 exerciseCount = info ? info->exerciseCount : 0;
        // The index counts from 0 and the pictures from 1, so the first entry uses number 1.
        const std::u16string number = FormatZeroPadded(2, static_cast<i32>(index) + 1);

        AddObject(MakePanelPicture(x, y, u"data/tq/texture/6_7/icon_suji_" + number + u".png"));
        AddObject(MakePanelPicture(x + 56.0f, y, u"data/tq/texture/6_7/ba_score_00.png"));
        // The base picture and the category's icon share one position and together make a single
        // image.
        AddObject(MakePanelPicture(x + 67.0f, y + 5.0f, u"data/tq/texture/icon/zentho_51x38/zenthobase.png"));
        AddObject(
            MakePanelPicture(x + 67.0f, y + 5.0f, GetZenthoSmallIconPath(GetMiniGameCategory(entry.gameId))));
        AddObject(MakePanelPicture(x + 124.0f, y + 6.0f, GetMiniGameSmallIconPath(entry.gameId)));
        // The badge is made in two steps under the same condition: its coloured rectangle here,
        // its label further down.
        if (entry.best)
            AddObject(CreateColorRect(kBadgeRed, x + 518.0f, y, 78.0f, 15.0f));
        AddObject(MakePanelText(x + 173.0f, y, 128.0f, 32.0f, 18, kLabelGrey, kLeft, PanelText(kRateText)));
        AddObject(MakePanelText(x + 316.0f, y, 128.0f, 32.0f, 18, kLabelGrey, kLeft, PanelText(kTimeText)));
        AddObject(MakePanelText(x + 485.0f, y, 128.0f, 32.0f, 18, kLabelGrey, kLeft, PanelText(kPointsText)));
        if (entry.best)
            AddObject(MakePanelText(x + 494.0f, y + 1.0f, 128.0f, 32.0f, 12, 0xFFFFFFFFu, kCentre,
                                    PanelText(kBestText)));
        // The cast keeps the low 16 bits, so 65541 would be shown as 5; the exercise count is not
        // cut in this way.
        AddObject(MakePanelText(x + 174.0f, y + 14.0f, 128.0f, 32.0f, 26, kPurple, kRight,
                                FormatZeroPadded(2, static_cast<u16>(entry.exercisesCleared)) + u"/" +
                                    FormatZeroPadded(2, exerciseCount)));
        AddObject(MakePanelText(x + 331.0f, y + 14.0f, 64.0f, 32.0f, 26, kPurple, kRight,
                                FormatZeroPadded(2, entry.secondsLeft)));
        AddObject(
            MakePanelText(x + 400.0f, y + 22.0f, 128.0f, 32.0f, 18, kPurple, kLeft, PanelText(kSecondsText)));
        // The score is stored in tenths: 853 is formatted from 85.3.
        AddObject(MakePanelText(x + 459.0f, y + 14.0f, 128.0f, 32.0f, 26, kPurple, kRight,
                                FormatOneDecimal(5, static_cast<f32>(entry.score) / 10.0f)));
    }

    void Update() override {
        CDialog::Update();
        const f32 t = m_clock - m_start;
        if (t < 0.0f) {
            // For a column whose place is x = 16 this is 656, beyond the 640-wide page, so no
            // alpha is needed to hide it.
            SetPosition(m_x + kColumnDistance, m_y);
        } else if (t < kColumnSlide) {
            // Moves from 656 to 16 over one second; y does not change.
            SetPosition(EaseSin(m_x + kColumnDistance, m_x, 0.0f, kColumnSlide, t), m_y);
            // Tied to the slide, with the flag limiting it to the first of the slide's frames.
            PlaySoundOnce(kSoundColumn, m_soundPlayed);
        } else {
            // Settles the column on its exact place whatever the last eased position was.
            SetPosition(m_x, m_y);
        }
        m_clock += FrameDelta();
    }

private:
    f32 m_clock = 0.0f;
    f32 m_start;
    f32 m_x; // its place
    f32 m_y;
    bool m_soundPlayed = false;
};

} // namespace

CMiniGameScore::CMiniGameScore(f32 age, f32 previousAge, const std::vector<SScoreHistoryEntry>& history) {
    Create(u"CMiniGameScore", 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFFu,
           OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
    AddChild(new CMiniGameScore_ZenthoAge(age, kScoreAgeStart));
    // Negative when the age has gone down: 25.5 after 27.0 gives -1.5.
    const f32 difference = age - previousAge;
    // A previous age of 0 stands for "none"; without this test a first result would be shown as a
    // change as large as the age itself.
    if (previousAge != 0.0f && difference != 0.0f)
        AddChild(new CMiniGameScore_SubAge(difference, kScoreAgeStart));
    // Entries are taken from the front of the list. The third gets y = 100 + 2 x 56 = 212 and
    // starts at 1.0 + 2 x 0.5 = 2.0 s, so its slide is over at 3.0 s, one second before the age
    // begins.
    for (size_t i = 0; i < history.size() && i < kScoreHistoryMax; ++i)
        AddChild(new CMiniGameScore_Column(kColumnX, kColumnY + kColumnSpacing * static_cast<f32>(i), i,
                                           history[i],
                                           kScoreColumnStart + kScoreColumnInterval * static_cast<f32>(i)));
}

void CMiniGameScore::Update() {
    CDialog::Update();
    // Runs on the same frame delta as the panels, which lets the page clock be measured against
    // kScoreAssistantTime; the age has been at full size since 5.5 s by then.
    m_clock += FrameDelta();
}

} // namespace tq::MiniGame::Dialog::Score
