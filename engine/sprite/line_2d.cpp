/*
 * Turns a list of points into a vertex buffer and draws it as one connected strip. SetPoints drops
 * the former strip, converts the points to centred coordinates with y up, and keeps a copy beside
 * the buffer. Draw uploads that copy again when the buffer asks for it, then sets the matrices
 * through ApplyTransform and a few render states. A missing device, manager or device buffer makes
 * Draw do nothing.
 */
#include "engine/sprite/line_2d.h"

#include "engine/device/vertex_buffer_manager.h"
#include "platform/d3d9/d3d9.h"
#include "platform/d3d9/d3dx9.h"
#include "platform/dxut/dxut.h"

namespace OrvEngine {

CLine2D::~CLine2D() {
    Release();
}

void CLine2D::Release() {
    if (CVertexBufferManager* buffers = CVertexBufferManager::GetInstance())
        buffers->Destroy(m_vertexBufferId);
    m_vertexBufferId = 0;
    m_vertices.clear();
    m_vertices.shrink_to_fit();
    m_count = 0;
}

void CLine2D::SetPoints(const f32* xy, i32 count, u32 colour) {
    // Done before the checks, so null points, fewer than two or a missing manager still remove the
    // old strip.
    Release();
    m_colour = colour;
    CVertexBufferManager* buffers = CVertexBufferManager::GetInstance();
    if (!xy || count < 2 || !buffers)
        return;
    const u32 bytes = static_cast<u32>(count) * sizeof(SLineVertex);
    m_vertexBufferId = buffers->Create(bytes, kFVF);
    m_count = count;
    m_vertices.resize(static_cast<size_t>(count));
    // The layout's centre is the origin and y points up.
    for (i32 i = 0; i < count; ++i)
        m_vertices[size_t(i)] = {xy[2 * i] - 320.0f, 240.0f - xy[2 * i + 1], 0.0f, colour};
    buffers->Get(m_vertexBufferId)->Upload(m_vertices.data(), bytes);
}

void CLine2D::SetLine(f32 x1, f32 y1, f32 x2, f32 y2, u32 colour) {
    const f32 xy[4] = {x1, y1, x2, y2};
    SetPoints(xy, 2, colour);
}

void CLine2D::ApplyTransform() {
    IDirect3DDevice9* device = DXUTGetD3D9Device();
    if (!device)
        return;
    D3DXMATRIX scale, translation, world, projection;
    D3DXMatrixScaling(&scale, m_scale.x, m_scale.y, m_scale.z);
    // The y axis is flipped as in the vertices: position (10, 20) moves the strip by (9.5, -19.5),
    // half a pixel included.
    D3DXMatrixTranslation(&translation, m_position.x - 0.5f, 0.5f - m_position.y, m_position.z);
    D3DXMatrixMultiply(&world, &scale, &translation);
    device->SetTransform(D3DTS_WORLD, &world);
    // A fixed view, not the client size.
    D3DXMatrixOrthoLH(&projection, 640.5f, 480.5f, -1.0f, 1.0f);
    device->SetTransform(D3DTS_PROJECTION, &projection);
}

void CLine2D::Draw() {
    IDirect3DDevice9* device = DXUTGetD3D9Device();
    const CVertexBufferManager* buffers = CVertexBufferManager::GetInstance();
    if (!device || !buffers || m_count < 2)
        return;
    const boost::shared_ptr<CVertexBuffer>& buffer = buffers->Get(m_vertexBufferId);
    if (!buffer->GetBuffer())
        return;
    if (buffer->NeedsUpload() &&
        !buffer->Upload(m_vertices.data(), static_cast<u32>(m_vertices.size() * sizeof(SLineVertex))))
        return;
    ApplyTransform();
    // Every other state stays as the previous draw left it.
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    device->SetRenderState(D3DRS_LIGHTING, FALSE);
    device->SetRenderState(D3DRS_ZENABLE, TRUE);
    device->SetTexture(0, nullptr);
    device->SetFVF(kFVF);
    device->SetStreamSource(0, buffer->GetBuffer(), 0, sizeof(SLineVertex));
    // Neighbouring segments share a point, so 5 points make 4 segments; the check for two points
    // above keeps this from being 0.
    device->DrawPrimitive(D3DPT_LINESTRIP, 0, static_cast<UINT>(m_count - 1));
}

} // namespace OrvEngine
