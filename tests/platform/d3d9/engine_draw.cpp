#include "tests/platform/d3d9/engine_draw.h"

#include <algorithm>
#include <cstring>

#include "platform/d3d9/d3dx9.h"

namespace d3d9test {

namespace {

constexpr float kClientWidth = 640, kClientHeight = 480;

struct QuadVertex {
    float x, y, z;
    DWORD colour;
    float u, v;
};

struct LineVertex {
    float x, y, z;
    DWORD colour;
};

template <typename V>
IDirect3DVertexBuffer9* Upload(IDirect3DDevice9* device, const std::vector<V>& vertices, DWORD fvf) {
    const UINT bytes = UINT(vertices.size() * sizeof(V));
    IDirect3DVertexBuffer9* buffer = nullptr;
    if (FAILED(device->CreateVertexBuffer(bytes, 0, fvf, D3DPOOL_MANAGED, &buffer, nullptr)))
        return nullptr;
    void* data = nullptr;
    if (SUCCEEDED(buffer->Lock(0, bytes, &data, 0))) {
        std::memcpy(data, vertices.data(), bytes);
        buffer->Unlock();
    }
    return buffer;
}

} // namespace

IDirect3DVertexBuffer9* MakeSpriteQuad(IDirect3DDevice9* device, const Sprite& s) {
    const float w = s.width, h = s.height;
    const float du = s.texRight - s.texLeft, dv = s.texBottom - s.texTop;
    const std::vector<QuadVertex> quad = {{-w / 2, h / 2, 0, s.colour, 0, 0},
                                          {-w / 2, -h / 2, 0, s.colour, 0, dv},
                                          {w / 2, h / 2, 0, s.colour, du, 0},
                                          {w / 2, -h / 2, 0, s.colour, du, dv}};
    return Upload(device, quad, D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1);
}

HRESULT DrawSprite(IDirect3DDevice9* device, const Sprite& s, IDirect3DVertexBuffer9* quad) {
    const float w = s.width, h = s.height;
    IDirect3DVertexBuffer9* buffer = quad ? quad : MakeSpriteQuad(device, s);

    D3DXMATRIX scale, rotation, translation, world, projection, texture;
    D3DXMatrixScaling(&scale, s.scaleX, s.scaleY, 1);
    D3DXMatrixRotationZ(&rotation, s.rotationZ);
    D3DXMatrixTranslation(&translation, s.x + w / 2 - kClientWidth / 2 - 0.5f,
                          -(s.y + h / 2 - kClientHeight / 2 - 0.5f), s.z);
    world = scale * rotation * translation;
    D3DXMatrixOrthoLH(&projection, kClientWidth, kClientHeight, -1.0f, 1.0f);
    D3DXMatrixIdentity(&texture);
    texture._31 = s.texLeft;
    texture._32 = s.texTop;
    texture._33 = 0;
    device->SetTransform(D3DTS_WORLD, &world);
    device->SetTransform(D3DTS_PROJECTION, &projection);
    device->SetTransform(D3DTS_TEXTURE0, &texture);
    device->SetTextureStageState(0, D3DTSS_TEXTURETRANSFORMFLAGS, D3DTTFF_COUNT2);

    device->SetTexture(0, s.texture);
    device->SetRenderState(D3DRS_CULLMODE, s.noCull ? D3DCULL_NONE : D3DCULL_CW);
    device->SetRenderState(D3DRS_LIGHTING, TRUE);
    device->SetRenderState(D3DRS_ZENABLE, TRUE);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    device->SetRenderState(D3DRS_SCISSORTESTENABLE, TRUE);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    device->SetRenderState(D3DRS_DIFFUSEMATERIALSOURCE, D3DMCS_MATERIAL);
    device->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
    device->SetSamplerState(0, D3DSAMP_MIPFILTER, D3DTEXF_NONE);
    device->SetSamplerState(0, D3DSAMP_MAGFILTER, s.filter);
    device->SetSamplerState(0, D3DSAMP_MINFILTER, s.filter);
    device->SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    device->SetSamplerState(0, D3DSAMP_ADDRESSV, D3DTADDRESS_CLAMP);
    const DWORD op = s.bright ? D3DTOP_MODULATE2X : D3DTOP_MODULATE;
    device->SetTextureStageState(0, D3DTSS_COLOROP, op);
    device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    device->SetTextureStageState(0, D3DTSS_ALPHAOP, op);
    device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    device->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);

    const D3DCOLORVALUE c = {((s.colour >> 16) & 0xFF) / 255.0f, ((s.colour >> 8) & 0xFF) / 255.0f,
                             (s.colour & 0xFF) / 255.0f, s.alpha / 255.0f};
    const D3DMATERIAL9 material = {c, c, c, c, 0};
    device->SetMaterial(&material);

    const bool rotated = s.rotationZ != 0;
    if (!rotated) {
        const RECT clip = s.clip.right || s.clip.bottom ? s.clip : RECT{0, 0, LONG(w), LONG(h)};
        const RECT scissor = {std::max<LONG>(0, clip.left + LONG(s.x)),
                              std::max<LONG>(0, clip.top + LONG(s.y)),
                              std::min<LONG>(LONG(kClientWidth), clip.right + LONG(s.x)),
                              std::min<LONG>(LONG(kClientHeight), clip.bottom + LONG(s.y))};
        device->SetScissorRect(&scissor);
    }
    device->SetFVF(D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1);
    device->SetStreamSource(0, buffer, 0, sizeof(QuadVertex));
    const HRESULT result = device->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2);
    if (!rotated) {
        const RECT full = {0, 0, LONG(kClientWidth), LONG(kClientHeight)};
        device->SetScissorRect(&full);
    }
    if (buffer && !quad)
        buffer->Release(); // the device keeps its own reference while the buffer is bound
    return result;
}

HRESULT DrawLine(IDirect3DDevice9* device, const std::vector<float>& xy, D3DCOLOR colour, float x, float y,
                 float z) {
    std::vector<LineVertex> vertices;
    for (size_t i = 0; i + 1 < xy.size(); i += 2)
        vertices.push_back({xy[i] - 320, 240 - xy[i + 1], 0, colour});
    IDirect3DVertexBuffer9* buffer = Upload(device, vertices, D3DFVF_XYZ | D3DFVF_DIFFUSE);
    D3DXMATRIX scale, translation, world, projection;
    D3DXMatrixScaling(&scale, 1, 1, 1);
    D3DXMatrixTranslation(&translation, x - 0.5f, 0.5f - y, z);
    world = scale * translation;
    D3DXMatrixOrthoLH(&projection, 640.5f, 480.5f, -1.0f, 1.0f);
    device->SetTransform(D3DTS_WORLD, &world);
    device->SetTransform(D3DTS_PROJECTION, &projection);
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    device->SetRenderState(D3DRS_LIGHTING, FALSE);
    device->SetRenderState(D3DRS_ZENABLE, TRUE);
    device->SetTexture(0, nullptr);
    device->SetFVF(D3DFVF_XYZ | D3DFVF_DIFFUSE);
    device->SetStreamSource(0, buffer, 0, sizeof(LineVertex));
    const HRESULT result = device->DrawPrimitive(D3DPT_LINESTRIP, 0, UINT(vertices.size() - 1));
    if (buffer)
        buffer->Release();
    return result;
}

} // namespace d3d9test
