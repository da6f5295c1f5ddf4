// CLine2D: a coloured line strip in layout pixels, drawn unlit through a fixed 640.5 x 480.5 view.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/types.h"

namespace OrvEngine {

// FVF 0x42: position and colour.
struct SLineVertex {
    f32 x, y, z;
    u32 colour;
};
static_assert(sizeof(SLineVertex) == 16);

class CLine2D : public CObject {
public:
    static constexpr u32 kFVF = 0x42;

    CLine2D() = default;
    ~CLine2D() override;

    void Draw() override;
    void ApplyTransform() override;

    // xy holds count (x, y) pairs. A line needs at least 2 points; fewer leave it without a strip.
    // Setting points again replaces the earlier strip.
    virtual void SetPoints(const f32* xy, i32 count, u32 colour);
    virtual void SetLine(f32 x1, f32 y1, f32 x2, f32 y2, u32 colour);
    virtual void Release();

    u32 GetColor() const { return m_colour; }
    i32 GetPointCount() const { return m_count; }
    const std::vector<SLineVertex>& GetVertices() const { return m_vertices; }
    int GetVertexBufferId() const { return m_vertexBufferId; }

private:
    u32 m_colour = 0xFFFFFFFFu;
    i32 m_count = 0;
    std::vector<SLineVertex> m_vertices; // kept for uploading again after a device reset
    int m_vertexBufferId = 0;
};

} // namespace OrvEngine
