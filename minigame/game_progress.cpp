/*
 * Draws the game clock: a marker circling a ring, the seconds left, a shrinking disc for the last
 * ten seconds and an exercise counter. Create builds the sprites and must come before the setters,
 * which index the digit lists directly. UpdateProgressDisplay copies the game's globals into the
 * clock; SetSeconds goes before SetTime, which reads the shown second to decide on the pulse, and
 * SetMaxTime goes before SetTime, which clamps to it. The clock holds the texture references and
 * lends plain pointers to its sprites.
 */
#include "minigame/game_progress.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/device/tex_dic.h"
#include "engine/sprite/gui_render.h"
#include "engine/sprite/sprite.h"
#include "engine/text/sprite_font.h"
#include "minigame/game_progress_host.h"
#include "minigame/mini_game.h"

using namespace OrvEngine;

namespace {

constexpr f32 kWidth = 140.0f;
constexpr f32 kHeight = 120.0f;
constexpr u32 kWhite = 0xFFFFFFFFu;

// Layout, relative to the panel's top-left.
constexpr f32 kCentreX = 72.0f;
constexpr f32 kCentreY = 43.0f;
// With its size of 64 the ring is centred on 40 + 32 = 72 and 11 + 32 = 43, the point the marker
// circles.
constexpr f32 kRingX = 40.0f;
constexpr f32 kRingY = 11.0f;
constexpr f32 kRingSize = 64.0f;
constexpr f32 kMarkerSize = 11.0f;
constexpr f32 kMarkerRadius = 30.0f;
constexpr f32 kMarkerStartY = 7.0f; // until the first time is set
constexpr f32 kDiscX = 45.0f;
constexpr f32 kDiscY = 16.0f;
constexpr f32 kDiscSize = 52.0f;
constexpr f32 kDigitW = 18.0f;
constexpr f32 kDigitH = 24.0f;
constexpr f32 kDigitY = 31.0f;
constexpr f32 kTensX = 55.0f; // the pair overlaps by 2 and is centred on the ring
constexpr f32 kUnitsX = 71.0f;
constexpr f32 kPulseDigitW = 28.0f;
constexpr f32 kLabelY = 97.0f;
constexpr f32 kLabelBoxW = 120.0f;
constexpr f32 kLabelBoxH = 20.0f;
constexpr u32 kLabelPixelSize = 16;
constexpr u32 kLabelLayoutFlags = 0x4; // no alignment: the label is centred by its position

struct SCounterSlot {
    f32 x, y, w, h;
};
// Exercise tens and units and the slash stand right-aligned against x 68, the count's two digits
// left-aligned after it; all end at y 95.
constexpr SCounterSlot kCounterSlots[5] = {
    {37.0f, 77.0f, 14.0f, 18.0f}, {50.0f, 77.0f, 14.0f, 18.0f}, {62.0f, 77.0f, 14.0f, 18.0f},
    {70.0f, 80.0f, 11.0f, 15.0f}, {80.0f, 80.0f, 11.0f, 15.0f},
};

// A digit strip: eleven 30 x 40 cells, 0 to 9 and then the slash.
constexpr f32 kCellW = 30.0f;
constexpr f32 kCellH = 40.0f;
constexpr f32 kSlashCell = 10.0f;

// The pulse starts whenever the shown second changes below ten; shared by every clock.
i32 g_lastPulseSeconds = 10;

struct STypeStyle {
    const char16_t* background;
    const char16_t* ring;
    const char16_t* marker;
    const char16_t* disc;
    const char16_t* digits;
    const char16_t* lastDigits;
    u32 labelColour;
};

constexpr STypeStyle kStyles[CGameProgress::kTypeCount] = {
    {u"data/tq/old/GameProgress/game_time_bg_orange.png", u"data/tq/old/GameProgress/game_time_y1_orange.png",
     u"data/tq/old/GameProgress/game_time_y4_orange.png", u"data/tq/old/GameProgress/game_time_y3_orange.png",
     u"data/tq/old/GameProgress/game_time_num_1.png", u"data/tq/old/GameProgress/game_time_num_l1.png",
     0xFFB87F26u},
    {u"data/tq/old/GameProgress/game_time_bg.png", u"data/tq/old/GameProgress/game_time_y1.png",
     u"data/tq/old/GameProgress/game_time_y4.png", u"data/tq/old/GameProgress/game_time_y3.png",
     u"data/tq/old/GameProgress/game_time_num_2.png", u"data/tq/old/GameProgress/game_time_num_l2.png",
     0xFF5E8938u},
    {u"data/tq/old/GameProgress/game_time_bg_blue.png", u"data/tq/old/GameProgress/game_time_y1_blue.png",
     u"data/tq/old/GameProgress/game_time_y4_blue.png", u"data/tq/old/GameProgress/game_time_y3_blue.png",
     u"data/tq/old/GameProgress/game_time_num_3.png", u"data/tq/old/GameProgress/game_time_num_l3.png",
     0xFF396B79u},
};

bool IsKnownType(i32 type) {
    return type >= 0 && type < CGameProgress::kTypeCount;
}

// The new sprite borrows the texture without a reference, so it has to go through DeleteDetached
// rather than a plain delete.
CSprite* NewSprite(f32 x, f32 y, f32 w, f32 h, CTexture* texture) {
    auto* sprite = new CSprite;
    sprite->Create(x, y, w, h, kWhite, 0.0f, 0.0f, 1.0f, 1.0f);
    sprite->SetTextureNoRef(texture);
    return sprite;
}

// The sprite gives its texture back to the clock, which holds the references.
void DeleteDetached(CSprite*& sprite) {
    if (!sprite)
        return;
    sprite->SetTextureNoRef(nullptr);
    delete sprite;
    sprite = nullptr;
}

} // namespace

