/*
 * Shows one string through two prepared text objects, one placed for a single line and one for
 * two, with the other left empty. SetMode picks the source: a given string, or the text looked up
 * for BarMessageKey. Both sources end in Layout, which splits off the icon tokens, fills the two
 * texts and puts a sprite at each token's character. In key mode Update compares the global key
 * with the stored one and lays out again when they differ.
 */
#include "game/minigame_scene/bar_msg_core.h"

#include "engine/text/font_layout.h"
#include "engine/text/render_font.h"
#include "game/common/create_render_font.h"
#include "game/core/window_active_history.h"
#include "game/minigame_scene/bar_message_tables.h"
#include "game/minigame_scene/drawable_factory.h"
#include "game/minigame_scene/icon_tokens.h"
#include "game/minigame_scene/scene_text.h"
#include "minigame/mini_game.h"

namespace tq::MiniGame::Dialog::BarMsg {

namespace {

// A single line starts 15 pixels lower than the first of two lines.
constexpr f32 kOneLineY = 22.0f;
constexpr f32 kTwoLineY = 7.0f;
constexpr u32 kOneLineSpacing = 3;
constexpr u32 kTwoLineSpacing = 7;

OrvEngine::CRenderFont* MakeText(f32 x, f32 y, u32 spacing, const std::u16string& content) {
    OrvEngine::CRenderFont* text = CreateRenderFont(
        {x, y, 560.0f, 64.0f, GetRegularFont(), 26, 0xFFECE9E7u, OrvEngine::TEXT_LAYOUT_CENTRE_H});
    text->SetLineSpacing(spacing);
    text->SetText(content, nullptr);
    return text;
}

} // namespace

CMiniGameBarMsg_Core::CMiniGameBarMsg_Core(const std::u16string& text) {
    Create(u"CMiniGameBarMsg_Core", 0.0f, 0.0f, 640.0f, 480.0f, 0xFFFFFFFFu,
           OrvEngine::DIALOG_CREATE_NO_OWN_BACKGROUND);
    SetFlags(OrvEngine::DIALOG_FLAG_MOUSE_TRANSPARENT, true);
    // The text objects are still null here, so this call stores the mode and fills the two strings
    // that MakeText needs below. It must come before both MakeText calls.
    SetMode(MODE_FIXED, text);
    const f32 x = GetBarMessageX(m_mode);
    m_oneLineText = MakeText(x, kOneLineY, kOneLineSpacing, m_oneLineString);
    m_twoLineText = MakeText(x, kTwoLineY, kTwoLineSpacing, m_twoLineString);
    AddObject(m_oneLineText);
    AddObject(m_twoLineText);
}

void CMiniGameBarMsg_Core::SetMode(int mode, const std::u16string& text) {
    m_mode = mode;
    const f32 x = GetBarMessageX(mode);
    // The pointers are null during the constructor's call. Later calls change x and keep each
    // object's own y, which is what separates the one-line from the two-line place.
    for (OrvEngine::CRenderFont* object : {m_oneLineText, m_twoLineText}) {
        if (!object)
            continue;
        f32 ox = 0.0f, oy = 0.0f;
        object->GetPosition(&ox, &oy);
        object->SetPosition(x, oy);
    }
    if (mode == MODE_FIXED) {
        Layout(text);
    } else if (mode == MODE_FOLLOW_KEY) {
        TakeKey();
        Layout(m_text);
    }
}

void CMiniGameBarMsg_Core::TakeKey() {
    // Remembers the key together with its text, so that Update can tell when the global has moved
    // on.
    m_currentKey = BarMessageKey;
    m_text = GetSceneText(GetBarMessageText(m_currentKey));
}

void CMiniGameBarMsg_Core::ClearIcons() {
    for (OrvEngine::CSprite* icon : m_icons) {
        // Taken out of the object list before the delete, or the dialog would keep a dangling
        // pointer.
        RemoveObject(icon);
        delete icon;
    }
    m_icons.clear();
}

void CMiniGameBarMsg_Core::Layout(const std::u16string& text) {
    ClearIcons();
    // The parser works on a copy, so the caller's string, which may be m_text itself, stays
    // unchanged.
    std::u16string work = text;
    const std::vector<SIconToken> tokens = ParseIconTokens(work);
    const bool twoLines = work.find(u'\n') != std::u16string::npos;
    m_oneLineString = twoLines ? std::u16string() : work;
    m_twoLineString = twoLines ? work : std::u16string();
    if (m_oneLineText && m_twoLineText) {
        // Both are set each time, which empties the text used before when the number of lines
        // changes.
        m_oneLineText->SetText(m_oneLineString, nullptr);
        m_twoLineText->SetText(m_twoLineString, nullptr);
    }

    OrvEngine::CRenderFont* used = twoLines ? m_twoLineText : m_oneLineText;
    if (!used)
        return;
    f32 textX = 0.0f, textY = 0.0f;
    used->GetPosition(&textX, &textY);
    // Read after SetText, because the token indices refer to the characters of the new text.
    OrvEngine::CList<OrvEngine::CFontChar>& chars = used->GetChars();
    for (const SIconToken& token : tokens) {
        f32 x = 0.0f, y = 0.0f;
        // A token at or past the end of the character list, such as one after the last letter,
        // leaves its icon at 0, 0.
        if (token.index < static_cast<size_t>(chars.GetCount())) {
            const OrvEngine::CFontChar* ch = chars.GetAt(static_cast<i32>(token.index));
            x = textX + static_cast<f32>(ch->x);
            y = textY + static_cast<f32>(ch->y) - static_cast<f32>(ch->pixelSize);
        }
        OrvEngine::CSprite* icon = CreateSprite(x, y, token.path, 0.0f, 0.0f, 1.0f, 1.0f);
        AddObject(icon);
        m_icons.push_back(icon);
    }
}

void CMiniGameBarMsg_Core::Update() {
    OrvEngine::CDialog::Update();
    if (m_mode != MODE_FOLLOW_KEY || BarMessageKey == m_currentKey)
        return;
    TakeKey();
    Layout(m_text);
}

bool CMiniGameBarMsg_Core::SubmitRender() {
    // Returns true without drawing. A fixed text is drawn whether the window is active or not.
    if (m_mode == MODE_FOLLOW_KEY && !WindowActiveHistory[0])
        return true;
    return OrvEngine::CDialog::SubmitRender();
}

} // namespace tq::MiniGame::Dialog::BarMsg
