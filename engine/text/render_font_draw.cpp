// Drawing a laid-out text: one 128 x 128 glyph quad per character, textured with the glyph's own
// texture, tinted by the text colour and faded by the object's alpha, clipped by the scissor test.
#include <algorithm>
#include <cmath>

#include "engine/device/tex_dic.h"
#include "engine/device/texture.h"
#include "engine/device/vertex_buffer.h"
#include "engine/device/vertex_buffer_manager.h"
#include "engine/sprite/line_2d.h"
#include "engine/text/font_manager.h"
#include "engine/text/free_type_font.h"
#include "engine/text/render_font.h"
#include "platform/d3d9/d3d9.h"
#include "platform/d3d9/d3dx9.h"
#include "platform/dxut/dxut.h"
#include "platform/win32/win32.h"

namespace OrvEngine {

namespace {

// Matches the shared glyph quad; half of it is the 64 in ApplyCharTransform.
constexpr u32 kGlyphTextureSize = 128;

bool GetClientSize(f32& width, f32& height) {
    // Starts as zeros so that a failed GetClientRect reads as no client area and the caller skips
    // drawing.
    RECT client{0, 0, 0, 0};
    GetClientRect(DXUTGetHWND(), &client);
    width = static_cast<f32>(client.right - client.left);
    height = static_cast<f32>(client.bottom - client.top);
    // A minimized window has no client area to project onto.
    return width > 0.0f && height > 0.0f;
}

// One blink for every text: shown for 31 calls of each 61.
u32 g_caretBlink = 0;

bool IsRotated(const vec3& rotation) {
    return rotation.x != 0.0f || rotation.y != 0.0f || rotation.z != 0.0f;
}

} // namespace

void CRenderFont::Draw() {
    if (!IsVisible())
        return;
    DrawChars();
    // The caret comes after the characters, so it is drawn over them.
    if (m_layout.caretShown)
        DrawCaret(m_layout.caretIndex);
}

void CRenderFont::ApplyTransform() {
    IDirect3DDevice9* device = DXUTGetD3D9Device();
    if (!device)
        return;
    D3DXMATRIX world;
    D3DXMATRIX projection;
    D3DXMatrixIdentity(&world);
    // A fixed 640 x 480 view. DrawChars does not depend on it, as each character sets its own
    // matrices in ApplyCharTransform.
    D3DXMatrixOrthoLH(&projection, 640.0f, 480.0f, -1.0f, 1.0f);
    device->SetTransform(D3DTS_WORLD, &world);
    device->SetTransform(D3DTS_PROJECTION, &projection);
    device->SetTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_DISABLE);
}

void CRenderFont::DrawChars() {
    for (i32 i = 0; i < m_layout.chars.GetCount(); ++i) {
        CFontChar& ch = *m_layout.chars.GetAt(i);
        if (PrepareCharTexture(ch))
            DrawChar(ch);
    }
}

// Finds or makes the character's glyph texture and paints it when its content is missing;
// false when there is nothing to draw this frame.
bool CRenderFont::PrepareCharTexture(CFontChar& ch) {
    if (!ch.texture) {
        // Characters that received the fallback metrics have a null glyph and end here: they take
        // room in the line but need no texture.
        if (!ch.glyph || !ch.font)
            return false;
        // The lookup goes back to the font's cache because the layout copied the entry before its
        // texture existed. Equal characters at one size therefore share a single texture.
        SGlyphCacheEntry* entry = ch.font->FindCached(ch.code, ch.pixelSize);
        if (!entry)
            return false;
        if (!entry->texture) {
            CTexDic* dictionary = CTexDic::GetInstance();
            if (!dictionary)
                return false;
            entry->texture = dictionary->CreateTexture(kGlyphTextureSize, kGlyphTextureSize);
            // A new texture holds no glyph yet; the flag makes the block below paint it in this
            // same call.
            if (entry->texture)
                entry->texture->SetContentLost(true);
        }
        ch.texture = entry->texture;
        if (!ch.texture)
            return false;
    }
    if (!ch.texture->GetTexture())
        return false; // refused by the device: a reset makes it again, flagged for painting
    if (ch.texture->IsContentLost()) {
        // Cleared before painting, because RenderGlyphToTexture sets it again when the lock fails.
        // In the other order that failure would be wiped out and an unpainted texture drawn.
        ch.texture->SetContentLost(false);
        ch.font->RenderGlyphToTexture(ch.texture, ch.glyph);
    }
    // Still flagged when the texture could not be locked: drawn once painted.
    return !ch.texture->IsContentLost();
}

