// CGuiButton: the push button. A dialog showing one of five state sprites, optionally with a caption,
// whose state follows the previous step's mouse messages; a click is reported to the parent.
#pragma once

#include <string>

#include "engine/core/types.h"
#include "engine/dialog/dialog.h"
#include "platform/win32/types.h"

namespace OrvEngine {

class CFreeTypeFont;
class CSprite;
class CSpriteFont;
class CTexture;

enum EButtonState : u32 {
    BUTTON_STATE_NORMAL = 0,
    BUTTON_STATE_PRESSED = 1,
    BUTTON_STATE_RESERVED = 2, // has a sprite and a caption colour; nothing enters it
    BUTTON_STATE_MOUSE_OVER = 3,
    BUTTON_STATE_DISABLED = 4, // shown while disabled; the stored state keeps its value
};

inline constexpr u32 kButtonStateCount = 5;

// One state's rectangle in texture pixels and its texture key (null: the state keeps a plain sprite).
struct SAtlasEntry {
    i32 x;
    i32 y;
    i32 w;
    i32 h;
    const char16_t* key;
};

// Each channel times factor, truncated and kept to its low 8 bits (no clamping: the alpha may wrap).
u32 ColorScale(u32 argb, f32 factor);

class CGuiButton : public CDialog {
public:
    CGuiButton() = default;
    // The background is one of the state sprites and is never deleted through the dialog.
    ~CGuiButton() override;

    void SetAlpha(u32 alpha) override;
    void SetPosition(f32 x, f32 y) override;
    void SetClipRect(const RECT* clip) override;
    void Update() override;
    bool OnMouseOver(u32 p1, u32 p2) override;
    bool OnMouseEnter(u32 p1, u32 p2) override;
    bool OnLButtonHold(u32 p1, u32 p2) override;
    bool OnLButtonUp(u32 p1, u32 p2) override;
    bool OnDragRelease(u32 p1, u32 p2) override;
    bool OnClick(u32 p1, u32 p2) override;

    using CDialog::Create;

    // One texture for every state: the pressed sprite shrinks by 2 pixels a side and brightens,
    // the mouse-over sprite grows by 4 a side, the disabled one is dimmed. An empty caption makes none.
    virtual void Create(f32 x, f32 y, const std::u16string& key, const std::u16string& caption,
                        CFreeTypeFont* font, u32 pixelSize, u32 captionColour, i32 insetLeft, i32 insetTop,
                        i32 insetRight, i32 insetBottom);
    // The normal sprite takes over the caller's reference to t0; a null t1..t4 means t0.
    virtual void CreateFromTextures(f32 x, f32 y, f32 w, f32 h, CTexture* t0, CTexture* t1, CTexture* t2,
                                    CTexture* t3, CTexture* t4);
    // Five frames side by side; the normal sprite takes over the caller's reference.
    virtual void CreateFromStrip(f32 x, f32 y, f32 w, f32 h, CTexture* texture);
    virtual void CreateFromStrip(f32 x, f32 y, f32 w, f32 h, const std::u16string& key);
    // Frames of a fifth of the texture's width and its whole height.
    virtual void CreateFromStrip(f32 x, f32 y, CTexture* texture);
    virtual void CreateFromStrip(f32 x, f32 y, const std::u16string& key);
    virtual void CreateFromAtlas(f32 x, f32 y, f32 w, f32 h, const SAtlasEntry entries[kButtonStateCount]);
    virtual bool SetPressed(u32 p1, u32 p2);
    virtual bool SetNormal(u32 p1, u32 p2);
    // Tells the parent; false, so the click also goes on to the parent. Game buttons add their work.
    virtual bool OnButtonClicked();
    virtual bool OnButtonEnter() { return false; }
    virtual bool OnButtonRelease() { return false; }
    virtual void SetState(u32 state) { m_state = state; }
    // The dialog box, and a plain undrawn sprite for each state that has none.
    virtual void Init(f32 x, f32 y, f32 w, f32 h);

    u32 GetState() const { return m_state; }
    // What Update showed: the stored state, or Disabled.
    u32 GetShownState() const { return m_enabled ? m_state : BUTTON_STATE_DISABLED; }
    CSprite* GetStateSprite(u32 state) const {
        return state < kButtonStateCount ? m_sprites[state] : nullptr;
    }
    CSpriteFont* GetCaption() const { return m_caption; }
    u32 GetCaptionColour(u32 state) const { return m_captionColours[state]; }
    f32 GetTextureWidth() const { return m_textureWidth; }
    f32 GetTextureHeight() const { return m_textureHeight; }

    // Written directly by the button's users.
    u8 m_enabled = 1;
    u8 m_showPressed = 0;
    u32 m_captionLayoutFlags = 0x13; // only CentreH matters here

private:
    f32 GrowthX() const;
    f32 GrowthY() const;
    f32 ShrinkX() const;
    f32 ShrinkY() const;
    void LayoutCaption(u32 shown);
    void DeleteStateSprites();

    u32 m_state = BUTTON_STATE_NORMAL;
    CSprite* m_sprites[kButtonStateCount] = {};
    CSpriteFont* m_caption = nullptr; // owned through the dialog's objects
    i32 m_insetLeft = 0;
    i32 m_insetTop = 0;
    i32 m_insetRight = 0;
    i32 m_insetBottom = 0;
    u32 m_captionColours[kButtonStateCount] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu,
                                               0xFFFFFFFFu};
    f32 m_textureWidth = 0.0f;
    f32 m_textureHeight = 0.0f;
};

} // namespace OrvEngine
