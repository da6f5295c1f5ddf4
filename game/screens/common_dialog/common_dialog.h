// CCommonDialog: the base of the front-end screens with a full background picture. Offers a Yes/No
// confirmation box over a half-transparent black overlay, a hook for Yes, and an overlay fade paced
// by an interval timer. No screen opens the box or starts a fade yet; both are there for them.
#pragma once

#include "engine/dialog/dialog.h"
#include "game/common/interval_timer.h"

namespace tq {

class CCommonButtonYesNo;
class CCommonStaticMsg;
class CStaticPicture;

class CCommonDialog : public OrvEngine::CDialog {
public:
    static constexpr int kFadeIdle = 0;
    static constexpr int kFadeOut = 1;
    static constexpr int kFadeIn = 2;
    static constexpr int kConfirmMessageTextId = 84;

    CCommonDialog();
    ~CCommonDialog() override = default;

    void Update() override;

    virtual void SetDemoBackground();
    virtual bool ReservedCheck() { return true; }
    // Builds whichever parts of the box are missing.
    virtual bool OpenConfirm();
    // Takes the box down (its parts are deleted at the end of the step), then runs the Yes hook for kind 0.
    virtual bool CloseConfirm(int kind);
    virtual void OnConfirmYes() {}
    virtual void OnFadeEnd();

    bool OpenOverlay();
    // One step of 4 towards the fade's end; false once it has ended.
    bool StepFade();

    CStaticPicture* GetOverlay() const { return m_overlay; }
    CCommonButtonYesNo* GetButton(int index) const { return m_buttons[index]; }
    CCommonStaticMsg* GetMessageBar() const { return m_messageBar; }
    SIntervalTimer& GetFadeTimer() { return m_fadeTimer; }

    // Written by derived screens to start a fade.
    int m_fadeState = kFadeIdle;
    int m_fadeAlpha = 255;

private:
    // Out of the children now, deleted with the step's closed dialogs.
    void Discard(OrvEngine::CDialog* part);

    CStaticPicture* m_overlay = nullptr;
    CCommonButtonYesNo* m_buttons[2] = {};
    CCommonStaticMsg* m_messageBar = nullptr;
    SIntervalTimer m_fadeTimer;
};

} // namespace tq
