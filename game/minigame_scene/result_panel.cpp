/*
 * Builds the result page as a stack of full-size child dialogs that animate independently. A
 * panel's Update runs the base update, takes the time since its own start, applies the shared
 * entry or a plain show/hide, refreshes its numbers and advances its clock last. The panels never
 * signal each other: their order on screen comes from the start times the page's constructor hands
 * them, so those constants and the phase lengths have to agree.
 */
#include "game/minigame_scene/result_panel.h"

#include "engine/sprite/sprite.h"
#include "engine/text/render_font.h"
#include "game/minigame_scene/easing.h"
#include "game/minigame_scene/number_format.h"
#include "game/minigame_scene/result_panel_drawables.h"

namespace tq::MiniGame::Dialog::Result {

namespace {

constexpr u32 kSoundCountUp = 24;
constexpr u32 kSoundNewRecord = 37;

constexpr u32 kGrey = 0xFF595959u;
constexpr u32 kGreen = 0xFF4C967Bu;
constexpr u32 kBrown = 0xFF725133u;
constexpr u32 kLeft = 0x4; // not acted on: the text starts at the box's left edge
constexpr u32 kRight = 0x8;

// Phase times are in seconds from the panel's own start, not from the construction of the page.
constexpr f32 kEntryLength = 0.2f;
constexpr f32 kEntryRise = 32.0f;
constexpr f32 kCountUpEnd = 0.4f; // the count-ups run from the end of the entry to here

// Shared by the rate and time panels.
constexpr const char16_t* kStripe = u"data/tq/texture/6_5/object_sc_txtbase_01.png";
constexpr const char16_t* kHistoryStripe = u"data/tq/texture/6_5/object_sc_txtbase_02.png";
constexpr const char16_t* kPointPlate = u"data/tq/texture/6_5/object_point.png";
// The texture path generator puts in the language's letter.
constexpr const char16_t* kNewRecordMark = u"data/tq/texture/6_5/object_newrecord.e.png";

// Ids for PanelText, read while a panel is being built; the labels are not looked up again
// afterwards.
constexpr int kRateLabelText = 150;
constexpr int kTimeLabelText = 151;
constexpr int kPointsLabelText = 152;
constexpr int kSelfAverageText = 153;
constexpr int kPersonalBestText = 154;
constexpr int kSecondsText = 7;

// The shared entry: 32 px below its place and transparent, then sliding up while it fades in.
void ApplyEntry(OrvEngine::CDialog& panel, f32 t) {
    // A waiting panel is still updated, so its state is written on each frame until its start is
    // reached.
    if (t < 0.0f) {
        panel.SetAlpha(0);
        panel.SetPosition(0.0f, kEntryRise);
    } else if (t < kEntryLength) {
        panel.SetAlpha(static_cast<u32>(EaseAlpha(0, 0.0f, kEntryLength, t)));
        panel.SetPosition(0.0f, EaseSin(kEntryRise, 0.0f, 0.0f, kEntryLength, t));
    } else {
        // Writes the exact end state, since frame steps rarely land on 0.2 and the last eased
        // value would leave the panel slightly off.
        panel.SetAlpha(255);
        panel.SetPosition(0.0f, 0.0f);
    }
}

// The share of the count-up at t, from 0 at the end of the entry to 1 at kCountUpEnd.
f32 CountUpShare(f32 t) {
    // At t = 0.3 this is 0.1 / 0.2 = 0.5. Below the end of the entry it turns negative, so callers
    // check t first.
    return (t - kEntryLength) / (kCountUpEnd - kEntryLength);
}

// A whole number counting up from 0 to its value, truncated.
i32 CountedUp(i32 value, f32 t) {
    // A value of 85 at t = 0.3 gives 42.5, shown as 42. From kCountUpEnd on the value itself is
    // returned, so neither rounding nor a share above 1 reaches the final number.
    return t < kCountUpEnd ? static_cast<i32>(static_cast<f32>(value) * CountUpShare(t)) : value;
}

// Panels sit at 0, 0 with the size of the page, so object coordinates inside them are page
// coordinates and ApplyEntry can use absolute positions.
void CreatePanel(OrvEngine::CDialog& panel, const std::u16string& name) {
    panel.Create(name, 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFFu, OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
}

// Correct-answer rate followed by "(cleared/count)". The rate counts up, while the two numbers in
// the brackets stay blank until it has finished.
class CMiniGameResult_Correct : public OrvEngine::CDialog {
public:
    CMiniGameResult_Correct(u16 exercisesCleared, i32 exerciseCount, f32 start)
        : m_start(start), m_exercisesCleared(exercisesCleared), m_exerciseCount(exerciseCount) {
        CreatePanel(*this, u"CMiniGameResult_Correct");
        // The three changing texts start empty and are kept as pointers so that Update can fill
        // them; the other objects are fixed once added.
        m_rateText = MakePanelText(338.0f, 92.0f, 128.0f, 64.0f, 42, kGreen, kRight);
        m_clearedText = MakePanelText(491.0f, 104.0f, 64.0f, 32.0f, 26, kGreen, kRight);
        m_countText = MakePanelText(536.0f, 104.0f, 64.0f, 32.0f, 26, kGreen, kRight);
        AddObject(MakePanelPicture(0.0f, 122.0f, kStripe));
        AddObject(
            MakePanelText(-135.0f, 111.0f, 512.0f, 32.0f, 24, kGrey, kRight, PanelText(kRateLabelText)));
        AddObject(m_rateText);
        AddObject(MakePanelText(472.0f, 109.0f, 32.0f, 32.0f, 26, kGreen, kLeft, u"%"));
        AddObject(MakePanelText(512.0f, 104.0f, 32.0f, 32.0f, 26, kGrey, kLeft, u"("));
        AddObject(m_clearedText);
        AddObject(MakePanelText(557.0f, 104.0f, 32.0f, 32.0f, 26, kGrey, kLeft, u"/"));
        AddObject(m_countText);
        AddObject(MakePanelText(604.0f, 104.0f, 32.0f, 32.0f, 26, kGrey, kLeft, u")"));
    }

    void Update() override {
        CDialog::Update();
        // Negative while the panel waits: with a start of 1.0 the first update sees t = -1.0.
        const f32 t = m_clock - m_start;
        ApplyEntry(*this, t);
        if (t >= kEntryLength) {
            // This branch runs on each frame after the entry, so the flag is what keeps the sound
            // from restarting.
            PlaySoundOnce(kSoundCountUp, m_soundPlayed);
            // A game without a row in the game table has no exercises: its rate is 0.
            const i32 rate = m_exerciseCount > 0 ? m_exercisesCleared * 100 / m_exerciseCount : 0;
            // The rate is a whole percentage, cut off rather than rounded: 17 of 20 gives 1700 /
            // 20 = 85, and 2 of 3 gives 66. The product is computed as int, so the u16 count
            // cannot overflow it.
            m_rateText->SetText(FormatZeroPadded(1, CountedUp(rate, t)), nullptr);
            if (t >= kCountUpEnd) {
                m_clearedText->SetText(FormatZeroPadded(2, m_exercisesCleared), nullptr);
                m_countText->SetText(FormatZeroPadded(2, m_exerciseCount), nullptr);
            }
        }
        // Advanced after use, so the first update works with a clock of exactly 0.
        m_clock += FrameDelta();
    }

private:
    f32 m_clock = 0.0f;
    f32 m_start;
    u16 m_exercisesCleared;
    i32 m_exerciseCount;
    OrvEngine::CRenderFont* m_rateText = nullptr; // the three texts are owned through the object list
    OrvEngine::CRenderFont* m_clearedText = nullptr;
    OrvEngine::CRenderFont* m_countText = nullptr;
    bool m_soundPlayed = false;
};

// Time remaining: the same entry and count-up as the rate panel, with a single number. The unit
// beside it is a fixed text and arrives with the entry, before the number appears.
class CMiniGameResult_Left : public OrvEngine::CDialog {
public:
    CMiniGameResult_Left(u16 secondsLeft, f32 start) : m_start(start), m_secondsLeft(secondsLeft) {
        CreatePanel(*this, u"CMiniGameResult_Left");
        m_secondsText = MakePanelText(375.0f, 150.0f, 64.0f, 64.0f, 42, kGreen, kRight);
        AddObject(MakePanelPicture(0.0f, 180.0f, kStripe));
        AddObject(
            MakePanelText(-135.0f, 167.0f, 512.0f, 32.0f, 24, kGrey, kRight, PanelText(kTimeLabelText)));
        AddObject(m_secondsText);
        AddObject(MakePanelText(449.0f, 169.0f, 128.0f, 32.0f, 24, kGreen, kLeft, PanelText(kSecondsText)));
    }

    void Update() override {
        CDialog::Update();
        const f32 t = m_clock - m_start;
        ApplyEntry(*this, t);
        if (t >= kEntryLength) {
            PlaySoundOnce(kSoundCountUp, m_soundPlayed);
            // Once the count-up is over this keeps writing the same final value, which needs no
            // separate end state.
            m_secondsText->SetText(FormatZeroPadded(1, CountedUp(m_secondsLeft, t)), nullptr);
        }
        m_clock += FrameDelta();
    }

private:
    f32 m_clock = 0.0f;
    f32 m_start;
    u16 m_secondsLeft;
    OrvEngine::CRenderFont* m_secondsText = nullptr; // owned through the object list
    bool m_soundPlayed = false;
};

// Points, plus a mark for a new record. After the entry the points count up to 0.4 s; then the
// mark shrinks into place and grows opaque until 1.4 s, which is why this panel's length is
// greater than that of the two before it.
class CMiniGameResult_Point : public OrvEngine::CDialog {
public:
    static constexpr f32 kMarkScale = 4.0f; // the mark shrinks from four times its size
    // The mark is at alpha 0 until the count-up ends, then steps to this value and eases on from
    // there.
    static constexpr u32 kMarkFirstAlpha = 64;

    CMiniGameResult_Point(u16 score, bool newRecord, f32 start)
        : m_start(start), m_score(score), m_newRecord(newRecord) {
        CreatePanel(*this, u"CMiniGameResult_Point");
        m_pointsText = MakePanelText(190.0f, 225.0f, 256.0f, 64.0f, 42, kGreen, kRight);
        AddObject(MakePanelPicture(144.0f, 226.0f, kPointPlate));
        AddObject(
            MakePanelText(192.0f, 231.0f, 128.0f, 64.0f, 36, kGrey, kLeft, PanelText(kPointsLabelText)));
        AddObject(m_pointsText);
        // Without a new record the pointer stays null, and SetMark relies on that to do nothing.
        if (m_newRecord) {
            m_newRecordMark = MakePanelPicture(144.0f, 226.0f, kNewRecordMark);
            AddObject(m_newRecordMark);
            // Room for the mark drawn at up to four times its size.
            const RECT clip{0, 0, static_cast<LONG>(2.0f * m_newRecordMark->GetWidth()),
                            static_cast<LONG>(2.0f * m_newRecordMark->GetHeight())};
            m_newRecordMark->SetClipRect(&clip);
            // Hidden from construction, so the mark does not depend on a first Update to be out of
            // sight.
            m_newRecordMark->SetAlpha(0);
            m_newRecordMark->SetScale(kMarkScale, kMarkScale, 1.0f);
        }
    }

    void Update() override {
        CDialog::Update();
        const f32 t = m_clock - m_start;
        ApplyEntry(*this, t);
        // The score is held in tenths: 853 becomes 85.3. Dividing as a float keeps the decimal,
        // and the count-up then moves in tenths, showing about 42.6 halfway.
        const f32 points = static_cast<f32>(m_score) / 10.0f;
        // Covers the wait and the entry as well as the count-up, so the mark is put back to alpha
        // 0 right after ApplyEntry has set the panel's.
        if (t < kCountUpEnd) {
            SetMark(kMarkScale, 0);
            // Earlier than this the share is negative (-0.5 at t = 0.1) and the text would show
            // points below zero.
            if (t >= kEntryLength)
                m_pointsText->SetText(FormatOneDecimal(5, points * CountUpShare(t)), nullptr);
        } else if (t < kPointPanelLength) {
            m_pointsText->SetText(FormatOneDecimal(5, points), nullptr);
            // Scale and alpha run over the same second, from 0.4 to 1.4, so the mark reaches its
            // true size as it finishes fading in.
            SetMark(EaseSin(kMarkScale, 1.0f, kCountUpEnd, kPointPanelLength, t),
                    static_cast<u32>(EaseAlpha(kMarkFirstAlpha, kCountUpEnd, kPointPanelLength, t)));
            PlaySoundOnce(kSoundNewRecord, m_soundPlayed);
        } else {
            m_pointsText->SetText(FormatOneDecimal(5, points), nullptr);
            // Pins the mark at full size and opacity; it has to be repeated because ApplyEntry
            // keeps setting the panel's alpha.
            SetMark(1.0f, 255);
        }
        m_clock += FrameDelta();
    }

private:
    // After the entry, which sets the whole panel's alpha.
    void SetMark(f32 scale, u32 alpha) {
        if (!m_newRecordMark)
            return;
        m_newRecordMark->SetScale(scale, scale, 1.0f);
        m_newRecordMark->SetAlpha(alpha);
    }

    f32 m_clock = 0.0f;
    f32 m_start;
    u16 m_score; // 0-1000
    bool m_newRecord;
    OrvEngine::CRenderFont* m_pointsText = nullptr; // both owned through the object list
    OrvEngine::CSprite* m_newRecordMark = nullptr;  // only with a new record
    bool m_soundPlayed = false;
};

// The player's own average and best score. It neither slides nor counts up: the numbers are
// written at construction and Update just switches the panel from hidden to shown.
class CMiniGameResult_History : public OrvEngine::CDialog {
public:
    CMiniGameResult_History(u16 selfAverage, u16 personalBest, f32 start)
        : m_start(start), m_selfAverage(selfAverage), m_personalBest(personalBest) {
        CreatePanel(*this, u"CMiniGameResult_History");
        AddObject(MakePanelPicture(0.0f, 318.0f, kHistoryStripe));
        AddObject(MakePanelPicture(0.0f, 352.0f, kHistoryStripe));
        AddObject(MakePanelText(34.0f, 311.0f, 256.0f, 64.0f, 20, kGrey, kLeft, PanelText(kSelfAverageText)));
        AddObject(
            MakePanelText(34.0f, 345.0f, 256.0f, 64.0f, 20, kGrey, kLeft, PanelText(kPersonalBestText)));
        // Tenths again, so a stored 612 is formatted from 61.2.
        AddObject(MakePanelText(228.0f, 307.0f, 128.0f, 32.0f, 24, kBrown, kRight,
                                FormatOneDecimal(5, static_cast<f32>(m_selfAverage) / 10.0f)));
        AddObject(MakePanelText(228.0f, 341.0f, 128.0f, 32.0f, 24, kBrown, kRight,
                                FormatOneDecimal(5, static_cast<f32>(m_personalBest) / 10.0f)));
    }

    void Update() override {
        CDialog::Update();
        // No fade here: the alpha jumps from 0 to 255 on the first frame at or past the start.
        SetAlpha(m_clock - m_start < 0.0f ? 0 : 255);
        m_clock += FrameDelta();
    }

private:
    f32 m_clock = 0.0f;
    f32 m_start;
    u16 m_selfAverage; // tenths of a point
    u16 m_personalBest;
};

} // namespace

// With the header's constants the panels start at 1.0, 2.4, 3.8 and 5.3 s. Changing one panel's
// length there shifts the panels after it.
CMiniGameResult::CMiniGameResult(u16 exercisesCleared, i32 exerciseCount, u16 secondsLeft, u16 score,
                                 u16 selfAverage, u16 personalBest, bool newRecord, bool withHistory) {
    Create(u"CMiniGameResult", 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFFu,
           OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
    AddChild(new CMiniGameResult_Correct(exercisesCleared, exerciseCount, kCorrectPanelStart));
    AddChild(new CMiniGameResult_Left(secondsLeft, kLeftPanelStart));
    AddChild(new CMiniGameResult_Point(score, newRecord, kPointPanelStart));
    // Leaving the history out does not move the other panels or shorten kResultAssistantTime,
    // which stays at 6.4 s.
    if (withHistory)
        AddChild(new CMiniGameResult_History(selfAverage, personalBest, kHistoryPanelStart));
}

void CMiniGameResult::Update() {
    CDialog::Update();
    // The page clock adds the same frame delta as the panels' clocks, so GetClock can be compared
    // directly with the panel start constants.
    m_clock += FrameDelta();
}

} // namespace tq::MiniGame::Dialog::Result
