/*
 * Builds the bar and a text object inset by 22 on each side, which leaves 640 - 2 * 22 = 596 for
 * the text.
 */
#include "game/common/common_static_msg.h"

#include "game/common/create_render_font.h"
#include "game/core/default_font.h"

namespace tq {

CCommonStaticMsg::CCommonStaticMsg() {
    Create(u"StaticMsg", 0.0f, 200.0f, 640.0f, 40.0f, 0xFFFFFFFF, OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
    SetTexture(u"data/tq/texture/msg_bg.png");
    f32 x = 0.0f, y = 0.0f;
    // The text's place is worked out from the bar's, so the bar must be created first.
    GetPosition(&x, &y);
    m_text =
        CreateRenderFont({x + 22.0f, y, 596.0f, 40.0f, CDefaultFont::GetInstance()->GetRegularFont(), 20,
                          0xFF5A325B, OrvEngine::TEXT_LAYOUT_CENTRE_H | OrvEngine::TEXT_LAYOUT_CENTRE_V});
    AddObject(m_text);
}

} // namespace tq