void CRenderFont::DrawChar(const CFontChar& ch) {
    IDirect3DDevice9* device = DXUTGetD3D9Device();
    f32 clientWidth = 0.0f;
    f32 clientHeight = 0.0f;
    if (!device || !GetClientSize(clientWidth, clientHeight))
        return;
    ApplyCharTransform(ch);

    device->SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_NONE);
    device->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
    device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);

    const u32 colour = GetColor();
    // Red, green and blue come from the text colour, but alpha comes from GetAlpha and not from
    // the colour's top byte. 0xFFFF8000 gives red 1.0, green about 0.5 and blue 0.
    const D3DCOLORVALUE tint{static_cast<f32>((colour >> 16) & 0xFF) / 255.0f,
                             static_cast<f32>((colour >> 8) & 0xFF) / 255.0f,
                             static_cast<f32>(colour & 0xFF) / 255.0f, static_cast<f32>(GetAlpha()) / 255.0f};
    D3DMATERIAL9 material{};
    // With lighting on, the emissive part alone brings the tint to full strength, so the text
    // shows its colour even when no light is enabled. The diffuse part supplies the alpha.
    material.Diffuse = material.Ambient = material.Specular = material.Emissive = tint;
    device->SetMaterial(&material);

    IDirect3DTexture9* texture = ch.texture ? ch.texture->GetTexture() : nullptr;
    if (!texture || FAILED(device->SetTexture(0, texture)))
        return;

    device->SetRenderState(D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_MATERIAL);
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);
    device->SetRenderState(D3DRS_LIGHTING, TRUE);
    device->SetRenderState(D3DRS_ZENABLE, TRUE);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    device->SetRenderState(D3DRS_SCISSORTESTENABLE, TRUE);
    // Texel times tint, for colour and alpha alike: white texels take the text colour and
    // transparent ones stay invisible.
    device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    device->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);

    const bool rotated = IsRotated(m_rotation);
    // The scissor is an upright rectangle, so a text with any non-zero rotation goes without it. A
    // false result has not touched the device's rectangle, so nothing needs restoring on this
    // return.
    if (!rotated && !SetCharScissor(device, ch, clientWidth, clientHeight))
        return;

    CFontManager* fonts = CFontManager::GetInstance();
    CVertexBufferManager* buffers = CVertexBufferManager::GetInstance();
    if (fonts && buffers) {
        const auto& quad = buffers->Get(fonts->GetGlyphQuadBuffer());
        // The quad may need a new upload. FillQuad can leave it pending, so the state is tested
        // again and the character is left out this time rather than drawn from an unfilled buffer.
        if (quad->GetBuffer() && quad->NeedsUpload())
            fonts->FillQuad();
        if (quad->GetBuffer() && !quad->NeedsUpload()) {
            device->SetFVF(CSprite::kFVF);
            device->SetStreamSource(0, quad->GetBuffer(), 0, sizeof(SSpriteVertex));
            device->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
        }
    }

    if (!rotated) {
        // The scissor test stays enabled after this method, so without the full rectangle later
        // drawing would be cut to this character.
        const RECT whole{0, 0, static_cast<LONG>(clientWidth), static_cast<LONG>(clientHeight)};
        device->SetScissorRect(&whole);
    }
}

