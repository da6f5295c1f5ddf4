/*
 * Drives a push button from five sprites, one per state, with an optional caption laid over the
 * one being shown. Mouse handlers only write m_state; Update turns it into a choice of sprite,
 * points m_background at that sprite, fits the caption to it and then resets the state, so a look
 * lasts only while messages keep renewing it. The creation functions differ in how the sprites get
 * their textures: one texture altered per state, separate textures, a strip of frames or atlas
 * rectangles. The sprites belong to m_sprites and m_background merely borrows one, which is why
 * moves, fades and clips are applied to the whole array here.
 */
#include "engine/dialog/gui_button.h"

#include <algorithm>
#include <cmath>

#include "engine/device/tex_dic.h"
#include "engine/device/texture.h"
#include "engine/sprite/sprite.h"
#include "engine/text/render_font.h"
#include "engine/text/sprite_font.h"

namespace OrvEngine {

namespace {

constexpr u32 kWhite = 0xFFFFFFFFu;
// 127 per channel is half of 255: it dims a plain sprite to about half, and is neutral on a sprite
// whose bright flag doubles the colour.
constexpr u32 kHalfGrey = 0xFF7F7F7Fu;

LONG Trunc(f32 v) {
    return static_cast<LONG>(v);
}

RECT ClipOfSize(f32 w, f32 h) {
    return RECT{0, 0, Trunc(w), Trunc(h)};
}

// Growth of the mouse-over sprite: 4 pixels out on every side of a real texture.
f32 Growth(f32 size) {
    // A 32 pixel side gives 40 / 32 = 1.25. The fixed ratio for size 0 avoids dividing by zero.
    return size != 0.0f ? (size + 8.0f) / size : 1.15f;
}

// Shrink of the pressed sprite: 2 pixels in on every side.
f32 Shrink(f32 size) {
    // A 32 pixel side gives 28 / 32 = 0.875. At 4 pixels or less the subtraction would leave
    // nothing or a negative size, so a fixed ratio is used.
    return size > 4.0f ? (size - 4.0f) / size : 0.9f;
}

} // namespace

u32 ColorScale(u32 argb, f32 factor) {
    u32 out = 0;
    for (u32 shift = 0; shift < 32; shift += 8) {
        // Alpha is scaled like the colour channels. At 0.5, 255 becomes 127.5 and is cut to 127;
        // at 1.2 it becomes 306, of which the mask keeps 50.
        const f32 channel = static_cast<f32>((argb >> shift) & 0xFFu) * factor;
        out |= (static_cast<u32>(static_cast<i32>(channel)) & 0xFFu) << shift;
    }
    return out;
}

CGuiButton::~CGuiButton() {
    DeleteStateSprites();
}

void CGuiButton::DeleteStateSprites() {
    // Cleared first because it points at one of the sprites about to be deleted; in the destructor
    // this also leaves the base class a null background. The slots are nulled too, so a second
    // call deletes nothing.
    m_background = nullptr;
    for (CSprite*& sprite : m_sprites) {
        delete sprite;
        sprite = nullptr;
    }
}

f32 CGuiButton::GrowthX() const {
    return Growth(m_textureWidth);
}

f32 CGuiButton::GrowthY() const {
    return Growth(m_textureHeight);
}

f32 CGuiButton::ShrinkX() const {
    return Shrink(m_textureWidth);
}

f32 CGuiButton::ShrinkY() const {
    return Shrink(m_textureHeight);
}

void CGuiButton::SetAlpha(u32 alpha) {
    // The base call reaches only the background, which is the sprite now shown. The other four
    // need the alpha as well, or the button would change opacity when its state changes.
    for (CSprite* sprite : m_sprites)
        if (sprite)
            sprite->SetAlpha(alpha);
    CDialog::SetAlpha(alpha);
}

void CGuiButton::SetPosition(f32 x, f32 y) {
    // The offsets must be taken before m_x and m_y are overwritten.
    const f32 dx = x - m_x;
    const f32 dy = y - m_y;
    m_x = x;
    m_y = y;
    UpdateScreenRect();
    // Relative moves: the state sprites do not share one position.
    auto move = [dx, dy](auto* item) {
        f32 ix = 0.0f, iy = 0.0f;
        item->GetPosition(&ix, &iy);
        item->SetPosition(ix + dx, iy + dy);
    };
    // The background is moved here as one of the state sprites; moving it separately as well would
    // shift it twice. With the normal sprite at 100 and the mouse-over one at 96, a move to 110
    // puts them at 110 and 106.
    for (CSprite* sprite : m_sprites)
        if (sprite)
            move(sprite);
    for (i32 i = 0; i < m_objects.GetCount(); ++i)
        if (CObject* object = m_objects.GetAt(i))
            move(object);
    if (!m_children)
        return;
    for (i32 i = 0; i < m_children->GetCount(); ++i)
        if (CDialog* child = m_children->GetAt(i))
            move(child);
}

void CGuiButton::SetClipRect(const RECT* clip) {
    for (CSprite* sprite : m_sprites)
        if (sprite)
            sprite->SetClipRect(clip);
    CDialog::SetClipRect(clip);
}

void CGuiButton::Update() {
    // Repeated every step, so the pressed look survives the reset at the end of Update. A disabled
    // button still shows Disabled, since GetShownState tests m_enabled first.
    if (m_showPressed)
        m_state = BUTTON_STATE_PRESSED;
    u32 shown = GetShownState();
    if (shown >= kButtonStateCount)
        shown = BUTTON_STATE_NORMAL; // a state written from outside that has no sprite
    // Has to come before LayoutCaption, which reads the position and size of the background, and
    // before the base update, so that both work with this step's sprite.
    m_background = m_sprites[shown];
    LayoutCaption(shown);
    CDialog::Update();
    if (m_enabled)
        m_state = BUTTON_STATE_NORMAL; // the next step's messages decide it again
}

bool CGuiButton::OnMouseOver(u32, u32) {
    // Pressed wins when a hold and a mouse-over arrive in the same step, whichever comes first.
    // There is no test of m_enabled: a disabled button also consumes the message, and
    // GetShownState hides the stored state.
    if (m_state != BUTTON_STATE_PRESSED)
        m_state = BUTTON_STATE_MOUSE_OVER;
    return true;
}

bool CGuiButton::OnMouseEnter(u32, u32) {
    return m_enabled ? OnButtonEnter() : false;
}

bool CGuiButton::OnLButtonHold(u32 p1, u32 p2) {
    // Each hold message renews the pressed state that Update clears. A disabled button returns
    // false, so the message climbs to the parent.
    return m_enabled ? SetPressed(p1, p2) : false;
}

bool CGuiButton::OnLButtonUp(u32 p1, u32 p2) {
    return m_enabled ? SetNormal(p1, p2) : false;
}

bool CGuiButton::OnDragRelease(u32, u32) {
    return m_enabled ? OnButtonRelease() : false;
}

bool CGuiButton::OnClick(u32, u32) {
    return m_enabled ? OnButtonClicked() : false;
}

void CGuiButton::Create(f32 x, f32 y, const std::u16string& key, const std::u16string& caption,
                        CFreeTypeFont* font, u32 pixelSize, u32 captionColour, i32 insetLeft, i32 insetTop,
                        i32 insetRight, i32 insetBottom) {
    // The loop below overwrites every slot, so sprites left by an earlier creation are deleted
    // first.
    DeleteStateSprites();
    // Held only while the sprites take their own references, so the count ends balanced.
    CTexDic* dictionary = CTexDic::GetInstance();
    CTexture* texture = dictionary ? dictionary->GetTexture(key) : nullptr;
    // Without a texture on the device both sizes are 0, and so are the button's box and its
    // sprites.
    const bool onDevice = texture && texture->GetTexture();
    const f32 tw = onDevice ? static_cast<f32>(texture->GetWidth()) : 0.0f;
    const f32 th = onDevice ? static_cast<f32>(texture->GetHeight()) : 0.0f;
    m_textureWidth = tw;
    m_textureHeight = th;

    const f32 sx = GrowthX();
    const f32 sy = GrowthY();
    const f32 pw = tw * sx;
    const f32 ph = th * sy;
    // Grows about the centre: a texture 32 wide gives sx 1.25 and pw 40, so the sprite starts 4
    // pixels left of x.
    const f32 px = x - (sx - 1.0f) * tw / 2.0f;
    const f32 py = y - (sy - 1.0f) * th / 2.0f;
    const RECT grownClip = ClipOfSize(pw, ph);

    // The flag stops the base from making a background of its own and from deleting the one held,
    // which m_sprites owns.
    CDialog::Create(u"CGuiButton", x, y, tw, th, kWhite, DIALOG_CREATE_NO_OWN_BACKGROUND);
    CDialog::SetClipRect(&grownClip);
    m_insetLeft = insetLeft;
    m_insetTop = insetTop;
    m_insetRight = insetRight;
    m_insetBottom = insetBottom;

    for (CSprite*& sprite : m_sprites) {
        sprite = new CSprite;
        sprite->CreateFromTexture(x, y, key, kWhite, 0.0f, 0.0f, 1.0f, 1.0f);
    }

    const f32 qx = ShrinkX();
    const f32 qy = ShrinkY();
    CSprite* pressed = m_sprites[BUTTON_STATE_PRESSED];
    // The ratio is below 1, so the subtraction moves the sprite inwards: 32 wide at 0.875 starts
    // at x + 2 and is 28 wide.
    pressed->SetPosition(x - (qx - 1.0f) * tw / 2.0f, y - (qy - 1.0f) * th / 2.0f);
    pressed->SetSize(tw * qx, th * qy);
    pressed->SetClipRect(&grownClip);
    pressed->SetBright(true);
    // 127 * 1.2 is cut to 152 per colour channel; doubled by the bright flag that is 304, about
    // 1.2 times full.
    pressed->SetColor(ColorScale(kHalfGrey, 1.2f));

    CSprite* over = m_sprites[BUTTON_STATE_MOUSE_OVER];
    over->SetPosition(px, py);
    over->SetSize(pw, ph);
    over->SetClipRect(&grownClip);

    m_sprites[BUTTON_STATE_DISABLED]->SetColor(kHalfGrey);

    if (!caption.empty()) {
        m_caption = new CSpriteFont;
        m_caption->CreateText(x, y, 640.0f, 2.0f * static_cast<f32>(pixelSize), caption, font, pixelSize,
                              captionColour, TEXT_LAYOUT_SINGLE_LINE, false);
        m_caption->SetClipRect(&grownClip);
        // Doubled by the bright flag: full colour normally, 1.2 times pressed, half disabled.
        m_caption->SetBright(true);
        // The objects list owns the caption from here on; m_caption is only a shortcut to it and
        // must not be deleted separately.
        AddObject(m_caption);
        const u32 half = ColorScale(captionColour, 0.5f);
        m_captionColours[BUTTON_STATE_NORMAL] = half;
        m_captionColours[BUTTON_STATE_RESERVED] = half;
        m_captionColours[BUTTON_STATE_MOUSE_OVER] = half;
        m_captionColours[BUTTON_STATE_PRESSED] = ColorScale(captionColour, 0.6f);
        m_captionColours[BUTTON_STATE_DISABLED] = ColorScale(captionColour, 0.25f);
    }

    // Null without a texture, in which case the LayoutCaption call below returns at once. The next
    // Update assigns the shown sprite either way.
    m_background = texture ? m_sprites[BUTTON_STATE_NORMAL] : nullptr;
    if (dictionary)
        dictionary->Release(texture);
    LayoutCaption(GetShownState());
    SetVisible(true);
}

void CGuiButton::Init(f32 x, f32 y, f32 w, f32 h) {
    CDialog::Create(u"CGuiButton", x, y, w, h, kWhite, DIALOG_CREATE_NO_OWN_BACKGROUND);
    // Only empty slots are filled, so a button that already has sprites keeps the same objects and
    // the caller sets them up again.
    for (CSprite*& sprite : m_sprites)
        if (!sprite)
            sprite = new CSprite;
}

void CGuiButton::CreateFromTextures(f32 x, f32 y, f32 w, f32 h, CTexture* t0, CTexture* t1, CTexture* t2,
                                    CTexture* t3, CTexture* t4) {
    Init(x, y, w, h);
    // The order is that of EButtonState: t1 is pressed, t3 mouse-over and t4 disabled.
    CTexture* const textures[kButtonStateCount] = {t0, t1 ? t1 : t0, t2 ? t2 : t0, t3 ? t3 : t0,
                                                   t4 ? t4 : t0};
    for (u32 i = 0; i < kButtonStateCount; ++i) {
        CSprite* sprite = m_sprites[i];
        sprite->Create(x, y, w, h, kWhite, 0.0f, 0.0f, 1.0f, 1.0f);
        // The caller hands over a single reference, so just one sprite may take it without adding
        // its own.
        if (i == BUTTON_STATE_NORMAL)
            sprite->SetTextureNoRef(textures[i]);
        else
            sprite->SetTexture(textures[i]);
    }
    m_background = t0 ? m_sprites[BUTTON_STATE_NORMAL] : nullptr;
    SetVisible(true);
}

void CGuiButton::CreateFromStrip(f32 x, f32 y, f32 w, f32 h, CTexture* texture) {
    Init(x, y, w, h);
    for (u32 i = 0; i < kButtonStateCount; ++i) {
        CSprite* sprite = m_sprites[i];
        const f32 n = static_cast<f32>(kButtonStateCount);
        // Frame i covers one fifth of the width: mouse-over, state 3, spans 0.6 to 0.8. The strip
        // needs a frame for the reserved state too, or the later ones would be off by one.
        sprite->Create(x, y, w, h, kWhite, static_cast<f32>(i) / n, 0.0f, static_cast<f32>(i + 1) / n, 1.0f);
        if (i == BUTTON_STATE_NORMAL)
            sprite->SetTextureNoRef(texture);
        else
            sprite->SetTexture(texture);
    }
    m_background = texture ? m_sprites[BUTTON_STATE_NORMAL] : nullptr;
    SetVisible(true);
}

void CGuiButton::CreateFromStrip(f32 x, f32 y, f32 w, f32 h, const std::u16string& key) {
    CTexDic* dictionary = CTexDic::GetInstance();
    // The reference obtained from the dictionary passes to the normal sprite, so it is not
    // released here, unlike in Create.
    CreateFromStrip(x, y, w, h, dictionary && !key.empty() ? dictionary->GetTexture(key) : nullptr);
}

void CGuiButton::CreateFromStrip(f32 x, f32 y, CTexture* texture) {
    const f32 w =
        texture ? static_cast<f32>(texture->GetWidth()) / static_cast<f32>(kButtonStateCount) : 0.0f;
    const f32 h = texture ? static_cast<f32>(texture->GetHeight()) : 0.0f;
    CreateFromStrip(x, y, w, h, texture);
}

void CGuiButton::CreateFromStrip(f32 x, f32 y, const std::u16string& key) {
    CTexDic* dictionary = CTexDic::GetInstance();
    CreateFromStrip(x, y, dictionary ? dictionary->GetTexture(key) : nullptr);
}

void CGuiButton::CreateFromAtlas(f32 x, f32 y, f32 w, f32 h, const SAtlasEntry entries[kButtonStateCount]) {
    Init(x, y, w, h);
    CTexDic* dictionary = CTexDic::GetInstance();
    if (!dictionary || !entries)
        return;
    for (u32 i = 0; i < kButtonStateCount; ++i) {
        const SAtlasEntry& e = entries[i];
        // The sprite from Init stays in this slot, so the array has no gap.
        if (!e.key)
            continue;
        CTexture* texture = dictionary->GetTexture(e.key);
        const f32 tw = static_cast<f32>(texture->GetWidth());
        const f32 th = static_cast<f32>(texture->GetHeight());
        f32 left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
        // Pixel rectangles become fractions of the texture: x 64 and w 32 in a 256 wide texture
        // give 0.25 to 0.375. A zero size would divide by zero and leaves all four at 0.
        if (tw != 0.0f && th != 0.0f) {
            left = static_cast<f32>(e.x) / tw;
            top = static_cast<f32>(e.y) / th;
            right = static_cast<f32>(e.x + e.w) / tw;
            bottom = static_cast<f32>(e.y + e.h) / th;
        }
        m_sprites[i]->Create(x, y, w, h, kWhite, left, top, right, bottom);
        // Each state did its own lookup, so each sprite takes over its own reference, even when
        // entries share a key. The background is not set here; the first Update picks it.
        m_sprites[i]->SetTextureNoRef(texture);
    }
}

bool CGuiButton::SetPressed(u32, u32) {
    m_state = BUTTON_STATE_PRESSED;
    return true;
}

bool CGuiButton::SetNormal(u32, u32) {
    m_state = BUTTON_STATE_NORMAL;
    return true;
}

bool CGuiButton::OnButtonClicked() {
    // The parent's answer is ignored; the return value is false with or without a parent.
    if (m_parent)
        m_parent->OnChildClicked(GetId());
    return false;
}

void CGuiButton::LayoutCaption(u32 shown) {
    if (!m_background || !m_caption)
        return;
    f32 bx = 0.0f, by = 0.0f;
    m_background->GetPosition(&bx, &by);
    // The area is measured from the shown sprite, not from the dialog's box, so the caption
    // follows the grown and shrunk looks.
    const f32 ax = bx + static_cast<f32>(m_insetLeft);
    const f32 ay = by + static_cast<f32>(m_insetTop);
    const f32 aw = m_background->GetWidth() - static_cast<f32>(m_insetLeft) - static_cast<f32>(m_insetRight);
    const f32 ah = m_background->GetHeight() - static_cast<f32>(m_insetTop) - static_cast<f32>(m_insetBottom);

    const CTexture* texture = m_caption->GetTexture();
    const bool onDevice = texture && texture->GetTexture();
    f32 cw = onDevice ? static_cast<f32>(texture->GetWidth()) : 0.0f;
    f32 ch = onDevice ? static_cast<f32>(texture->GetHeight()) : 0.0f;
    if (shown == BUTTON_STATE_MOUSE_OVER) {
        // Uses the button texture's ratio, not one worked out from the caption: on a 32 wide
        // button a 20 wide caption becomes 25.
        cw *= GrowthX();
        ch *= GrowthY();
    } else if (shown == BUTTON_STATE_PRESSED) {
        cw *= ShrinkX();
        ch *= ShrinkY();
    }
    // Each axis is capped on its own. This also keeps the centring offsets below from going
    // negative.
    cw = std::min(cw, aw);
    ch = std::min(ch, ah);
    m_caption->SetSize(cw, ch);

    // Rounded down to keep the offset in whole pixels: 41 of room for a 20 wide caption gives 10,
    // not 10.5. Vertical centring does not depend on the flags.
    const f32 cx = (m_captionLayoutFlags & TEXT_LAYOUT_CENTRE_H) ? ax + std::floor((aw - cw) / 2.0f) : ax;
    const f32 cy = ay + std::floor((ah - ch) / 2.0f);
    m_caption->SetPosition(cx, cy);
    const RECT clip = ClipOfSize(cw, ch);
    m_caption->SetClipRect(&clip);
    // shown indexes the colours directly and so must be below kButtonStateCount; Update replaces
    // other values with Normal before it calls.
    m_caption->SetColor(m_captionColours[shown]);
}

} // namespace OrvEngine