// The sprites go first, while the textures they borrow are still referenced. The releases at the
// end cover all three types, because Create takes all three whatever the clock's own type is.
CGameProgress::~CGameProgress() {
    DeleteDetached(m_ring);
    DeleteDetached(m_marker);
    DeleteDetached(m_disc);
    delete m_label;
    m_label = nullptr;
    for (CSprite*& sprite : m_bigDigits)
        DeleteDetached(sprite);
    for (CSprite*& sprite : m_counterDigits)
        DeleteDetached(sprite);
    m_bigDigits.clear();
    m_counterDigits.clear();
    if (CTexDic* dictionary = CTexDic::GetInstance()) {
        for (i32 t = 0; t < kTypeCount; ++t)
            for (CTexture* texture :
                 {m_ringTex[t], m_markerTex[t], m_discTex[t], m_digitTex[t], m_lastDigitTex[t]})
                if (texture)
                    dictionary->Release(texture);
    }
}

CTexture* CGameProgress::OfType(const TypeTextures& textures) const {
    return IsKnownType(m_type) ? textures[size_t(m_type)] : nullptr;
}

// A repeated call sets the dialog, type and background again but keeps the textures, sprites and
// label it finds.
void CGameProgress::Create(f32 x, f32 y, i32 type) {
    CDialog::Create(u"progress", x, y, kWidth, kHeight, kWhite, DIALOG_CREATE_NO_OWN_BACKGROUND);
    m_type = type;
    if (IsKnownType(type))
        SetTexture(kStyles[type].background);

    CTexDic* dictionary = CTexDic::GetInstance();
    if (dictionary && !m_texturesTaken) {
        // Taken a single time, so that each reference is matched by the one Release in the
        // destructor.
        m_texturesTaken = true;
        for (i32 t = 0; t < kTypeCount; ++t) {
            m_ringTex[t] = dictionary->GetTexture(kStyles[t].ring);
            m_markerTex[t] = dictionary->GetTexture(kStyles[t].marker);
            m_discTex[t] = dictionary->GetTexture(kStyles[t].disc);
            m_digitTex[t] = dictionary->GetTexture(kStyles[t].digits);
            m_lastDigitTex[t] = dictionary->GetTexture(kStyles[t].lastDigits);
        }
    }

    if (!m_ring)
        m_ring = NewSprite(x + kRingX, y + kRingY, kRingSize, kRingSize, OfType(m_ringTex));
    if (!m_marker)
        m_marker = NewSprite(x + kCentreX, y + kMarkerStartY, kMarkerSize, kMarkerSize, OfType(m_markerTex));
    if (!m_disc)
        m_disc = NewSprite(x + kDiscX, y + kDiscY, kDiscSize, kDiscSize, OfType(m_discTex));

    if (!m_label) {
        m_label = new CSpriteFont;
        const u32 colour = IsKnownType(type) ? kStyles[type].labelColour : kWhite;
        m_label->CreateText(x, y, kLabelBoxW, kLabelBoxH, GetGameProgressText(kLabelTextId),
                            GetGameProgressLabelFont(), kLabelPixelSize, colour, kLabelLayoutFlags, false);
        // The width is known only after CreateText, so the label is made at the corner and then
        // moved: a width of 80 gives x + 30.
        m_label->SetPosition(x + (kWidth - m_label->GetWidth()) * 0.5f, y + kLabelY);
    }

    CTexture* digits = OfType(m_digitTex);
    // Index 0 is the tens digit and 1 the units; SetSeconds and SetTime rely on that order.
    if (m_bigDigits.empty())
        for (f32 left : {kTensX, kUnitsX})
            m_bigDigits.push_back(NewSprite(x + left, y + kDigitY, kDigitW, kDigitH, digits));
    if (m_counterDigits.empty())
        for (const SCounterSlot& slot : kCounterSlots)
            m_counterDigits.push_back(NewSprite(x + slot.x, y + slot.y, slot.w, slot.h, digits));
}