// The clip rectangle at the text's position, kept inside the client area; false when nothing of the
// glyph can show.
bool CRenderFont::SetCharScissor(IDirect3DDevice9* device, const CFontChar& ch, f32 clientWidth,
                                 f32 clientHeight) {
    f32 textX = 0.0f;
    f32 textY = 0.0f;
    GetPosition(&textX, &textY);
    const LONG dx = static_cast<LONG>(textX);
    const LONG dy = static_cast<LONG>(textY);
    const RECT& clip = GetClipRect();
    // A clip of 0, 0, 100, 20 on a text at (50, 30) becomes 50, 30, 150, 50. Fractions of the
    // position are dropped.
    RECT scissor{clip.left + dx, clip.top + dy, clip.right + dx, clip.bottom + dy};
    if (static_cast<f32>(scissor.top) > clientHeight || scissor.right < 0 ||
        static_cast<f32>(scissor.left) > clientWidth || scissor.bottom < 0)
        return false;
    scissor.left = std::max<LONG>(scissor.left, 0);
    scissor.top = std::max<LONG>(scissor.top, 0);
    if (static_cast<f32>(scissor.right) > clientWidth)
        scissor.right = static_cast<LONG>(clientWidth + 0.5f);
    if (static_cast<f32>(scissor.bottom) > clientHeight)
        scissor.bottom = static_cast<LONG>(clientHeight + 0.5f);

    if (m_scale.x == 1.0f && m_scale.y == 1.0f && m_scale.z == 1.0f) {
        // Unscaled, the quad maps texels to pixels one to one and everything outside the glyph's
        // bitmap is transparent: cutting the scissor down to the bitmap changes no pixel and spares the
        // rasteriser the quad's empty texels. A position between pixels spreads the ink by one.
        const f32 left = textX + static_cast<f32>(ch.x);
        const f32 top = textY + static_cast<f32>(ch.y);
        const LONG spread = (left == std::floor(left) && top == std::floor(top)) ? 0 : 1;
        // A bitmap 8 wide starting at x 60 gives 60 to 68. Starting at 60.5 it gives 59 to 70:
        // rounded outward, then widened by one on each side.
        const RECT ink{static_cast<LONG>(std::floor(left)) - spread,
                       static_cast<LONG>(std::floor(top)) - spread,
                       static_cast<LONG>(std::ceil(left + static_cast<f32>(ch.width))) + spread,
                       static_cast<LONG>(std::ceil(top + static_cast<f32>(ch.rows))) + spread};
        scissor.left = std::max(scissor.left, ink.left);
        scissor.top = std::max(scissor.top, ink.top);
        scissor.right = std::min(scissor.right, ink.right);
        scissor.bottom = std::min(scissor.bottom, ink.bottom);
        // Drops characters wholly outside the clip, and also bitmaps of zero width such as a space
        // at a whole position, which saves their draw call.
        if (scissor.left >= scissor.right || scissor.top >= scissor.bottom)
            return false;
    }
    device->SetScissorRect(&scissor);
    return true;
}

void CRenderFont::ApplyCharTransform(const CFontChar& ch) {
    IDirect3DDevice9* device = DXUTGetD3D9Device();
    f32 cw = 0.0f;
    f32 chh = 0.0f;
    if (!device || !GetClientSize(cw, chh))
        return;
    f32 textX = 0.0f;
    f32 textY = 0.0f;
    GetPosition(&textX, &textY);
    // Moves from client pixels, with the origin at the top left, to a view centred on the client
    // area with y upward. Adding 64 goes from the quad's corner to its centre, and 0.5 is Direct3D
    // 9's offset between texel and pixel centres. In an 800 wide client, a glyph at x 60 gets 60 +
    // 64 - 400 - 0.5 = -276.5.
    const f32 tx = static_cast<f32>(ch.x) + textX + 64.0f - cw / 2.0f - 0.5f;
    const f32 ty = static_cast<f32>(ch.y) + textY + 64.0f - chh / 2.0f - 0.5f;

    D3DXMATRIX world;
    D3DXMatrixTranslation(&world, tx, -ty, 0.0f);
    if (m_scale.x != 1.0f || m_scale.y != 1.0f || m_scale.z != 1.0f) {
        // Grow or shrink about the centre of the glyph's bitmap.
        const f32 halfWidth = static_cast<f32>(ch.width / 2);
        const f32 halfRows = static_cast<f32>(ch.rows / 2);
        D3DXMATRIX toCentre;
        D3DXMATRIX scale;
        D3DXMATRIX back;
        // The bitmap sits in the quad's top-left corner, not at its centre. For a width of 20 its
        // middle is at x -54, so it is shifted by 54 to the origin, scaled there and shifted back.
        D3DXMatrixTranslation(&toCentre, 64.0f - halfWidth, halfRows - 64.0f, 0.0f);
        D3DXMatrixScaling(&scale, m_scale.x, m_scale.y, m_scale.z);
        D3DXMatrixTranslation(&back, halfWidth - 64.0f, 64.0f - halfRows, 0.0f);
        // D3DX matrices apply from left to right, so the placement in the window comes last and is
        // not scaled itself.
        world = toCentre * scale * back * world;
    }
    D3DXMATRIX projection;
    // One unit equals one client pixel, which keeps an unscaled glyph at its rasterised size.
    D3DXMatrixOrthoLH(&projection, cw, chh, -1.0f, 1.0f);
    device->SetTransform(D3DTS_WORLD, &world);
    device->SetTransform(D3DTS_PROJECTION, &projection);
    device->SetTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_DISABLE);
}

