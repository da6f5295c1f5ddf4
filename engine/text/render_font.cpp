/*
 * Lays a string out into positioned characters and line records that the drawing code later reads.
 * Layout walks the string once with a pen, takes each glyph from the font's cache or has it
 * rasterised, and calls CloseLine at every break, wrap and at the end to align the finished line.
 * Character positions are relative to the text's own position, so moving the text needs no new
 * layout. The setters for font, size, spacing and flags only store values, which take effect when
 * a different string is laid out.
 */
#include "engine/text/render_font.h"

#include <algorithm>

#include "engine/sprite/line_2d.h"
#include "engine/text/free_type_font.h"

namespace OrvEngine {

namespace {

constexpr u16 kLineBreak = 0x000A;

i32 Trunc(f32 value) {
    return static_cast<i32>(value);
}

} // namespace

CRenderFont::CRenderFont() = default;

CRenderFont::~CRenderFont() {
    ClearLayout();
}

void CRenderFont::Create(f32 x, f32 y, f32 w, f32 h, u32 colour, f32 texLeft, f32 texTop, f32 texRight,
                         f32 texBottom) {
    CSprite::SetPosition(x, y);
    SetSize(w, h);
    SetColor(colour);
    // The clip is relative to the text's position: a 100 x 20 box gives 0, 0, 100, 20 wherever the
    // text stands.
    const RECT clip{0, 0, Trunc(w), Trunc(h)};
    SetClipRect(&clip);
    SetVisible(true);
}

void CRenderFont::Setup(f32 x, f32 y, f32 w, f32 h, CFreeTypeFont* font, u32 pixelSize, u32 colour,
                        u32 layoutFlags) {
    Create(x, y, w, h, 0xFFFFFFFFu, 0.0f, 0.0f, 1.0f, 1.0f);
    // SetFont overwrites colour, size and flags with the font's defaults, so the caller's values
    // have to be set after it.
    SetFont(font);
    SetColor(colour);
    SetPixelSize(pixelSize);
    SetLayoutFlags(layoutFlags);
}

void CRenderFont::SetFont(CFreeTypeFont* font) {
    if (!font)
        return;
    m_font = font;
    m_pixelSize = font->GetPixelSize();
    m_renderMode = font->GetRenderMode();
    SetColor(font->GetColour());
    m_layoutFlags = font->GetLayoutFlags();
}

void CRenderFont::SetPixelSize(u32 pixelSize) {
    m_pixelSize = pixelSize;
    SetRenderMode(static_cast<i32>(pixelSize) > 16 ? kRenderModeNormal : kRenderModeMono);
}

void CRenderFont::SetText(const std::u16string& text) {
    if (text.empty()) {
        ClearLayout();
        // Forgetting the string matters: otherwise setting the same text again would compare equal
        // in Layout and leave the text blank.
        m_text.clear();
        return;
    }
    Layout(text, 0.0f, 0.0f, m_layoutFlags);
}

void CRenderFont::SetText(const std::u16string& text, f32 x, f32 y, u32 colour, u32 layoutFlags,
                          i32 pixelSize, const RECT* clip) {
    // Empty text returns before the clip, colour and flags are applied, so the old ones stay.
    if (text.empty()) {
        SetText(text);
        return;
    }
    if (clip)
        SetClipRect(clip);
    // Colour and clip are read at draw time, so they change even when Layout skips an unchanged
    // string.
    SetTextColor(colour);
    m_layoutFlags = layoutFlags;
    Layout(text, x, y, layoutFlags);
}

void CRenderFont::SetText(const std::u16string& text, const RECT* clip) {
    SetText(text, 0.0f, 0.0f, GetColor(), m_layoutFlags, -1, clip);
}

void CRenderFont::SetReservedPair(i32 a, i32 b) {
    m_layout.reserved[0] = a;
    m_layout.reserved[1] = b;
}

void CRenderFont::OffsetLine(i32 line, f32 dx, f32 dy) {
    if (dx == 0.0f && dy == 0.0f)
        return;
    const CFontLine* record = m_layout.lines.GetAt(line);
    // The range leaves out line break characters. Offsets are cut toward zero, so 30.5 moves a
    // character by 30.
    for (u32 i = record->first; i < record->first + record->count; ++i) {
        CFontChar* ch = m_layout.chars.GetAt(static_cast<i32>(i));
        ch->x += Trunc(dx);
        ch->y += Trunc(dy);
    }
}

void CRenderFont::OffsetAll(f32 dx, f32 dy) {
    // Moves the characters alone; the line records and the layout's bounds keep their values.
    for (i32 i = 0; i < m_layout.chars.GetCount(); ++i) {
        CFontChar* ch = m_layout.chars.GetAt(i);
        ch->x += Trunc(dx);
        ch->y += Trunc(dy);
    }
}

void CRenderFont::AddLine(const CFontLine& line) {
    m_layout.lines.PushBack(new CFontLine(line));
}

void CRenderFont::ClearLayout() {
    m_layout.chars.DeleteAll();
    m_layout.lines.DeleteAll();
}

void CRenderFont::Layout(const std::u16string& text, f32 x, f32 y, u32 layoutFlags) {
    m_layoutFlags = layoutFlags;
    if (text == m_text)
        return;
    ClearLayout();
    // Without a font nothing is laid out, and nothing is remembered: the string lays out once one is set.
    m_text = m_font ? text : std::u16string();
    if (m_text.empty())
        return;

    const f32 boxWidth = GetWidth();
    const f32 boxHeight = GetHeight();
    // Other texts share the font and may have left it at another size, and RasterizeChar uses the
    // font's current one.
    m_font->SetPixelSize(m_pixelSize);

    // With size 12 and spacing 3 the pitch is 15, so the baselines lie at 12, 27, 42. A glyph with
    // top 9 then starts at y 3 on the first line and 18 on the second.
    const i32 pitch = static_cast<i32>(m_pixelSize + m_lineSpacing);
    const i32 size = static_cast<i32>(m_pixelSize);
    i32 line = 0;
    f32 penX = 0.0f;
    m_lineFirst = 0;
    m_lineCount = 0;
    m_lineBox = kEmptyBox;
    m_textBox = kEmptyBox;
    i32 nextIndex = 0;

    for (const char16_t unit : text) {
        auto* ch = new CFontChar;
        ch->index = nextIndex++;
        ch->code = static_cast<u16>(unit);
        // A break takes an index in the character list but no glyph, and is not counted in the
        // line it ends.
        if (ch->code == kLineBreak) {
            m_layout.chars.PushBack(ch);
            CloseLine(line, ELineEnd::Break, boxWidth, boxHeight);
            ++line;
            penX = 0.0f;
            ch->y = pitch * line + size; // the new line's baseline
            ch->line = line;
            continue;
        }

        ch->font = m_font;
        ch->pixelSize = m_pixelSize;
        const SGlyphCacheEntry* entry = m_font->FindCached(ch->code, m_pixelSize);
        if (!entry)
            entry = m_font->RasterizeChar(ch->code, m_renderMode);
        ch->glyph = entry->glyph;
        ch->metrics = entry->metrics;
        ch->texture = entry->texture;
        m_layout.chars.PushBack(ch);

        const SGlyphMetrics& m = ch->metrics;
        bool last = false;
        // With a box 30 wide and advances of 11, the third character would end at 33 and wraps. It
        // is not in m_lineCount yet, so the closed line ends before it and the next one starts
        // with it.
        if (penX + static_cast<f32>(m.advanceX) > boxWidth && !(m_layoutFlags & TEXT_LAYOUT_SINGLE_LINE)) {
            CloseLine(line, ELineEnd::Wrap, boxWidth, boxHeight);
            ++line;
            penX = 0.0f;
            last = !(m_layoutFlags & TEXT_LAYOUT_WRAP_LINES);
        }

        const i32 pen = Trunc(penX);
        ch->x = pen + m.left;
        ch->y = pitch * line + size - m.top;
        ch->width = m.width;
        ch->rows = m.rows;
        ch->line = line;
        // Widths are measured by pen and advance, heights by the bitmap. Both boxes are gathered
        // before alignment, so the text's bounds do not include the line offsets.
        for (SBox* box : {&m_lineBox, &m_textBox}) {
            box->maxX = std::max(box->maxX, pen + m.advanceX);
            box->minX = std::min(box->minX, pen);
            box->maxY = std::max(box->maxY, ch->y + m.rows);
            box->minY = std::min(box->minY, ch->y);
        }
        ++m_lineCount;
        penX += static_cast<f32>(m.advanceX);
        if (last)
            break;
    }
    CloseLine(line, ELineEnd::End, boxWidth, boxHeight);

    f32 textX = 0.0f;
    f32 textY = 0.0f;
    GetPosition(&textX, &textY);
    m_layout.left = textX + static_cast<f32>(m_textBox.minX);
    m_layout.top = textY + static_cast<f32>(m_textBox.minY);
    m_layout.width = static_cast<f32>(m_textBox.maxX - m_textBox.minX);
    m_layout.height = static_cast<f32>(m_textBox.maxY - m_textBox.minY);
}

void CRenderFont::CloseLine(i32 line, ELineEnd end, f32 boxWidth, f32 boxHeight) {
    const SBox& box = m_lineBox;
    f32 dx = 0.0f;
    f32 dy = 0.0f;
    if (m_layoutFlags & TEXT_LAYOUT_CENTRE_H)
        dx = (boxWidth - static_cast<f32>(box.maxX - box.minX)) * 0.5f;
    else if (m_layoutFlags & TEXT_LAYOUT_ALIGN_RIGHT)
        dx = boxWidth - static_cast<f32>(box.maxX - box.minX);
    // With a box 40 high and a line from y 3 to 15, the offset is 14 - 3 = 11, which leaves 14
    // pixels above and below.
    if (m_layoutFlags & TEXT_LAYOUT_CENTRE_V)
        dy = (boxHeight - static_cast<f32>(box.maxY - box.minY)) * 0.5f - static_cast<f32>(box.minY);

    CFontLine record;
    record.line = static_cast<u32>(line);
    record.first = m_lineFirst;
    record.count = m_lineCount;
    record.offsetX = dx;
    record.offsetY = dy;
    record.left = box.minX + Trunc(dx);
    record.top = box.minY + Trunc(dy);
    record.right = box.maxX + Trunc(dx);
    record.bottom = box.maxY + Trunc(dy);
    // The record must be in the list before OffsetLine looks it up by line number. One record per
    // closed line keeps number and list position equal.
    AddLine(record);

    m_lineBox = kEmptyBox;
    // A break is stepped over: in "ab", break, "cd" the first line starts at 0 with count 2 and
    // the second at 3. A wrapped character is not skipped, as it opens the next line.
    m_lineFirst += m_lineCount + (end == ELineEnd::Break ? 1 : 0);
    m_lineCount = 0;
    OffsetLine(line, dx, dy);
}

} // namespace OrvEngine