void CGameProgress::PlaceDigit(CSprite* sprite, i32 digit) const {
    // Only the cells 0 to 9 hold digits.
    sprite->SetSourceRect(kCellW * static_cast<f32>(std::clamp(digit, 0, 9)), 0.0f, kCellW, kCellH);
}

void CGameProgress::PlaceSlash(CSprite* sprite) const {
    sprite->SetSourceRect(kCellW * kSlashCell, 0.0f, kCellW, kCellH);
}

void CGameProgress::SetSeconds(i32 seconds) {
    if (seconds == m_shownSeconds)
        return;
    m_shownSeconds = seconds;
    const i32 tens = seconds / 10;
    const i32 units = seconds % 10;
    CSprite* unitsDigit = m_bigDigits[1];
    m_bigDigitShown[1] = true;
    // Below ten only the units digit shows, in the last-seconds strip. Its size and place are left
    // alone here, as SetTime animates them.
    if (tens == 0) {
        m_bigDigitShown[0] = false;
        unitsDigit->SetTextureNoRef(OfType(m_lastDigitTex));
        PlaceDigit(unitsDigit, units);
        return;
    }
    m_bigDigitShown[0] = true;
    const i32 digits[2] = {tens, units};
    const f32 lefts[2] = {kTensX, kUnitsX};
    for (int i = 0; i < 2; ++i) {
        CSprite* sprite = m_bigDigits[size_t(i)];
        sprite->SetTextureNoRef(OfType(m_digitTex));
        // The pulse may have moved and resized the units digit, so from ten up size and place are
        // restored: 30 shows 3 at x 55 and 0 at x 71.
        sprite->SetSize(kDigitW, kDigitH);
        PlaceDigit(sprite, digits[i]);
        sprite->SetPosition(m_x + lefts[i], m_y + kDigitY);
    }
}

void CGameProgress::SetTime(i32 steps) {
    // An unchanged time also holds the pulse still, so the animation pauses with the clock.
    if (steps == m_time)
        return;
    // The inner max keeps the upper bound from falling below 0, where std::clamp would be
    // undefined.
    m_time = std::clamp(steps, 0, std::max(m_maxTime, 0));

    if (m_shownSeconds < 10) {
        for (CSprite* sprite : m_bigDigits)
            sprite->SetTextureNoRef(OfType(m_lastDigitTex));
        // A new second restarts the pulse at 60; otherwise it drops by one for each changed time,
        // so over a second of 60 steps it runs from 60 to 1.
        if (g_lastPulseSeconds != m_shownSeconds) {
            m_pulse = 60.0f;
            g_lastPulseSeconds = m_shownSeconds;
        } else {
            m_pulse -= 1.0f;
        }
        // The digit starts 28 wide and shrinks one pixel a step to 18 over the first ten steps.
        const f32 grow = std::max(m_pulse - 50.0f, 0.0f);
        // Pulse 60 gives w 28 and h about 37.3, pulse 55 gives 23 and 30.7, and from 50 down it
        // stays 18 by 24.
        const f32 w = kDigitW + (kPulseDigitW - kDigitW) * grow / 10.0f;
        const f32 h = kDigitH * w / kDigitW;
        CSprite* units = m_bigDigits[1];
        // The lone digit is centred on the ring, not on its units place: at w 18 its left edge is
        // 72 - 9 = 63.
        units->SetPosition(m_x + kCentreX - w / 2.0f, m_y + kCentreY - h / 2.0f);
        units->SetSize(w, h);
        // The disc holds 52 for those ten steps, then shrinks towards 26 by the end of the second.
        m_discShown = true;
        const f32 shrink = std::min(m_pulse, 50.0f);
        // At pulse 60 and 50 d is 52, at 25 it is 26 + 13 = 39, and at 1 about 26.5.
        const f32 d = kDiscSize / 2.0f + kDiscSize / 2.0f * shrink / 50.0f;
        m_disc->SetPosition(m_x + kCentreX - d / 2.0f, m_y + kCentreY - d / 2.0f);
        m_disc->SetSize(d, d);
    } else {
        m_discShown = false;
    }
    PlaceMarker();
}