void CRenderFont::DrawCaret(u32 index) {
    // Every call counts, even one that draws nothing further down, and the counter is shared: two
    // texts showing carets in one frame make it run twice as fast.
    if (++g_caretBlink > 60)
        g_caretBlink = 0;
    if (g_caretBlink > 30)
        return;

    f32 x = 0.0f;
    f32 y = 0.0f;
    GetPosition(&x, &y);
    const u32 count = static_cast<u32>(m_layout.chars.GetCount());
    if (count > 0) {
        // An index equal to the count is valid and means after the last character; beyond that
        // nothing is drawn. An empty layout accepts any index and puts the caret at the text's
        // position.
        if (index > count)
            return;
        const CFontChar& ch = *m_layout.chars.GetAt(static_cast<i32>(index < count ? index : count - 1));
        // Before a character the caret takes its left edge. After the last one it stands two
        // pixels past the bitmap: x 30 and width 8 give 40.
        x += static_cast<f32>(index < count ? ch.x : ch.x + ch.width + 2);
        y += static_cast<f32>(static_cast<i32>(m_pixelSize + m_lineSpacing) * ch.line);
    }
    if ((m_layoutFlags & TEXT_LAYOUT_CENTRE_V) && m_layout.lines.GetCount() > 0) {
        const CFontLine& last = *m_layout.lines.GetAt(m_layout.lines.GetCount() - 1);
        // The record's top and bottom already contain the truncated offset; taking it off restores
        // the measured values. Since the caret does not use ch.y, CloseLine's vertical centring
        // has to be worked out again here: a box of 40 and a line from 3 to 15 give 28 / 2 - 3 =
        // 11.
        const i32 minY = last.top - static_cast<i32>(last.offsetY);
        const i32 maxY = last.bottom - static_cast<i32>(last.offsetY);
        y += static_cast<f32>(static_cast<i32>(GetHeight() - static_cast<f32>(maxY - minY)) / 2 - minY);
    }

    f32 width = 1.0f;
    f32 height = static_cast<f32>(m_pixelSize + 1);
    f32 cutLeft = 0.0f;
    f32 cutTop = 0.0f;
    if (!ClipToRect(&GetClipRect(), &x, &y, &width, &height, &cutLeft, &cutTop))
        return;

    // Made in the text colour of the first caret drawn; shortened where the clip cuts it.
    if (!m_caretLine) {
        m_caretLine = std::make_unique<CLine2D>();
        m_caretLine->SetLine(0.0f, 0.0f, 0.0f, height, GetColor());
        m_caretHeight = height;
    } else if (height != m_caretHeight) {
        m_caretLine->SetLine(0.0f, 0.0f, 0.0f, height, m_caretLine->GetColor());
        m_caretHeight = height;
    }
    // The line is built from the origin, so a moving caret needs only a new position.
    const vec3 position{x, y, 0.0f};
    m_caretLine->SetPosition(&position);
    m_caretLine->Draw();
}

} // namespace OrvEngine
