// The engine's call sequences for a sprite quad and a line strip (states, matrices, buffers), so that
// the device is tested with exactly what the game passes.
#pragma once

#include <vector>

#include "platform/d3d9/d3d9.h"

namespace d3d9test {

struct Sprite {
    float x = 0, y = 0, width = 0, height = 0; // layout pixels from the top left
    float texLeft = 0, texTop = 0, texRight = 1, texBottom = 1;
    float scaleX = 1, scaleY = 1, rotationZ = 0;
    float z = 0;
    D3DCOLOR colour = 0xFFFFFFFF; // its alpha byte plays no part
    BYTE alpha = 255;             // the object alpha
    bool bright = false;          // MODULATE2X
    bool noCull = false;
    D3DTEXTUREFILTERTYPE filter = D3DTEXF_LINEAR; // the engine's; point for comparisons with point samplers
    IDirect3DTexture9* texture = nullptr;
    RECT clip{0, 0, 0, 0}; // relative to the sprite; all zero: its own size
};

// The sprite's quad in a new vertex buffer (FVF 0x142), as the sprite uploads it.
IDirect3DVertexBuffer9* MakeSpriteQuad(IDirect3DDevice9* device, const Sprite& sprite);

// Draws from `quad` (made by MakeSpriteQuad), or from a quad made for this call when null.
// Returns DrawPrimitive's result.
HRESULT DrawSprite(IDirect3DDevice9* device, const Sprite& sprite, IDirect3DVertexBuffer9* quad = nullptr);

// Points in layout pixels, drawn through the fixed 640.5 x 480.5 view at base position (x, y, z).
HRESULT DrawLine(IDirect3DDevice9* device, const std::vector<float>& xy, D3DCOLOR colour, float x = 0,
                 float y = 0, float z = 0);

} // namespace d3d9test
