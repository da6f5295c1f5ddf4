// CreateRenderFont: the one way screens make their text objects.
#pragma once

#include "engine/text/render_font.h"

// A new text object set up from the descriptor, with no text. The caller owns it and as a rule hands
// it to a dialog's object list.
OrvEngine::CRenderFont* CreateRenderFont(const OrvEngine::SRenderFontDesc& desc);
