/*
 * Shows a blinking text over a plain colour while each update advances the archive copying by one
 * slice. Once both jobs report completion, the result is posted on every further update, so the
 * receiver has to cope with repeats.
 */
#include "game/screens/loading/dialog_loading.h"

#include "engine/sprite/sprite.h"
#include "game/screens/loading/file_loader.h"

namespace tq::Loading::Dialog {

namespace {

constexpr u32 kBackgroundColour = 0xFFDCD6C8;

} // namespace

CDialogLoading::CDialogLoading(IParamResult* paramResult) : m_paramResult(paramResult) {
    Create(u"MiniGameDialog", 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFF,
           OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);

    m_text = new OrvEngine::CSprite;
    m_text->CreateFromTexture(449.0f, 411.0f, u"data/tq/Loading/txt_loding.png", 0xFFFFFFFF, 0.0f, 0.0f, 1.0f,
                              1.0f);

    auto* background = new OrvEngine::CSprite;
    background->Create(0.0f, 0.0f, 640.0f, 480.0f, kBackgroundColour, 0.0f, 0.0f, 0.0f, 0.0f);
    // The top byte of the colour is its alpha, here 0xFF, so the background is opaque.
    background->SetAlpha(kBackgroundColour >> 24);
    background->SetVisible(true);

    // The text is drawn over the colour.
    AddObject(background);
    AddObject(m_text);
}

u32 CDialogLoading::BlinkAlpha(int counter) {
    // Rises and falls linearly in integer arithmetic: counter 30 gives 127, 60 gives 255, 90 gives
    // 127 and 120 gives 0.
    return u32(counter < kBlinkHalf ? counter * 255 / kBlinkHalf
                                    : (kBlinkCycle - counter) * 255 / kBlinkHalf);
}

void CDialogLoading::Update() {
    if (CFileLoader* loader = CFileLoader::GetInstance()) {
        // The short-circuit keeps the order: the sound job is not touched until the main job
        // reports that it had nothing left, and its first slice then runs in that same update.
        if (loader->StepCopy(loader->GetMainJob()) && loader->StepCopy(loader->GetSoundJob()) &&
            m_paramResult)
            m_paramResult->OnResult(SResult{});
    }
    if (m_text) {
        // 120 is still used and 121 wraps to 0, so a full blink takes 121 updates; both ends give
        // alpha 0, which hides the wrap.
        if (++m_blinkCounter > kBlinkCycle)
            m_blinkCounter = 0;
        m_text->SetAlpha(BlinkAlpha(m_blinkCounter));
    }
    OrvEngine::CDialog::Update();
}

CDialogLoading* CreateDialogLoading(IParamResult* paramResult) {
    return new CDialogLoading(paramResult);
}

} // namespace tq::Loading::Dialog
