/*
 * Unpacks the descriptor into the Setup call, so a new descriptor field has no effect until it is
 * passed here.
 */
#include "game/common/create_render_font.h"

OrvEngine::CRenderFont* CreateRenderFont(const OrvEngine::SRenderFontDesc& desc) {
    auto* text = new OrvEngine::CRenderFont;
    text->Setup(desc.x, desc.y, desc.width, desc.height, desc.font, desc.pixelSize, desc.colour,
                desc.layoutFlags);
    return text;
}
