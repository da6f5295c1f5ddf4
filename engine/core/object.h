// CObject: the base of everything that can be drawn (sprites, texts, lines).
// Holds position, rotation, scale, alpha and a free "extra" value; drawing is left to derived classes.
#pragma once

#include "engine/core/base.h"
#include "engine/core/vec3.h"

namespace OrvEngine {

class CObject : public CBase {
public:
    CObject() = default;
    ~CObject() override = default;

    virtual void Draw() {}
    virtual u32 GetAlpha() { return m_alpha; }
    virtual vec3* GetPositionPtr() { return &m_position; }
    // Either pointer may be null; that coordinate is then skipped.
    virtual void GetPosition(f32* x, f32* y);
    virtual f32 GetExtra() { return m_extra; }
    virtual vec3* GetRotationPtr() { return &m_rotation; }
    virtual vec3* GetScalePtr() { return &m_scale; }
    virtual void SetAlpha(u32 alpha) { m_alpha = alpha; }
    // Leaves z alone.
    virtual void SetPosition(f32 x, f32 y);
    virtual void SetPosition(const vec3* v) { m_position = *v; }
    virtual void SetExtra(f32 value) { m_extra = value; }
    virtual void SetRotation(const vec3* v) { m_rotation = *v; }
    virtual void SetScale(f32 x, f32 y, f32 z) { m_scale = {x, y, z}; }
    virtual void SetScale(const vec3* v) { m_scale = *v; }
    virtual void SetZ(f32 z) { m_position.z = z; }
    // Drawables set their device transforms here, just before Draw.
    virtual void ApplyTransform() {}
    // Called by the dialog tree on each drawable just before it is queued.
    virtual void PreRender() {}

protected:
    vec3 m_position{0.0f, 0.0f, 0.0f};
    vec3 m_rotation{0.0f, 0.0f, 0.0f};
    vec3 m_scale{1.0f, 1.0f, 1.0f};
    f32 m_extra = 0.0f;
    u32 m_alpha = 255;
};

} // namespace OrvEngine
