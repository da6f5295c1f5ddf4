// CSprite: the engine's textured drawable. A rectangle of the layout in pixels from the client
// area's top left, showing part of a texture, tinted and faded, optionally scaled and rotated
// about a pivot, clipped to a rectangle, and able to step through a grid of frames.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/types.h"
#include "engine/sprite/sprite_animation.h"
#include "platform/win32/types.h"

namespace OrvEngine {

class CTexture;

enum ESpriteFlag : u32 {
    SPRITE_FLAG_VISIBLE = 0x1,
    SPRITE_FLAG_NO_CULL = 0x2, // cull mode NONE instead of CW
};

// FVF 0x142: position, diffuse colour, one 2-D texture coordinate.
struct SSpriteVertex {
    f32 x, y, z;
    u32 colour;
    f32 u, v;
};
static_assert(sizeof(SSpriteVertex) == 24);

class CSprite : public CObject {
public:
    static constexpr u32 kFVF = 0x142;
    static constexpr u32 kVertexBufferBytes = 4 * sizeof(SSpriteVertex);

    CSprite();
    ~CSprite() override;

    void Draw() override;
    void GetPosition(f32* x, f32* y) override;
    void SetPosition(f32 x, f32 y) override;
    void SetPosition(const vec3* v) override;
    void SetZ(f32 z) override;
    void ApplyTransform() override;

    // Neither releases a texture held before: callers changing textures ReleaseTexture first.
    virtual void SetTexture(const std::u16string& key);
    virtual void SetTexture(CTexture* texture);
    // The visible part of (x, y, w, h) inside the clip rectangle placed at the sprite's position;
    // false, with nothing written, when they do not overlap.
    virtual bool ClipToRect(const RECT* clip, f32* x, f32* y, f32* w, f32* h, f32* cutLeft, f32* cutTop);
    // Sized from the texture rectangle and the texture (0 x 0 without a device texture).
    virtual void CreateFromTexture(f32 x, f32 y, const std::u16string& key, u32 colour, f32 texLeft,
                                   f32 texTop, f32 texRight, f32 texBottom);
    // Does nothing without a device vertex buffer.
    virtual void Create(f32 x, f32 y, f32 w, f32 h, u32 colour, f32 texLeft, f32 texTop, f32 texRight,
                        f32 texBottom);
    virtual CTexture* GetTexture() { return m_texture; }
    virtual void GetUV(f32* texLeft, f32* texTop, f32* texRight, f32* texBottom);
    virtual SSpriteAnimation* GetAnimation() { return &m_animation; }
    virtual bool IsVisible() { return (m_flags & SPRITE_FLAG_VISIBLE) != 0; }
    virtual void ReleaseTexture();
    virtual void SetClipRect(const RECT* rect) { m_clip = *rect; }
    virtual void SetAnimation(const SSpriteAnimation* animation) { m_animation = *animation; }
    virtual void SetAnimationFrames(u32 columns, u32 rows, u32 frameCount, f32 frameTime);
    virtual void SetFlags(u32 flags) { m_flags = flags; }
    // Takes over the caller's reference.
    virtual void SetTextureNoRef(CTexture* texture);
    // In texture pixels; needs a texture with a size.
    virtual void SetSourceRect(f32 x, f32 y, f32 w, f32 h);
    virtual void SetVisible(bool visible);
    virtual void CreateVertexBuffer();
    virtual void ReleaseResources();
    virtual bool IsAnimationFinished() { return m_animation.loops == 0; }
    // The frame stays where it is.
    virtual void PlayAnimation(i32 loops, bool reverse);
    virtual void SetFrame(i32 frame) { m_animation.frame = frame; }
    virtual void StopAnimation() { m_animation.playing = 0; }
    // Called by the owner once per step with the clock's frame delta.
    virtual void UpdateAnimation();
    virtual void SetColor(u32 argb) { m_colour = argb; }
    virtual void SetPivot(f32 fx, f32 fy);
    virtual void SetRotationZ(f32 radians) { m_rotation.z = radians; }
    virtual void SetSize(f32 w, f32 h);

    // UpdateAnimation with a given time step: at most one frame step per call.
    void AdvanceAnimation(f32 seconds);
    // False when the buffer could not be locked; its needs-upload flag then stays set.
    bool UploadVertices();

    // Stage 0 modulates doubled (MODULATE2X); written by the push button for its captions.
    void SetBright(bool bright) { m_bright = bright ? 1 : 0; }
    bool IsBright() const { return m_bright != 0; }

    u32 GetColor() const { return m_colour; }
    u32 GetFlags() const { return m_flags; }
    const RECT& GetClipRect() const { return m_clip; }
    f32 GetWidth() const { return m_width; }
    f32 GetHeight() const { return m_height; }
    f32 GetZ() const { return m_z; }
    f32 GetAnimationTimer() const { return m_animationTimer; }
    int GetVertexBufferId() const { return m_vertexBufferId; }
    const SSpriteVertex* GetVertices() const { return m_vertices; }

private:
    void BuildQuad();
    bool HasDeviceBuffer() const;

    RECT m_clip{0, 0, 0, 0};
    SSpriteAnimation m_animation;
    f32 m_sourceWidth = 0.0f;
    f32 m_sourceHeight = 0.0f;
    f32 m_x = 0.0f;
    f32 m_y = 0.0f;
    f32 m_z = 0.0f;
    f32 m_width = 0.0f;
    f32 m_height = 0.0f;
    f32 m_pivotX = 0.0f; // fractions of the size; (0, 0): no pivot
    f32 m_pivotY = 0.0f;
    f32 m_texLeft = 0.0f;
    f32 m_texTop = 0.0f;
    f32 m_texRight = 1.0f;
    f32 m_texBottom = 1.0f;
    f32 m_animationTimer = 0.0f;
    u32 m_colour = 0xFFFFFFFFu; // its alpha byte is not drawn: the object's alpha is
    u32 m_flags = 0;
    CTexture* m_texture = nullptr;
    SSpriteVertex m_vertices[4]{};
    int m_vertexBufferId = 0;
    u8 m_bright = 0;
};

} // namespace OrvEngine
