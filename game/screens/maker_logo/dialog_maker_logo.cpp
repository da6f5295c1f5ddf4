/*
 * Runs the logo sequence as a small state machine stepped once per Update. A live m_logo means a
 * logo stage and a null one the pause; one timer serves both, its interval changed at each switch.
 * The dialog does not close itself but posts an empty result to m_paramResult and leaves the rest
 * to the receiver.
 */
#include "game/screens/maker_logo/dialog_maker_logo.h"

#include "engine/core/time.h"
#include "engine/input/input_system.h"
#include "game/screens/maker_logo/fade_man.h"

namespace tq::MakerLogo::Dialog {

namespace {

constexpr f32 kHoldSeconds = 3.0f;
constexpr f32 kPauseSeconds = 0.5f;

f32 Now() {
    const OrvEngine::CTime* clock = OrvEngine::CTime::GetInstance();
    return clock ? clock->m_currentTime : 0.0f;
}

} // namespace

bool IsAnyKeyPressed() {
    const OrvEngine::CInputSystem* input = OrvEngine::CInputSystem::GetInstance();
    const OrvEngine::CKeyboard* keyboard = input ? input->GetKeyboard() : nullptr;
    if (!keyboard)
        return false;
    for (int key = 0; key < 256; ++key)
        if (keyboard->IsPressed(u8(key)))
            return true;
    return false;
}

CDialogMakerLogo::CDialogMakerLogo(IParamResult* paramResult) : m_paramResult(paramResult) {
    const f32 now = Now();
    m_timer.interval = 5.0f;
    m_timer.start = m_timer.last = now;
    m_timer.next = now + 5.0f;

    Create(u"MakerLogo", 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFF, 0);

    m_white = new OrvEngine::CSprite;
    m_white->Create(0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFF, 0.0f, 0.0f, 1.0f, 1.0f);
    AddObject(m_white);
    m_white->SetVisible(true);

    ShowLogo(m_stage);
    m_timer.interval = kHoldSeconds;
    m_timer.Restart();
    SetVisible(true);
}

void CDialogMakerLogo::ShowLogo(int kind) {
    // The stage numbers double as CFadeMan kinds, so kFirstLogo must stay 0 and kSecondLogo 2.
    m_logo = new CFadeMan(kind);
    AddObject(m_logo);
    m_logo->StartFade(CFadeMan::kFadingIn, 0.0f);
}

void CDialogMakerLogo::PostResult() {
    if (m_paramResult)
        m_paramResult->OnResult(SResult{});
}

bool CDialogMakerLogo::SubmitRender() {
    OrvEngine::CDialog::SubmitRender();
    return true;
}

bool CDialogMakerLogo::OnLButtonDown(u32 p1, u32 p2) {
    PostResult();
    return true;
}

void CDialogMakerLogo::Update() {
    OrvEngine::CDialog::Update();
    if (IsAnyKeyPressed()) {
        PostResult();
        return;
    }
    if (m_logo) {
        m_logo->FadeStep();
        // Tick is asked only once the logo is fully shown, so the timer cannot cut a fade-in
        // short.
        if (m_logo->m_fadeState == CFadeMan::kShown && m_timer.Tick())
            m_logo->StartFade(CFadeMan::kFadingOut, 255.0f);
        if (m_logo->m_fadeState == CFadeMan::kFadedOut) {
            if (m_stage == kFirstLogo) {
                // The object list still holds the pointer, so the logo leaves the list before it
                // is deleted; the null then sends later updates to the timer branch below.
                RemoveObject(m_logo);
                delete m_logo;
                m_logo = nullptr;
                m_timer.interval = kPauseSeconds;
                m_stage = kPause;
                m_timer.Restart();
            } else {
                // The faded-out second logo is kept, so this posts again on each further update.
                PostResult();
            }
        }
    } else if (m_timer.Tick()) {
        m_timer.interval = kHoldSeconds;
        m_timer.Restart();
        m_stage = kSecondLogo;
        ShowLogo(kSecondLogo);
    }
}

} // namespace tq::MakerLogo::Dialog