void CGameProgress::PlaceMarker() {
    // A clock without a time limit keeps its marker at the top instead of dividing by zero.
    const f32 elapsed =
        m_maxTime > 0 ? static_cast<f32>(m_maxTime - m_time) / static_cast<f32>(m_maxTime) : 0.0f;
    // Subtracting a quarter turn starts the marker at the top, and with y growing downwards it
    // runs clockwise. With 1350 of 1800 steps left, elapsed is 0.25 and the angle 0, so the
    // marker's centre is at x 102, y 43 in the panel.
    const f32 angle = 2.0f * std::numbers::pi_v<f32> * elapsed - std::numbers::pi_v<f32> / 2.0f;
    const f32 half = kMarkerSize / 2.0f;
    m_marker->SetPosition(m_x + kCentreX + kMarkerRadius * std::cos(angle) - half,
                          m_y + kCentreY + kMarkerRadius * std::sin(angle) - half);
}

void CGameProgress::SetExerciseNumber(i32 exercise) {
    const i32 count = ExerciseCount;
    // The count is compared too, as it comes from a global that can change while the exercise
    // stays the same.
    if (exercise == m_shownExercise && count == m_shownCount)
        return;
    m_shownExercise = exercise;
    m_shownCount = count;

    m_counterShown[1] = true;
    PlaceDigit(m_counterDigits[1], exercise % 10);
    // Exercise 3 leaves slot 0 hidden, so its digit still stands next to the slash; exercise 12
    // fills both slots.
    m_counterShown[0] = exercise / 10 != 0;
    if (m_counterShown[0])
        PlaceDigit(m_counterDigits[0], exercise / 10);
    m_counterShown[2] = true;
    PlaceSlash(m_counterDigits[2]);

    m_counterShown[3] = true;
    // A one-digit count goes into slot 3 to stay beside the slash: 5 uses slot 3 alone, 12 puts 1
    // there and 2 in slot 4.
    if (count / 10 == 0) {
        PlaceDigit(m_counterDigits[3], count % 10);
        m_counterShown[4] = false;
    } else {
        PlaceDigit(m_counterDigits[3], count / 10);
        PlaceDigit(m_counterDigits[4], count % 10);
        m_counterShown[4] = true;
    }
}

void CGameProgress::Refresh() {
    for (CSprite* sprite : m_bigDigits) {
        sprite->SetTextureNoRef(OfType(m_digitTex));
        sprite->SetSize(kDigitW, kDigitH);
    }
    m_bigDigitShown.fill(false);
    m_counterShown.fill(false);
    m_discShown = false;
    // Set before SetTime, which would otherwise clamp the full turn to the old limit.
    m_maxTime = kFullTurnSteps;
    SetTime(kFullTurnSteps);
    SetSeconds(30);
    SetVisible(false);
    m_running = false;
}

bool CGameProgress::SubmitRender() {
    if (!IsGameWindowActiveNow() || m_flags == 0)
        return true;
    CDialog::SubmitRender();
    CGuiRender* render = CGuiRender::GetInstance();
    if (!render)
        return true;
    // The ring lies over the marker.
    render->Submit(m_marker);
    render->Submit(m_ring);
    // Later submissions lie on top, so the disc must come before the digits.
    if (m_discShown)
        render->Submit(m_disc);
    render->Submit(m_label);
    for (size_t i = 0; i < m_bigDigits.size(); ++i)
        if (m_bigDigitShown[i])
            render->Submit(m_bigDigits[i]);
    for (size_t i = 0; i < m_counterDigits.size(); ++i)
        if (m_counterShown[i])
            render->Submit(m_counterDigits[i]);
    return true;
}

void UpdateProgressDisplay() {
    CGameProgress* clock = ProgressDialog;
    if (!clock)
        return;
    if (clock->IsRunning()) {
        // Negative counts are held at 0. At 60 frames a second, 600 frames show 10, while 599 show
        // 9 and bring in the pulse and the disc.
        const i32 framesLeft = std::max(FramesLeft, 0);
        clock->SetSeconds(framesLeft / 60);
        clock->SetExerciseNumber(ExerciseIndex + 1);
        clock->SetMaxTime(TimeLimitFrames);
        clock->SetTime(framesLeft);
    }
    // The clock's own submission, once more on top of the game it was already drawn under.
    clock->SubmitRender();
}
