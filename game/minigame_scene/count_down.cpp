/*
 * Runs the count-down as a state machine advanced by Update, one phase at a time. The panel slides
 * in, then a shared counter and the ring animation together release each beat and digit change.
 * The last ring posts the result and starts a timed fade, after which the dialog leaves its parent
 * and closes. The slide and the beats count updates, while the fade uses the frame time; neither
 * advances while the window is inactive.
 */
#include "game/minigame_scene/count_down.h"

#include <algorithm>
#include <string>

#include "engine/core/time.h"
#include "engine/dialog/dialog.h"
#include "engine/sprite/sprite.h"
#include "engine/sprite/sprite_animation.h"
#include "engine/text/render_font.h"
#include "game/common/create_render_font.h"
#include "game/core/window_active_history.h"
#include "game/minigame_scene/drawable_factory.h"
#include "game/minigame_scene/number_format.h"
#include "game/minigame_scene/scene_text.h"
#include "sound/sound.h"

namespace tq::MiniGame::Dialog::CountDown {

namespace {

constexpr const char16_t* kRingKey = u"data/tq/texture/6_3/game_djs_round.png";
constexpr const char16_t* kDigitKeys[3] = {u"data/tq/texture/6_3/game_djs_3.png",
                                           u"data/tq/texture/6_3/game_djs_2.png",
                                           u"data/tq/texture/6_3/game_djs_1.png"};
constexpr f32 kRingX = 270.0f;
constexpr f32 kRingY = 170.0f;
constexpr f32 kRingSize = 100.0f;
constexpr f32 kPanelStartY = 166.0f;
constexpr i32 kSlideSteps = 30;
// The counter runs on through all four without a reset, so they are 60 updates apart.
constexpr i32 kFirstBeat = 30; // counter thresholds of the three beats and the start
constexpr i32 kSecondBeat = 90;
constexpr i32 kThirdBeat = 150;
constexpr i32 kStart = 210;
constexpr f32 kFadeStep = 1.0f / 60.0f;
// From 255 this takes 15 steps, a quarter of a second at one step per kFadeStep.
constexpr i32 kFadeAlphaStep = 17;

constexpr int kTimeLimitText = 143;
constexpr int kSecondsText = 7;
constexpr int kExercisesText = 144;
constexpr u32 kLabelColour = 0xFF595959u;
constexpr u32 kNumberColour = 0xFF3A454Du;
constexpr u32 kLeftAligned = 0x4; // no alignment bit

enum EPhase : i32 {
    PHASE_SLIDE_IN = 1,
    PHASE_WAIT_FIRST_BEAT = 2,
    PHASE_THREE = 3,
    PHASE_TWO = 4,
    PHASE_ONE = 5,
    PHASE_FADE_OUT = 6,
    PHASE_REMOVE = 7,
    PHASE_CLOSED = 8, // nothing more to do
};

bool WindowActive() {
    return WindowActiveHistory[0];
}

// The panel with the time limit and the number of exercises.
class CCountDown_Time : public OrvEngine::CDialog {
public:
    CCountDown_Time(int timeLimit, int exerciseCount) {
        Create(u"6-3 CCountDown_Time", 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFFu,
               OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
        // Right-aligned labels are placed by the right edge of their box: -198 + 512 = 314. The
        // number's box ends at 306 + 64 = 370, and the unit after it starts at 380.
        AddText(-198.0f, 314.0f, 512.0f, 32.0f, 26, kLabelColour, OrvEngine::TEXT_LAYOUT_ALIGN_RIGHT,
                GetSceneText(kTimeLimitText));
        AddText(380.0f, 314.0f, 256.0f, 32.0f, 26, kLabelColour, kLeftAligned, GetSceneText(kSecondsText));
        AddText(-73.0f, 362.0f, 512.0f, 32.0f, 26, kLabelColour, OrvEngine::TEXT_LAYOUT_ALIGN_RIGHT,
                GetSceneText(kExercisesText));
        AddText(306.0f, 303.0f, 64.0f, 64.0f, 38, kNumberColour, OrvEngine::TEXT_LAYOUT_ALIGN_RIGHT,
                FormatZeroPadded(2, timeLimit));
        AddText(430.0f, 351.0f, 64.0f, 64.0f, 38, kNumberColour, OrvEngine::TEXT_LAYOUT_ALIGN_RIGHT,
                FormatZeroPadded(2, exerciseCount));
    }

private:
    void AddText(f32 x, f32 y, f32 w, f32 h, u32 size, u32 colour, u32 flags, const std::u16string& content) {
        OrvEngine::CRenderFont* text = CreateRenderFont({x, y, w, h, GetRegularFont(), size, colour, flags});
        text->SetLineSpacing(3);
        text->SetText(content, nullptr);
        AddObject(text);
    }
};

class CCountDown : public OrvEngine::CDialog {
public:
    explicit CCountDown(ResultInterface* link) : m_link(link) {
        // The parameters are copied once, so later changes in the interface do not reach the
        // panel. Without an interface both numbers are 0.
        const SParam param = link ? link->param : SParam{};
        m_timePanel = new CCountDown_Time(param.timeLimit, param.exerciseCount);

        m_ring = new OrvEngine::CSprite;
        // The last two values are the size of one cell in a sheet of 5 columns and 3 rows, and
        // must agree with the animation below.
        m_ring->Create(kRingX, kRingY, kRingSize, kRingSize, 0xFFFFFFFFu, 0.0f, 0.0f, 0.2f, 1.0f / 3.0f);
        m_ring->SetTexture(kRingKey);
        OrvEngine::SSpriteAnimation animation;
        animation.columns = 5;
        animation.rows = 3;
        animation.frameCount = 15; // cell 0 empty, then the ring closing up to cell 14
        // Cells 1 to 14 last one second together.
        animation.frameTime = 1.0f / 14.0f;
        m_ring->SetAnimation(&animation);

        for (int i = 0; i < 3; ++i)
            m_digits[i] = CreateSprite(kRingX, kRingY, kDigitKeys[i], 0.0f, 0.0f, 1.0f, 1.0f);

        Create(u"6-3 CCountDown", 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFFu,
               OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
        AddChild(m_timePanel);
        AddObject(m_ring);
        for (OrvEngine::CSprite* digit : m_digits)
            AddObject(digit);
        // The digits stay hidden until their phase; the first appears when the slide ends.
        for (OrvEngine::CSprite* digit : m_digits)
            digit->SetVisible(false);
        m_timePanel->SetPosition(0.0f, kPanelStartY);
    }

    void Update() override {
        // The base update runs even when the window is inactive; just the phases below stand
        // still.
        OrvEngine::CDialog::Update();
        if (!WindowActive())
            return;
        switch (m_phase) {
        case PHASE_SLIDE_IN:
            if (m_counter < kSlideSteps) {
                // Integer steps from 166 to 0: counter 0 gives 166, counter 10 gives 166 - 57 =
                // 109, and counter 29 gives 0.
                m_timePanel->SetPosition(0.0f, static_cast<f32>(166 - 166 * m_counter / 29));
                m_ring->SetFrame(0);
                ++m_counter;
            }
            // Tested again after the increment, so the thirtieth update both makes the last step
            // and ends the slide.
            if (m_counter >= kSlideSteps) {
                m_timePanel->SetPosition(0.0f, 0.0f);
                m_ring->SetFrame(0);
                m_digits[0]->SetVisible(true);
                // The beat thresholds count from the end of the slide.
                m_counter = 0;
                m_phase = PHASE_WAIT_FIRST_BEAT;
            }
            break;
        case PHASE_WAIT_FIRST_BEAT:
            // The 3 is already visible during this wait; the first beat starts its ring.
            if (m_counter >= kFirstBeat) {
                Beat();
                m_phase = PHASE_THREE;
            }
            ++m_counter;
            break;
        case PHASE_THREE:
            NextDigitAfter(kSecondBeat, 0, PHASE_TWO);
            break;
        case PHASE_TWO:
            NextDigitAfter(kThirdBeat, 1, PHASE_ONE);
            break;
        case PHASE_ONE:
            m_ring->UpdateAnimation();
            // The ring must have closed as well, so a slow animation delays the start rather than
            // being cut off.
            if (m_counter >= kStart && m_ring->IsAnimationFinished()) {
                m_phase = PHASE_FADE_OUT;
                m_fadeTimer = 0.0f;
                SoundPlaySE(kSoundStart);
                // Posted as the fade begins, so the receiver can go on while the count-down is
                // still fading. The phase has already changed, so this happens once.
                if (m_link)
                    m_link->OnResult(SResult{0});
            }
            ++m_counter;
            break;
        case PHASE_FADE_OUT:
            if (m_fadeTimer >= kFadeStep) {
                // Computed in signed numbers so that a rest smaller than 17 stops at 0 instead of
                // wrapping round: 10 - 17 = -7 becomes 0.
                const i32 alpha = std::max(static_cast<i32>(GetAlpha()) - kFadeAlphaStep, 0);
                SetAlpha(static_cast<u32>(alpha));
                if (alpha == 0)
                    m_phase = PHASE_REMOVE;
                // Subtracting, not clearing, keeps the surplus time. One update makes at most one
                // step, so long frames leave time over for the next updates.
                m_fadeTimer -= kFadeStep;
            }
            if (const OrvEngine::CTime* time = OrvEngine::CTime::GetInstance())
                m_fadeTimer += time->m_frameDelta;
            break;
        case PHASE_REMOVE:
            // Also without a parent the count-down closes, and only once.
            if (OrvEngine::CDialog* parent = GetParent())
                parent->RemoveChild(this);
            // Set before Close, so that a further Update would do nothing. These lines still use
            // the object after RemoveChild, which therefore must not delete it.
            m_phase = PHASE_CLOSED;
            Close();
            break;
        default:
            break;
        }
    }

private:
    void Beat() {
        // Starts at cell 1, since cell 0 is the empty ring.
        m_ring->SetFrame(1);
        m_ring->PlayAnimation(1, false);
        SoundPlaySE(kSoundBeat);
    }

    // Waits for both the counter and the ring, then shows the next digit with a beat.
    void NextDigitAfter(i32 threshold, int shown, i32 next) {
        m_ring->UpdateAnimation();
        // The counter keeps rising while the ring is late, so the following threshold is not
        // pushed back by the delay.
        if (m_counter >= threshold && m_ring->IsAnimationFinished()) {
            Beat();
            m_digits[shown]->SetVisible(false);
            // Callers pass 0 or 1 for shown, which keeps the next index within the three digits.
            m_digits[shown + 1]->SetVisible(true);
            m_phase = next;
        }
        ++m_counter;
    }

    // May be null; then no result is posted.
    ResultInterface* m_link; // not owned
    i32 m_phase = PHASE_SLIDE_IN;
    i32 m_counter = 0;
    f32 m_fadeTimer = 0.0f;
    // The panel is also in the child list and the sprites are in the object list; these pointers
    // are for changing them during the phases.
    CCountDown_Time* m_timePanel = nullptr;
    OrvEngine::CSprite* m_ring = nullptr;
    OrvEngine::CSprite* m_digits[3] = {}; // 3, 2, 1
};

} // namespace

OrvEngine::CDialog* Create(ResultInterface* link) {
    return new CCountDown(link);
}

} // namespace tq::MiniGame::Dialog::CountDown
