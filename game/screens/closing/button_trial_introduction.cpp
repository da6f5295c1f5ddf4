/*
 * Places the closing screen's buttons from a small table and acts on their clicks. One click
 * queues a page for the shell to open, while the other posts a result through the owning dialog,
 * so the button itself switches no scene.
 */
#include "game/screens/closing/button_trial_introduction.h"

#include "game/core/default_font.h"
#include "game/core/shell.h"
#include "game/scene/scene_state_id.h"
#include "game/screens/closing/dialog_trial_introduction.h"

namespace tq::TrialIntroduction::Dialog {

namespace {

struct SButtonRow {
    f32 x;
    f32 y;
    const char16_t* key;
    u32 captionColour;
};

// Row 0 belongs to kWebPage and row 1 serves every other index, the same split OnButtonClicked
// makes.
constexpr SButtonRow kRows[] = {
    {34.0f, 249.0f, u"data/tq/texture/trialzentho/bu_site_junp.png", 0xFFFFFFFF},
    {34.0f, 390.0f, u"data/tq/texture/trialzentho/bu_back_menu.png", 0xFF4A311B},
};

OrvEngine::CFreeTypeFont* CaptionFont() {
    const CDefaultFont* fonts = CDefaultFont::GetInstance();
    if (!fonts)
        return nullptr;
    // Falls back to the regular font when there is no bold one; the result is null when neither
    // exists.
    return fonts->GetBoldFont() ? fonts->GetBoldFont() : fonts->GetRegularFont();
}

} // namespace

CButtonTrialIntroduction::CButtonTrialIntroduction(int index, CDialogTrialIntroduction* owner)
    : m_owner(owner), m_index(index) {
    const SButtonRow& row = kRows[index == kWebPage ? 0 : 1];
    Create(row.x, row.y, row.key, u"", CaptionFont(), 13, row.captionColour, 3, 0, 3, 0);
}

bool CButtonTrialIntroduction::OnButtonClicked() {
    CButtonCommon::OnButtonClicked();
    if (m_index == kWebPage) {
        // Without a shell the page is not queued, yet the click is still passed on.
        if (CShell* shell = CShell::GetInstance())
            shell->GetOpenQueue().push_back(kProductWebPage);
        return false;
    }
    // The click ends here even when there is nobody to receive the result.
    if (m_owner && m_owner->GetParamResult())
        m_owner->GetParamResult()->OnResult(SResult{SCENE_TRIAL_DEMO_TITLE});
    return true;
}

} // namespace tq::TrialIntroduction::Dialog
