// CRenderFont: the engine's text object. A drawable holding one UTF-16 string, laid out into
// characters and lines inside its box with one FreeType font and drawn one glyph quad per character.
#pragma once

#include <memory>
#include <string>

#include "engine/core/types.h"
#include "engine/sprite/sprite.h"
#include "engine/text/font_layout.h"

class IDirect3DDevice9;

namespace OrvEngine {

class CFreeTypeFont;
class CLine2D;
class CTexture;

enum ETextLayoutFlag : u32 {
    TEXT_LAYOUT_CENTRE_H = 0x1,      // each line centred in the box width
    TEXT_LAYOUT_CENTRE_V = 0x2,      // each line centred in the box height, every line on its own
    TEXT_LAYOUT_ALIGN_RIGHT = 0x8,   // each line ends at the box's right edge; CentreH wins
    TEXT_LAYOUT_WRAP_LINES = 0x20,   // without it the layout ends after the first character that wrapped
    TEXT_LAYOUT_SINGLE_LINE = 0x200, // no wrapping at all
};

struct SRenderFontDesc {
    f32 x = 0.0f;
    f32 y = 0.0f;
    f32 width = 0.0f;
    f32 height = 0.0f;
    CFreeTypeFont* font = nullptr;
    u32 pixelSize = 0;
    u32 colour = 0xFFFFFFFFu;
    u32 layoutFlags = 0;
};

class CRenderFont : public CSprite {
public:
    CRenderFont();
    ~CRenderFont() override;

    void Draw() override;
    void ApplyTransform() override;
    // Position, box and colour only: a text builds no quad of its own.
    void Create(f32 x, f32 y, f32 w, f32 h, u32 colour, f32 texLeft, f32 texTop, f32 texRight,
                f32 texBottom) override;

    virtual void OffsetLine(i32 line, f32 dx, f32 dy);
    virtual void OffsetAll(f32 dx, f32 dy);
    // Box, font, colour, size and flags; the text stays empty.
    virtual void Setup(f32 x, f32 y, f32 w, f32 h, CFreeTypeFont* font, u32 pixelSize, u32 colour,
                       u32 layoutFlags);
    virtual u32 GetLineSpacing() { return m_lineSpacing; }
    virtual CList<CFontChar>& GetChars() { return m_layout.chars; }
    // A string equal to the one laid out last changes nothing, whatever changed since.
    virtual void Layout(const std::u16string& text, f32 x, f32 y, u32 layoutFlags);
    virtual void SetText(const std::u16string& text);
    virtual void DrawChars();
    // x, y and pixelSize do not take part (callers pass 0, 0 and -1).
    virtual void SetText(const std::u16string& text, f32 x, f32 y, u32 colour, u32 layoutFlags, i32 pixelSize,
                         const RECT* clip);
    virtual void SetText(const std::u16string& text, const RECT* clip);
    virtual void DrawCaret(u32 index);
    virtual void SetReservedPair(i32 a, i32 b);
    virtual void SetFont(CFreeTypeFont* font);
    virtual void SetTextColor(u32 argb) { CSprite::SetColor(argb); }
    virtual void SetPixelSize(u32 pixelSize);
    virtual void SetLineSpacing(u32 spacing) { m_lineSpacing = spacing; }
    virtual void SetLayoutFlags(u32 flags) { m_layoutFlags = flags; }
    virtual void SetRenderMode(u32 mode) { m_renderMode = mode; }
    virtual void ApplyCharTransform(const CFontChar& ch);
    virtual void AddLine(const CFontLine& line);
    virtual void DrawChar(const CFontChar& ch);

    // The sprite font's texture: sized to the text's bounds, then filled with its glyphs.
    CTexture* CreateTextTexture(bool keepOrigin);
    void RenderTextToTexture(CTexture* texture, bool keepOrigin);

    CFreeTypeFont* GetFont() const { return m_font; }
    u32 GetPixelSize() const { return m_pixelSize; }
    u32 GetLayoutFlags() const { return m_layoutFlags; }
    u32 GetRenderMode() const { return m_renderMode; }
    const std::u16string& GetText() const { return m_text; }
    const SFontLayout& GetLayout() const { return m_layout; }

private:
    enum class ELineEnd { Break, Wrap, End };

    void ClearLayout();
    void CloseLine(i32 line, ELineEnd end, f32 boxWidth, f32 boxHeight);
    bool PrepareCharTexture(CFontChar& ch);
    bool SetCharScissor(IDirect3DDevice9* device, const CFontChar& ch, f32 clientWidth, f32 clientHeight);

    struct SBox {
        i32 minX, minY, maxX, maxY;
    };
    static constexpr SBox kEmptyBox{65535, 65535, -65535, -65535};

    CFreeTypeFont* m_font = nullptr;
    std::unique_ptr<CLine2D> m_caretLine;
    f32 m_caretHeight = 0.0f;
    SFontLayout m_layout;
    u32 m_pixelSize = 0;
    u32 m_lineSpacing = 3;
    u32 m_layoutFlags = 0;
    u32 m_lineFirst = 0;
    u32 m_lineCount = 0;
    SBox m_lineBox = kEmptyBox;
    SBox m_textBox = kEmptyBox;
    u32 m_renderMode = kRenderModeNormal;
    std::u16string m_text;
};

} // namespace OrvEngine
