/*
 * Picks one row of a constant table by kind and creates a visible button from it. The caption and
 * font come from the text and default-font singletons, so both must exist before a button is made.
 */
#include "game/common/button_yes_no.h"

#include "game/core/default_font.h"
#include "game/core/text.h"

namespace tq {

namespace {

struct SYesNoRow {
    f32 x;
    f32 y;
    const char16_t* key;
    u32 captionColour;
    int textId;
};

constexpr SYesNoRow kYesNoRows[] = {
    {135.0f, 266.0f, u"data/tq/texture/5_1/bu_green_163x64.png", 0xFFE1F2DF, 46},
    {328.0f, 266.0f, u"data/tq/texture/5_1/bu_red_163x64.png", 0xFFEACFCF, 47},
};

constexpr u32 kCaptionPixelSize = 24;

} // namespace

CButtonYesNo::CButtonYesNo(int kind) : m_kind(kind) {
    const SYesNoRow& row = kYesNoRows[kind == kYes ? 0 : 1];
    Create(row.x, row.y, row.key, CText::GetInstance()->GetText(row.textId),
           CDefaultFont::GetInstance()->GetRegularFont(), kCaptionPixelSize, row.captionColour, 0, 0, 0, 0);
    SetVisible(true);
}

} // namespace tq
