/*
 * Creates all texts and icons in the constructor, parks the page one screen width to the left, and
 * from then on only moves it. Each update runs one step of a state machine, from appearing through
 * sliding in, resting and sliding out to done. The page neither removes itself nor reports its
 * end, so the owner has to poll the state.
 */
#include "game/minigame_scene/init_page.h"

#include <string>

#include "engine/text/render_font.h"
#include "game/common/create_render_font.h"
#include "game/core/text.h"
#include "game/minigame_scene/drawable_factory.h"
#include "game/minigame_scene/game_category.h"
#include "game/minigame_scene/number_format.h"
#include "game/minigame_scene/picture_paths.h"
#include "game/minigame_scene/scene_text.h"

namespace tq::MiniGame::Dialog::InitPage {

namespace {

constexpr int kFirstRoundText = 139; // "1st Round", then 140 and 141
constexpr int kBestScoreText = 138;
constexpr const char16_t* kIconBaseKey = u"data/tq/texture/icon/zentho_142x103/zenthobase.png";
constexpr f32 kIconX = 249.0f;
constexpr f32 kIconY = 171.0f;

const std::u16string& GameName(i32 gameId) {
    return GetSceneText(CText::GetMiniGameNameTextId(gameId));
}

} // namespace

CInitPage::CInitPage(i32 gameId, i32 sequenceIndex, i32 bestScore, bool showBestScore) {
    Create(u"6-1 InitPage", 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFFu,
           OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);

    // Each text gets a renderer of its own, which becomes an object of the page once its content
    // is set.
    const auto addText = [this](f32 x, f32 y, f32 w, f32 h, u32 size, u32 colour, u32 flags,
                                const std::u16string& content) {
        OrvEngine::CRenderFont* text = CreateRenderFont({x, y, w, h, GetRegularFont(), size, colour, flags});
        text->SetLineSpacing(3);
        text->SetText(content, nullptr);
        AddObject(text);
    };
    // Any other index leaves the round's line empty instead of picking an unrelated text after
    // 141.
    const bool knownRound = sequenceIndex >= 0 && sequenceIndex <= 2;
    addText(64.0f, 96.0f, 512.0f, 64.0f, 44, 0xFF8F8F8Fu, OrvEngine::TEXT_LAYOUT_CENTRE_H,
            knownRound ? GetSceneText(kFirstRoundText + sequenceIndex) : std::u16string());
    addText(48.0f, 277.0f, 544.0f, 64.0f, 48, 0xFF536270u, OrvEngine::TEXT_LAYOUT_CENTRE_H, GameName(gameId));
    if (showBestScore) {
        // With right alignment the right edge of the box counts: the label ends at x 315 and the
        // value below at 450, so both boxes can start off screen.
        addText(-197.0f, 349.0f, 512.0f, 64.0f, 32, 0xFF595959u, OrvEngine::TEXT_LAYOUT_ALIGN_RIGHT,
                GetSceneText(kBestScoreText));
        // A best score of 755 is 75.5 and shows as "075.5".
        addText(-62.0f, 349.0f, 512.0f, 64.0f, 32, 0xFF595959u, OrvEngine::TEXT_LAYOUT_ALIGN_RIGHT,
                FormatOneDecimal(5, static_cast<f32>(bestScore) / 10.0f));
    }
    // The base goes in before the category's icon at the same place, so that the icon lies on top
    // of it.
    AddObject(CreateSprite(kIconX, kIconY, kIconBaseKey, 0.0f, 0.0f, 1.0f, 1.0f));
    AddObject(
        CreateSprite(kIconX, kIconY, GetZenthoIconPath(GetMiniGameCategory(gameId)), 0.0f, 0.0f, 1.0f, 1.0f));

    SetVisible(true);
    SetPosition(-640.0f, 0.0f);
}

void CInitPage::Update() {
    OrvEngine::CDialog::Update();
    f32 x = 0.0f, y = 0.0f;
    switch (m_state) {
    case INIT_PAGE_APPEAR:
        SetVisible(true);
        m_state = INIT_PAGE_SLIDE_IN;
        break;
    case INIT_PAGE_SLIDE_IN:
        // The dialog's own position is the only record of the slide's progress, so moving the page
        // from outside changes how long it takes.
        GetPosition(&x, &y);
        x += kSlideStep;
        // From -640 the 43rd step would reach 5; the clamp puts the page exactly at 0.
        if (x >= 0.0f) {
            x = 0.0f;
            m_state = INIT_PAGE_REST;
        }
        SetPosition(x, y);
        break;
    case INIT_PAGE_REST:
        // The counter runs from 0 to 120 in this state, which makes 121 updates of rest.
        if (m_restSteps >= kRestSteps)
            m_state = INIT_PAGE_SLIDE_OUT;
        ++m_restSteps;
        break;
    case INIT_PAGE_SLIDE_OUT:
        GetPosition(&x, &y);
        x += kSlideStep;
        SetPosition(x, y);
        // Tested after the move, so the page stops at 645, fully outside the screen.
        if (x >= 640.0f)
            m_state = INIT_PAGE_DONE;
        break;
    default:
        break;
    }
}

} // namespace tq::MiniGame::Dialog::InitPage
