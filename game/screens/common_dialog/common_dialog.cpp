/*
 * Supplies derived screens with a Yes/No box and a timed overlay fade. OpenConfirm adds the box's
 * parts as children and CloseConfirm takes them out again. A fade runs from Update: each timer
 * tick makes one StepFade, and the last one leads to OnFadeEnd. Box and fade share m_overlay, so
 * the end of a fade-out also removes the overlay behind an open box.
 */
#include "game/screens/common_dialog/common_dialog.h"

#include "engine/core/time.h"
#include "engine/text/render_font.h"
#include "game/common/common_button_yes_no.h"
#include "game/common/common_static_msg.h"
#include "game/common/static_picture.h"
#include "game/core/text.h"

namespace tq {

namespace {

constexpr f32 kFadeInterval = 5.0f;
constexpr u32 kOverlayAlpha = 128;
constexpr int kFadeStep = 4;

f32 Now() {
    // Without a clock the time counts as 0.
    const OrvEngine::CTime* clock = OrvEngine::CTime::GetInstance();
    return clock ? clock->m_currentTime : 0.0f;
}

} // namespace

CCommonDialog::CCommonDialog() {
    const f32 now = Now();
    m_fadeTimer.interval = kFadeInterval;
    m_fadeTimer.start = now;
    m_fadeTimer.next = now + kFadeInterval;
    m_fadeTimer.last = now;
}

void CCommonDialog::SetDemoBackground() {
    SetTexture(u"data/tq/texture/trialzentho/bg_demo_00.png");
}

bool CCommonDialog::OpenOverlay() {
    // Call this only while m_overlay is null, as OpenConfirm does, because the pointer is simply
    // overwritten.
    m_overlay = new CStaticPicture(0.0f, 0.0f, 640.0f, 480.0f);
    m_overlay->CreateBlankPicture();
    m_overlay->SetAlpha(kOverlayAlpha);
    AddChild(m_overlay);
    return true;
}

bool CCommonDialog::OpenConfirm() {
    if (!m_overlay)
        OpenOverlay();
    if (!m_messageBar) {
        m_messageBar = new CCommonStaticMsg;
        AddChild(m_messageBar);
        m_messageBar->m_message = CText::GetInstance()->GetText(kConfirmMessageTextId);
        m_messageBar->GetText()->SetText(m_messageBar->m_message, nullptr);
    }
    for (int index = 0; index < 2; ++index) {
        if (!m_buttons[index]) {
            m_buttons[index] = new CCommonButtonYesNo(index, this);
            AddChild(m_buttons[index]);
        }
    }
    return true;
}

void CCommonDialog::Discard(OrvEngine::CDialog* part) {
    // Null is accepted, so CloseConfirm also works on a box that is only partly built.
    if (!part)
        return;
    RemoveChild(part);
    part->Close();
}

bool CCommonDialog::CloseConfirm(int kind) {
    Discard(m_messageBar);
    Discard(m_buttons[0]);
    Discard(m_buttons[1]);
    Discard(m_overlay);
    m_messageBar = nullptr;
    m_buttons[0] = m_buttons[1] = nullptr;
    m_overlay = nullptr;
    // The hook runs after the pointers are cleared, so an override can open a fresh box from it.
    if (kind == 0)
        OnConfirmYes();
    return true;
}

void CCommonDialog::OnFadeEnd() {
    // A finished fade-in keeps its overlay; only a fade-out removes it.
    if (m_fadeState == kFadeOut && m_overlay) {
        Discard(m_overlay);
        m_overlay = nullptr;
    }
    m_fadeState = kFadeIdle;
}

bool CCommonDialog::StepFade() {
    bool goesOn = false;
    if (m_fadeState == kFadeIn) {
        // The last step jumps to the end value: a fade-in from 0 goes 236, 240, 255, with false
        // returned on reaching 255.
        goesOn = m_fadeAlpha < 240;
        m_fadeAlpha = goesOn ? m_fadeAlpha + kFadeStep : 255;
    } else if (m_fadeState == kFadeOut) {
        // From 255 the alpha falls by 4 to 19, then 15, and the next step sets it to 0 and returns
        // false, so it never goes negative.
        goesOn = m_fadeAlpha > 16;
        m_fadeAlpha = goesOn ? m_fadeAlpha - kFadeStep : 0;
    } else {
        return false;
    }
    if (m_overlay)
        m_overlay->SetAlpha(u32(m_fadeAlpha));
    return goesOn;
}

void CCommonDialog::Update() {
    OrvEngine::CDialog::Update();
    if (m_fadeState != kFadeOut && m_fadeState != kFadeIn)
        return;
    if (!m_fadeTimer.Tick())
        return;
    if (StepFade()) {
        m_fadeTimer.Restart();
    } else {
        // Switched off before the hook, so an override of OnFadeEnd that activates the timer again
        // is not undone.
        m_fadeTimer.active = false;
        OnFadeEnd();
    }
}

} // namespace tq
