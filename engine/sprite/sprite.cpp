/*
 * Draws a textured rectangle whose vertices hold its size and texture span, while position,
 * rotation and texture offset go into matrices at draw time. Create, SetSize and SetSourceRect
 * rebuild the quad and upload it; moving the sprite or stepping its animation needs no upload.
 * Draw uploads again if the buffer asks for it, tests the clip rectangle, calls ApplyTransform,
 * sets the states and material, and draws inside a scissor rectangle. The texture is counted by
 * CTexDic and given back by ReleaseTexture, which the destructor reaches through ReleaseResources.
 */
#include "engine/sprite/sprite.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/device/tex_dic.h"
#include "engine/device/texture.h"
#include "engine/device/vertex_buffer_manager.h"
#include "platform/d3d9/d3d9.h"
#include "platform/d3d9/d3dx9.h"
#include "platform/dxut/dxut.h"

namespace OrvEngine {

namespace {

// The tint's own alpha byte is ignored in favour of the alpha argument, of which the low byte
// counts. Tint 0xFF804020 with alpha 128 gives about 0.50, 0.25, 0.13 and 0.50.
D3DCOLORVALUE ColourValue(u32 argb, u32 alpha) {
    return D3DCOLORVALUE{((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f,
                         (argb & 0xFF) / 255.0f, (alpha & 0xFF) / 255.0f};
}

} // namespace

CSprite::CSprite() {
    CreateVertexBuffer();
}

CSprite::~CSprite() {
    ReleaseResources();
}

bool CSprite::HasDeviceBuffer() const {
    const CVertexBufferManager* buffers = CVertexBufferManager::GetInstance();
    return buffers && buffers->Get(m_vertexBufferId)->GetBuffer() != nullptr;
}

void CSprite::GetPosition(f32* x, f32* y) {
    if (x)
        *x = m_x;
    if (y)
        *y = m_y;
}

void CSprite::SetPosition(f32 x, f32 y) {
    const vec3 v{x, y, m_position.z};
    SetPosition(&v);
}

void CSprite::SetPosition(const vec3* v) {
    CObject::SetPosition(v);
    m_x = v->x;
    m_y = v->y;
    m_z = v->z;
}

void CSprite::SetZ(f32 z) {
    m_z = z;
}

void CSprite::SetTexture(const std::u16string& key) {
    CTexDic* dic = CTexDic::GetInstance();
    m_texture = dic ? dic->GetTexture(key) : nullptr;
    if (m_texture)
        m_flags |= SPRITE_FLAG_VISIBLE;
}

void CSprite::SetTexture(CTexture* texture) {
    if (CTexDic* dic = CTexDic::GetInstance())
        dic->AddRef(texture);
    m_texture = texture;
    if (m_texture)
        m_flags |= SPRITE_FLAG_VISIBLE;
}

void CSprite::SetTextureNoRef(CTexture* texture) {
    m_texture = texture;
    if (!m_texture) {
        m_sourceWidth = 0.0f;
        m_sourceHeight = 0.0f;
        return;
    }
    m_flags |= SPRITE_FLAG_VISIBLE;
    m_sourceWidth = static_cast<f32>(static_cast<int>((m_texRight - m_texLeft) * m_texture->GetWidth()));
    m_sourceHeight = static_cast<f32>(static_cast<int>((m_texBottom - m_texTop) * m_texture->GetHeight()));
}

void CSprite::ReleaseTexture() {
    CTexDic* dic = CTexDic::GetInstance();
    if (dic && m_texture)
        dic->Release(m_texture);
    m_texture = nullptr;
}

void CSprite::SetVisible(bool visible) {
    if (visible)
        m_flags |= SPRITE_FLAG_VISIBLE;
    else
        m_flags &= ~u32(SPRITE_FLAG_VISIBLE);
}

void CSprite::CreateVertexBuffer() {
    CVertexBufferManager* buffers = CVertexBufferManager::GetInstance();
    if (!buffers)
        return;
    buffers->Destroy(m_vertexBufferId);
    m_vertexBufferId = buffers->Create(kVertexBufferBytes, kFVF);
}

void CSprite::ReleaseResources() {
    if (CVertexBufferManager* buffers = CVertexBufferManager::GetInstance())
        buffers->Destroy(m_vertexBufferId);
    m_vertexBufferId = 0;
    ReleaseTexture();
}

// The quad is centred on the origin with y up, in strip order top left, bottom left, top right,
// bottom right. Texture coordinates start at 0 because ApplyTransform adds the offset: a 100 x 40
// sprite showing 0.25 to 0.75 across gets x of -50 and 50, y of -20 and 20, and u from 0 to 0.5.
void CSprite::BuildQuad() {
    const f32 hw = m_width / 2.0f;
    const f32 hh = m_height / 2.0f;
    const f32 du = m_texRight - m_texLeft;
    const f32 dv = m_texBottom - m_texTop;
    m_vertices[0] = {-hw, hh, 0.0f, m_colour, 0.0f, 0.0f};
    m_vertices[1] = {-hw, -hh, 0.0f, m_colour, 0.0f, dv};
    m_vertices[2] = {hw, hh, 0.0f, m_colour, du, 0.0f};
    m_vertices[3] = {hw, -hh, 0.0f, m_colour, du, dv};
}

bool CSprite::UploadVertices() {
    const CVertexBufferManager* buffers = CVertexBufferManager::GetInstance();
    return buffers && buffers->Get(m_vertexBufferId)->Upload(m_vertices, kVertexBufferBytes);
}

void CSprite::Create(f32 x, f32 y, f32 w, f32 h, u32 colour, f32 texLeft, f32 texTop, f32 texRight,
                     f32 texBottom) {
    if (!HasDeviceBuffer())
        return;
    // Any earlier clip is replaced by the whole sprite, cut to whole pixels, so a width of 10.7
    // clips at 10. Call SetClipRect after Create, not before.
    m_clip = RECT{0, 0, static_cast<LONG>(w), static_cast<LONG>(h)};
    m_texLeft = texLeft;
    m_texTop = texTop;
    m_texRight = texRight;
    m_texBottom = texBottom;
    m_colour = colour;
    m_width = w;
    m_height = h;
    BuildQuad();
    UploadVertices();
    SetPosition(x, y);
}

void CSprite::CreateFromTexture(f32 x, f32 y, const std::u16string& key, u32 colour, f32 texLeft, f32 texTop,
                                f32 texRight, f32 texBottom) {
    // Set first because the size comes from it: half of a 128-pixel texture makes the sprite 64
    // wide. A size of 0 x 0 also gives an empty clip, so Draw then stops at the clip test.
    SetTexture(key);
    f32 w = 0.0f;
    f32 h = 0.0f;
    if (m_texture && m_texture->GetTexture()) {
        w = (texRight - texLeft) * m_texture->GetWidth();
        h = (texBottom - texTop) * m_texture->GetHeight();
    }
    Create(x, y, w, h, colour, texLeft, texTop, texRight, texBottom);
}

void CSprite::GetUV(f32* texLeft, f32* texTop, f32* texRight, f32* texBottom) {
    if (texLeft)
        *texLeft = m_texLeft;
    if (texTop)
        *texTop = m_texTop;
    if (texRight)
        *texRight = m_texRight;
    if (texBottom)
        *texBottom = m_texBottom;
}

void CSprite::SetSize(f32 w, f32 h) {
    const bool changed = w != m_width || h != m_height;
    m_width = w;
    m_height = h;
    if (!changed || !HasDeviceBuffer())
        return;
    m_clip = RECT{0, 0, static_cast<LONG>(w), static_cast<LONG>(h)};
    BuildQuad();
    UploadVertices();
}

void CSprite::SetSourceRect(f32 x, f32 y, f32 w, f32 h) {
    // Without a size the coordinates stay as they are.
    if (!m_texture || m_texture->GetWidth() == 0 || m_texture->GetHeight() == 0)
        return;
    const f32 tw = static_cast<f32>(m_texture->GetWidth());
    const f32 th = static_cast<f32>(m_texture->GetHeight());
    m_texLeft = x / tw;
    m_texTop = y / th;
    m_texRight = (x + w) / tw;
    m_texBottom = (y + h) / th;
    // Moving the rectangle without resizing it leaves the texture span as it was, and
    // ApplyTransform picks up the new corner when there is no frame grid. In a 256-pixel texture,
    // x 64 and w 32 give 0.25 to 0.375; x 96 gives 0.375 to 0.5, the same span of 0.125.
    if (w == m_sourceWidth && h == m_sourceHeight)
        return;
    m_sourceWidth = w;
    m_sourceHeight = h;
    if (HasDeviceBuffer()) {
        BuildQuad();
        UploadVertices();
    }
}

void CSprite::SetPivot(f32 fx, f32 fy) {
    m_pivotX = fx;
    m_pivotY = fy;
}

void CSprite::SetAnimationFrames(u32 columns, u32 rows, u32 frameCount, f32 frameTime) {
    m_animation.columns = columns;
    m_animation.rows = rows;
    m_animation.frameCount = frameCount;
    m_animation.frameTime = frameTime;
    m_animation.frame = 0;
}

void CSprite::PlayAnimation(i32 loops, bool reverse) {
    m_animationTimer = 0.0f;
    m_animation.loops = loops;
    m_animation.reverse = reverse ? 1 : 0;
    m_animation.playing = 1;
}

void CSprite::UpdateAnimation() {
    if (const CTime* time = CTime::GetInstance())
        AdvanceAnimation(time->m_frameDelta);
}

void CSprite::AdvanceAnimation(f32 seconds) {
    SSpriteAnimation& a = m_animation;
    if (!a.playing || a.frameCount == 0)
        return;
    m_animationTimer += seconds;
    if (!(m_animationTimer > a.frameTime))
        return;
    // The remainder is carried over, which keeps the average rate right: with 0.1 seconds per
    // frame, 0.08 plus 0.05 steps once and leaves 0.03. After a long delay the surplus is worked
    // off one frame per call.
    m_animationTimer -= a.frameTime;
    const i32 count = static_cast<i32>(a.frameCount);
    if (!a.reverse) {
        // A pass ends on stepping past the last frame. With 4 frames and 2 loops from frame 0, the
        // sequence is 1, 2, 3, 0, 1, 2, 3, and the next step stops on 3. A negative loop count is
        // not decremented, so it never reaches 0.
        if (++a.frame < count)
            return;
        if (a.loops > 0)
            --a.loops;
        if (a.loops == 0) {
            a.frame = count - 1;
            StopAnimation();
        } else {
            a.frame = 0;
        }
    } else {
        // Going backwards, a pass ends on reaching frame 0, and a start at 0 wraps first: with
        // loops left, 4 frames run 3, 2, 1, 0.
        if (--a.frame < 0)
            a.frame = count - 1;
        if (a.frame != 0)
            return;
        if (a.loops > 0)
            --a.loops;
        if (a.loops == 0) {
            a.frame = 1;
            StopAnimation();
        }
    }
}

// The clip is relative to the sprite's position. At (100, 50) a clip of 10, 0, 60, 40 becomes 110,
// 50, 160, 90, so an input of 100, 50, 80, 40 comes back as 110, 50, 50, 40 with cutLeft 10.
// Rectangles that just touch do not overlap.
bool CSprite::ClipToRect(const RECT* clip, f32* x, f32* y, f32* w, f32* h, f32* cutLeft, f32* cutTop) {
    const f32 l = m_x + static_cast<f32>(clip->left);
    const f32 t = m_y + static_cast<f32>(clip->top);
    const f32 r = l + static_cast<f32>(clip->right - clip->left);
    const f32 b = t + static_cast<f32>(clip->bottom - clip->top);
    if (!(*x<r&& * x + *w> l && *y<b&& * y + *h> t))
        return false;
    *cutLeft = 0.0f;
    *cutTop = 0.0f;
    const f32 right = *x + *w;
    if (*x < l) {
        *cutLeft = l - *x;
        *w -= *cutLeft;
        *x = l;
    }
    if (right > r)
        *w -= right - r;
    const f32 bottom = *y + *h;
    if (*y < t) {
        *cutTop = t - *y;
        *h -= *cutTop;
        *y = t;
    }
    if (bottom > b)
        *h -= bottom - b;
    return true;
}

void CSprite::ApplyTransform() {
    IDirect3DDevice9* device = DXUTGetD3D9Device();
    CDevice* states = CDevice::GetInstance();
    if (!device || !states)
        return;
    f32 cw = 0.0f;
    f32 ch = 0.0f;
    states->GetClientSize(&cw, &ch);
    if (cw <= 0.0f || ch <= 0.0f)
        return; // a minimized window: the projection would divide by zero

    D3DXMATRIX scale, rx, ry, rz, rotation, middle, translation, world, projection;
    D3DXMatrixScaling(&scale, m_scale.x, m_scale.y, m_scale.z);
    D3DXMatrixRotationX(&rx, m_rotation.x);
    D3DXMatrixRotationY(&ry, m_rotation.y);
    D3DXMatrixRotationZ(&rz, m_rotation.z);
    D3DXMatrixMultiply(&rotation, &rx, &ry);
    D3DXMatrixMultiply(&rotation, &rotation, &rz);
    // The pivot is an offset from the quad's centre, with y up, and is not scaled; without one the
    // sprite turns about its centre. For 100 x 40, fractions of 0.5 and 0.5 put it at (50, 20).
    if (m_pivotX != 0.0f || m_pivotY != 0.0f) {
        const f32 px = m_pivotX * m_width;
        const f32 py = m_pivotY * m_height;
        D3DXMATRIX toPivot, fromPivot;
        D3DXMatrixTranslation(&toPivot, -px, -py, 0.0f);
        D3DXMatrixTranslation(&fromPivot, px, py, 0.0f);
        D3DXMatrixMultiply(&middle, &toPivot, &rotation);
        D3DXMatrixMultiply(&middle, &middle, &fromPivot);
    } else {
        middle = rotation;
    }
    // The half-pixel shift puts texel centres on pixel centres.
    D3DXMatrixTranslation(&translation, m_x + m_width / 2.0f - cw / 2.0f - 0.5f,
                          -(m_y + m_height / 2.0f - ch / 2.0f - 0.5f), m_z);
    // The left matrix applies first: scale, then rotation, then the move from a top-left origin to
    // a centred one. At (100, 50), a 200 x 40 sprite in an 800 x 600 client area moves by (-200.5,
    // 230.5).
    D3DXMatrixMultiply(&world, &scale, &middle);
    D3DXMatrixMultiply(&world, &world, &translation);
    device->SetTransform(D3DTS_WORLD, &world);
    D3DXMatrixOrthoLH(&projection, cw, ch, -1.0f, 1.0f);
    device->SetTransform(D3DTS_PROJECTION, &projection);

    f32 u = m_texLeft;
    f32 v = m_texTop;
    const SSpriteAnimation& a = m_animation;
    // A grid replaces the texture rectangle's corner with the current frame's, while the quad
    // keeps its span, so that span should match one frame. In a 256 x 128 texture with 4 columns,
    // 2 rows and no explicit frame size or origin, frame 5 is column 1, row 1, giving 0.25 and
    // 0.5.
    if (a.columns != 0 && m_texture && m_texture->GetWidth() != 0 && m_texture->GetHeight() != 0) {
        const f32 tw = static_cast<f32>(m_texture->GetWidth());
        const f32 th = static_cast<f32>(m_texture->GetHeight());
        const f32 fw = a.frameWidth != 0.0f ? a.frameWidth : tw / static_cast<f32>(a.columns);
        const f32 fh =
            a.frameHeight != 0.0f ? a.frameHeight : th / static_cast<f32>(a.rows != 0 ? a.rows : 1);
        const i32 columns = static_cast<i32>(a.columns);
        const i32 column = a.frame % columns;
        const i32 row = a.frame / columns;
        u = (static_cast<f32>(column) * fw + a.originX) / tw;
        v = (static_cast<f32>(row) * fh + a.originY) / th;
    }
    D3DXMATRIX texture;
    D3DXMatrixIdentity(&texture);
    // Two-component coordinates reach the matrix with a third value of 1, so the third row works
    // as the offset.
    texture._31 = u;
    texture._32 = v;
    texture._33 = 0.0f;
    device->SetTransform(D3DTS_TEXTURE0, &texture);
    states->SetTextureStageState(D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);
}

void CSprite::Draw() {
    IDirect3DDevice9* device = DXUTGetD3D9Device();
    CDevice* states = CDevice::GetInstance();
    const CVertexBufferManager* buffers = CVertexBufferManager::GetInstance();
    if (!IsVisible() || !device || !states || !buffers)
        return;
    const boost::shared_ptr<CVertexBuffer>& buffer = buffers->Get(m_vertexBufferId);
    if (!buffer->GetBuffer())
        return;
    // Never draw stale vertices; the next draw tries the upload again.
    if (buffer->NeedsUpload() && !UploadVertices())
        return;

    f32 x = m_x, y = m_y, w = m_width, h = m_height, cutLeft = 0.0f, cutTop = 0.0f;
    // Serves here as an overlap test on the unrotated rectangle; the scissor below does the
    // cutting.
    if (!ClipToRect(&m_clip, &x, &y, &w, &h, &cutLeft, &cutTop))
        return;
    f32 cw = 0.0f;
    f32 ch = 0.0f;
    states->GetClientSize(&cw, &ch);
    if (cw <= 0.0f || ch <= 0.0f)
        return; // minimized: nothing to project onto
    ApplyTransform();

    IDirect3DTexture9* texture = m_texture ? m_texture->GetTexture() : nullptr;
    if (FAILED(device->SetTexture(0, texture)))
        return;

    states->SetRenderState(D3DRS_CULLMODE, (m_flags & SPRITE_FLAG_NO_CULL) ? D3DCULL_NONE : D3DCULL_CW);
    states->SetRenderState(D3DRS_LIGHTING, TRUE);
    states->SetRenderState(D3DRS_ZENABLE, TRUE);
    states->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    states->SetRenderState(D3DRS_SCISSORTESTENABLE, TRUE);
    states->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    states->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    // Lighting takes the diffuse colour from the material rather than the vertices, so SetColor
    // works without an upload.
    states->SetRenderState(D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_MATERIAL);
    states->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
    states->SetSamplerState(D3DSAMP_MIPFILTER, D3DTEXF_NONE);
    states->SetSamplerState(D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
    states->SetSamplerState(D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
    states->SetSamplerState(D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    states->SetSamplerState(D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
    const u32 op = m_bright ? D3DTOP_MODULATE2X : D3DTOP_MODULATE;
    states->SetTextureStageState(D3DTSS_COLOROP, op);
    states->SetTextureStageState(D3DTSS_COLORARG1, D3DTA_TEXTURE);
    states->SetTextureStageState(D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    states->SetTextureStageState(D3DTSS_ALPHAOP, op);
    states->SetTextureStageState(D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    states->SetTextureStageState(D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);

    D3DMATERIAL9 material{};
    // The emissive part shows the tint even with no lights on, and the diffuse part supplies the
    // alpha.
    material.Diffuse = material.Ambient = material.Specular = material.Emissive =
        ColourValue(m_colour, GetAlpha());
    device->SetMaterial(&material);

    const bool rotated = m_rotation.x != 0.0f || m_rotation.y != 0.0f || m_rotation.z != 0.0f;
    if (!rotated) {
        const LONG sx = static_cast<LONG>(m_x);
        const LONG sy = static_cast<LONG>(m_y);
        RECT scissor{m_clip.left + sx, m_clip.top + sy, m_clip.right + sx, m_clip.bottom + sy};
        // Leaving early when wholly outside keeps the clamping from making an inverted rectangle:
        // with a client width of 800, a left edge of 850 would end up beyond a right edge cut to
        // 800.
        if (scissor.top > ch || scissor.right < 0 || scissor.left > cw || scissor.bottom < 0)
            return;
        scissor.left = std::max<LONG>(scissor.left, 0);
        scissor.top = std::max<LONG>(scissor.top, 0);
        scissor.right = std::min<LONG>(scissor.right, static_cast<LONG>(cw));
        scissor.bottom = std::min<LONG>(scissor.bottom, static_cast<LONG>(ch));
        device->SetScissorRect(&scissor);
    }

    device->SetFVF(kFVF);
    device->SetStreamSource(0, buffer->GetBuffer(), 0, sizeof(SSpriteVertex));
    device->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);

    // The scissor test stays enabled, so without this the next draw could be cut to this sprite's
    // rectangle.
    if (!rotated) {
        const RECT full{0, 0, static_cast<LONG>(cw), static_cast<LONG>(ch)};
        device->SetScissorRect(&full);
    }
}

} // namespace OrvEngine
