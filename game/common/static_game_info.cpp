/*
 * Builds a panel of two text objects and an icon box, all placed from the panel's own position,
 * and keeps the name and description as strings beside them. SetGame changes only the strings
 * while Clear also hands them to the text objects, so strings and display can differ.
 */
#include "game/common/static_game_info.h"

#include "game/common/create_render_font.h"
#include "game/common/icon_game.h"
#include "game/core/default_font.h"
#include "game/core/text.h"

namespace tq {

namespace {

constexpr int kDescriptionTextId = 578;
// Bits the text layout does not act on: both texts lay out from their top left.
constexpr u32 kInfoLayoutFlags = 0x44;

} // namespace

CStaticGameInfo::CStaticGameInfo() {
    Create(u"GameName", 0.0f, 273.0f, 640.0f, 137.0f, 0xFFFFFFFF, OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
    f32 x = 0.0f, y = 0.0f;
    GetPosition(&x, &y);
    OrvEngine::CFreeTypeFont* font = CDefaultFont::GetInstance()->GetRegularFont();
    m_nameText =
        CreateRenderFont({x + 112.0f, y + 40.0f, 400.0f, 24.0f, font, 20, 0xFF000000, kInfoLayoutFlags});
    AddObject(m_nameText);
    m_descriptionText =
        CreateRenderFont({x + 112.0f, y + 68.0f, 400.0f, 51.0f, font, 14, 0xFF000000, kInfoLayoutFlags});
    AddObject(m_descriptionText);
    m_iconBox = new CIconGame(x + 19.0f, y + 41.0f);
    AddChild(m_iconBox);
    // Placeholders until SetGame or Clear; they are not handed to the text objects.
    m_name = u"Game Name";
    m_description = u"Game Information";
}

void CStaticGameInfo::SetGame(int gameId) {
    // The range is checked before any id is added: game 3 reads texts 543 and 581, while an
    // unknown game reads text 0 for both.
    const bool known = gameId >= 0 && gameId < CText::kMiniGameCount;
    const CText& texts = *CText::GetInstance();
    m_name = texts.GetText(known ? CText::kMiniGameNameTextId + gameId : 0);
    m_description = texts.GetText(known ? kDescriptionTextId + gameId : 0);
    CDialog::Update();
}

void CStaticGameInfo::Clear() {
    m_name.clear();
    m_description.clear();
    // SetGame does not show the box again; a caller that wants it back must make it visible.
    m_iconBox->SetVisible(false);
    m_nameText->SetText(m_name);
    m_descriptionText->SetText(m_description);
    CDialog::Update();
}

} // namespace tq
