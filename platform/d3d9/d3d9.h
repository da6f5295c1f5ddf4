// The Direct3D 9 subset the game draws with: a software device (640 x 480 A8R8G8B8 back buffer and a
// depth buffer), managed textures and vertex buffers, and the fixed-function states listed below.
// Names follow the original API; numeric values are this layer's own except the FVF bits.
#pragma once

#include <cstdint>

#include "platform/win32/types.h"
#include "platform/win32/unknown.h"

using D3DCOLOR = DWORD; // 0xAARRGGBB

// Each channel is masked to 8 bits, so a value above 255 wraps instead of spilling into its
// neighbour. For example (255, 16, 32, 48) gives 0xFF102030.
constexpr D3DCOLOR D3DCOLOR_ARGB(DWORD a, DWORD r, DWORD g, DWORD b) {
    return ((a & 0xFF) << 24) | ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
}

inline constexpr DWORD D3D_SDK_VERSION = 32;
inline constexpr UINT D3DADAPTER_DEFAULT = 0;
inline constexpr HRESULT D3D_OK = S_OK;

// Error codes.
inline constexpr HRESULT D3DERR_INVALIDCALL = HRESULT(0x8876086Cu);
// The top bit is set in these codes, which marks an HRESULT as a failure; D3D_OK equals S_OK.
inline constexpr HRESULT D3DERR_NOTAVAILABLE = HRESULT(0x8876086Au);
inline constexpr HRESULT D3DERR_OUTOFVIDEOMEMORY = HRESULT(0x8876017Cu);
// Direct3D 9 separates two stages of losing a device: while it is lost the program can only wait,
// and once it reports not reset, Reset may be called.
inline constexpr HRESULT D3DERR_DEVICELOST = HRESULT(0x88760868u);
inline constexpr HRESULT D3DERR_DEVICENOTRESET = HRESULT(0x88760869u);

// The fixed DWORD base gives these enums the width of the DWORD values they are passed and stored
// with. The two depth formats do not pass CheckDeviceFormat, which accepts the two colour formats
// alone.
enum D3DFORMAT : DWORD {
    D3DFMT_UNKNOWN = 0,
    D3DFMT_A8R8G8B8 = 21,
    D3DFMT_X8R8G8B8 = 22,
    D3DFMT_D24S8 = 75,
    D3DFMT_D16 = 80,
};

enum D3DDEVTYPE : DWORD {
    D3DDEVTYPE_HAL = 1,
    D3DDEVTYPE_REF = 2,
    D3DDEVTYPE_SW = 3,
};

enum D3DRESOURCETYPE : DWORD {
    D3DRTYPE_SURFACE = 1,
    D3DRTYPE_TEXTURE = 3,
    D3DRTYPE_VERTEXBUFFER = 6,
};

// Direct3D 9 programs release default-pool resources before a Reset, while managed ones survive
// it. This device's Reset keeps textures and vertex buffers.
enum D3DPOOL : DWORD {
    D3DPOOL_DEFAULT = 0,
    D3DPOOL_MANAGED = 1,
    D3DPOOL_SYSTEMMEM = 2,
};

// The usage values are separate bits and are combined with OR into one DWORD.
inline constexpr DWORD D3DUSAGE_RENDERTARGET = 0x1;
inline constexpr DWORD D3DUSAGE_DEPTHSTENCIL = 0x2;
inline constexpr DWORD D3DUSAGE_WRITEONLY = 0x8;
inline constexpr DWORD D3DUSAGE_DYNAMIC = 0x200;
inline constexpr DWORD D3DUSAGE_QUERY_POSTPIXELSHADER_BLENDING = 0x80000;

// Device creation flags (accepted, all equivalent here).
inline constexpr DWORD D3DCREATE_SOFTWARE_VERTEXPROCESSING = 0x20;
inline constexpr DWORD D3DCREATE_HARDWARE_VERTEXPROCESSING = 0x40;
inline constexpr DWORD D3DCREATE_MIXED_VERTEXPROCESSING = 0x80;

enum D3DMULTISAMPLE_TYPE : DWORD { D3DMULTISAMPLE_NONE = 0 };

enum D3DSWAPEFFECT : DWORD {
    D3DSWAPEFFECT_DISCARD = 1,
    D3DSWAPEFFECT_FLIP = 2,
    D3DSWAPEFFECT_COPY = 3,
};

inline constexpr UINT D3DPRESENT_INTERVAL_DEFAULT = 0x0;
inline constexpr UINT D3DPRESENT_INTERVAL_ONE = 0x1;
inline constexpr UINT D3DPRESENT_INTERVAL_IMMEDIATE = 0x80000000u;

enum D3DBACKBUFFER_TYPE : DWORD { D3DBACKBUFFER_TYPE_MONO = 0 };

// Flexible vertex format bits; the device draws XYZ | DIFFUSE (0x42) and XYZ | DIFFUSE | TEX1 (0x142).
inline constexpr DWORD D3DFVF_XYZ = 0x002;
// The bits also fix the vertex layout: three position floats take 12 bytes, the colour 4 and a u,
// v pair 8. So 0x42 means 16 bytes per vertex and 0x142 means 24.
inline constexpr DWORD D3DFVF_DIFFUSE = 0x040;
inline constexpr DWORD D3DFVF_TEX1 = 0x100;

// In a strip each further vertex adds one primitive: 4 vertices make 3 lines or 2 triangles.
enum D3DPRIMITIVETYPE : DWORD {
    D3DPT_LINESTRIP = 3,
    D3DPT_TRIANGLESTRIP = 5,
};

// Direct3D multiplies row vectors from the left, so a vertex goes through world, then view, then
// projection.
enum D3DTRANSFORMSTATETYPE : DWORD {
    D3DTS_VIEW = 2,
    D3DTS_PROJECTION = 3,
    D3DTS_TEXTURE0 = 16,
    D3DTS_WORLD = 256,
};

// The values travel as plain DWORDs whatever the state means: a switch, a number such as ALPHAREF,
// or a member of D3DCULL, D3DCMPFUNC or D3DBLEND.
enum D3DRENDERSTATETYPE : DWORD {
    D3DRS_ZENABLE = 7,
    D3DRS_ZWRITEENABLE = 14,
    D3DRS_ALPHATESTENABLE = 15,
    D3DRS_SRCBLEND = 19,
    D3DRS_DESTBLEND = 20,
    D3DRS_CULLMODE = 22,
    D3DRS_ZFUNC = 23,
    D3DRS_ALPHAREF = 24,
    D3DRS_ALPHAFUNC = 25,
    D3DRS_ALPHABLENDENABLE = 27,
    D3DRS_LIGHTING = 137,
    D3DRS_DIFFUSEMATERIALSOURCE = 145,
    D3DRS_SCISSORTESTENABLE = 174,
};

enum D3DZBUFFERTYPE : DWORD {
    D3DZB_FALSE = 0,
    D3DZB_TRUE = 1,
};

// Names the winding that is dropped, not the one that is kept.
enum D3DCULL : DWORD {
    D3DCULL_NONE = 1,
    D3DCULL_CW = 2,
    D3DCULL_CCW = 3,
};

// Shared by the depth test and the alpha test. The incoming value stands on the left, so LESSEQUAL
// passes a pixel whose depth is at most the stored one. Value minus 1 is a bit set of less (1),
// equal (2) and greater (4): LESSEQUAL is 4, and 4 - 1 = 1 + 2.
enum D3DCMPFUNC : DWORD {
    D3DCMP_NEVER = 1,
    D3DCMP_LESS = 2,
    D3DCMP_EQUAL = 3,
    D3DCMP_LESSEQUAL = 4,
    D3DCMP_GREATER = 5,
    D3DCMP_NOTEQUAL = 6,
    D3DCMP_GREATEREQUAL = 7,
    D3DCMP_ALWAYS = 8,
};

// These weight the new and the existing colour. With SRCALPHA and INVSRCALPHA, a source alpha of
// 0.25 gives a quarter of the new colour plus three quarters of the old.
enum D3DBLEND : DWORD {
    D3DBLEND_ZERO = 1,
    D3DBLEND_ONE = 2,
    D3DBLEND_SRCALPHA = 5,
    D3DBLEND_INVSRCALPHA = 6,
};

// Where lit vertices take their diffuse colour (alpha) from.
enum D3DMATERIALCOLORSOURCE : DWORD {
    D3DMCS_MATERIAL = 0,
    D3DMCS_COLOR1 = 1,
};

enum D3DSAMPLERSTATETYPE : DWORD {
    D3DSAMP_ADDRESSU = 1,
    D3DSAMP_ADDRESSV = 2,
    D3DSAMP_MAGFILTER = 5,
    D3DSAMP_MINFILTER = 6,
    D3DSAMP_MIPFILTER = 7,
};

// The same values serve the magnify, minify and mip filters. NONE as the mip filter turns
// mipmapping off, which suits textures with one level.
enum D3DTEXTUREFILTERTYPE : DWORD {
    D3DTEXF_NONE = 0,
    D3DTEXF_POINT = 1,
    D3DTEXF_LINEAR = 2,
};

// A coordinate of 1.25 reads at 0.25 with WRAP and at the edge texel with CLAMP.
enum D3DTEXTUREADDRESS : DWORD {
    D3DTADDRESS_WRAP = 1,
    D3DTADDRESS_CLAMP = 3,
};

// Colour and alpha have their own operation and arguments, so a stage can multiply the colour and
// pass the alpha through unchanged.
enum D3DTEXTURESTAGESTATETYPE : DWORD {
    D3DTSS_COLOROP = 1,
    D3DTSS_COLORARG1 = 2,
    D3DTSS_COLORARG2 = 3,
    D3DTSS_ALPHAOP = 4,
    D3DTSS_ALPHAARG1 = 5,
    D3DTSS_ALPHAARG2 = 6,
    D3DTSS_TEXTURETRANSFORMFLAGS = 24,
};

// On channels from 0 to 1, MODULATE turns 0.5 and 0.5 into 0.25, and MODULATE2X turns them into
// 0.5. A diffuse colour of one half therefore leaves the texture as it is under MODULATE2X, and
// brighter values lighten it.
enum D3DTEXTUREOP : DWORD {
    D3DTOP_DISABLE = 1,
    D3DTOP_SELECTARG1 = 2,
    D3DTOP_SELECTARG2 = 3,
    D3DTOP_MODULATE = 4,
    D3DTOP_MODULATE2X = 5, // doubled, saturating
};

// Texture-stage arguments; at stage 0 CURRENT is the diffuse colour.
inline constexpr DWORD D3DTA_DIFFUSE = 0x0;
inline constexpr DWORD D3DTA_CURRENT = 0x1;
inline constexpr DWORD D3DTA_TEXTURE = 0x2;

// COUNT2: 2-D texture coordinates (u, v) become (u, v, 1) x the texture matrix.
enum D3DTEXTURETRANSFORMFLAGS : DWORD {
    D3DTTFF_DISABLE = 0,
    // As the third component is 1, a texture offset belongs in _31 and _32 of the matrix, not in
    // the fourth row that moves positions.
    D3DTTFF_COUNT2 = 2,
};

// The flags choose which buffers a Clear call touches and are combined with OR; the colour, z and
// stencil arguments matter for the chosen ones.
inline constexpr DWORD D3DCLEAR_TARGET = 0x1;
inline constexpr DWORD D3DCLEAR_ZBUFFER = 0x2;
inline constexpr DWORD D3DCLEAR_STENCIL = 0x4;

inline constexpr DWORD D3DLOCK_READONLY = 0x10;

// Both views share the same 16 floats: m[row][column] counts from 0 and the names count from 1, so
// m[3][0] is _41. With row vectors the translation sits in _41, _42 and _43.
struct D3DMATRIX {
    union {
        struct {
            float _11, _12, _13, _14;
            float _21, _22, _23, _24;
            float _31, _32, _33, _34;
            float _41, _42, _43, _44;
        };
        float m[4][4];
    };
};

// Float channels with alpha last, unlike the packed D3DCOLOR, which has alpha in its top byte.
struct D3DCOLORVALUE {
    float r, g, b, a;
};

// Diffuse takes effect for lit vertices when D3DRS_DIFFUSEMATERIALSOURCE selects the material;
// with COLOR1 the vertex colour is used in its place.
struct D3DMATERIAL9 {
    D3DCOLORVALUE Diffuse;
    D3DCOLORVALUE Ambient;
    D3DCOLORVALUE Specular;
    D3DCOLORVALUE Emissive;
    float Power;
};

// Given as origin and size, so the right edge is X + Width, while RECT and D3DRECT hold edges.
// Depth from 0 to 1 is mapped into MinZ to MaxZ.
struct D3DVIEWPORT9 {
    DWORD X, Y, Width, Height;
    float MinZ, MaxZ;
};

// With exclusive ends the width is x2 - x1: {0, 0, 640, 480} covers a 640 x 480 buffer.
struct D3DRECT {
    LONG x1, y1, x2, y2; // x2, y2 exclusive
};

// Step from row to row by Pitch: in a fully locked A8R8G8B8 image, pixel (x, y) starts at pBits +
// y x Pitch + x x 4 in bytes. At a width of 640 the pitch is 2560.
struct D3DLOCKED_RECT {
    INT Pitch; // bytes per row: width x 4 for A8R8G8B8
    void* pBits;
};

struct D3DSURFACE_DESC {
    D3DFORMAT Format;
    D3DRESOURCETYPE Type;
    DWORD Usage;
    D3DPOOL Pool;
    D3DMULTISAMPLE_TYPE MultiSampleType;
    DWORD MultiSampleQuality;
    UINT Width;
    UINT Height;
};

// Passed to both CreateDevice and Reset, so a change of size or windowed mode goes through the
// same fields as the first setup.
struct D3DPRESENT_PARAMETERS {
    UINT BackBufferWidth;
    UINT BackBufferHeight;
    D3DFORMAT BackBufferFormat;
    UINT BackBufferCount;
    D3DMULTISAMPLE_TYPE MultiSampleType;
    DWORD MultiSampleQuality;
    D3DSWAPEFFECT SwapEffect;
    HWND hDeviceWindow;
    BOOL Windowed;
    BOOL EnableAutoDepthStencil;
    D3DFORMAT AutoDepthStencilFormat;
    DWORD Flags;
    UINT FullScreen_RefreshRateInHz;
    UINT PresentationInterval;
};

struct D3DDISPLAYMODE {
    UINT Width;
    UINT Height;
    UINT RefreshRate;
    D3DFORMAT Format;
};

// Holds just four of the capability fields of Direct3D 9, so its layout is not interchangeable
// with the SDK structure.
struct D3DCAPS9 {
    D3DDEVTYPE DeviceType;
    UINT AdapterOrdinal;
    DWORD MaxTextureWidth;
    DWORD MaxTextureHeight;
};

class IDirect3DDevice9;

// The lifetime follows the IUnknown reference count. A LockRect that succeeds has to be paired
// with UnlockRect, and pBits must not be used after that.
class IDirect3DSurface9 : public IUnknown {
public:
    virtual HRESULT GetDesc(D3DSURFACE_DESC* desc) = 0;
    virtual HRESULT LockRect(D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) = 0;
    virtual HRESULT UnlockRect() = 0;
};

// The common base lets the device's SetTexture take a texture without knowing its concrete type.
class IDirect3DBaseTexture9 : public IUnknown {
public:
    virtual DWORD GetLevelCount() = 0;
};

// Managed A8R8G8B8 texture of exact size (not rounded to powers of two), one level.
class IDirect3DTexture9 : public IDirect3DBaseTexture9 {
public:
    virtual HRESULT GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) = 0;
    virtual HRESULT LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags) = 0;
    virtual HRESULT UnlockRect(UINT level) = 0;
};

class IDirect3DVertexBuffer9 : public IUnknown {
public:
    // Offset and size are in bytes, not vertices: the third vertex of a 24-byte format starts at
    // 48.
    virtual HRESULT Lock(UINT offset, UINT size, void** data, DWORD flags) = 0;
    virtual HRESULT Unlock() = 0;
};

// Works as a state machine: a draw call uses the transforms, render states, textures, vertex
// format and stream that were set last. These must be in place before DrawPrimitive, and they stay
// in force for later draws until changed or reset.
class IDirect3DDevice9 : public IUnknown {
public:
    virtual HRESULT TestCooperativeLevel() = 0;
    virtual HRESULT GetDeviceCaps(D3DCAPS9* caps) = 0;
    // Resizes the back and depth buffers and resets every state; textures and vertex buffers stay.
    virtual HRESULT Reset(D3DPRESENT_PARAMETERS* params) = 0;
    // Nothing to do: the framework shows the back buffer.
    virtual HRESULT Present(const RECT* source, const RECT* dest, HWND window, const void* dirtyRegion) = 0;
    // The caller releases the surface; it reads and writes the live back buffer.
    virtual HRESULT GetBackBuffer(UINT swapChain, UINT index, D3DBACKBUFFER_TYPE type,
                                  IDirect3DSurface9** surface) = 0;
    // The new object comes back through the texture pointer with a reference that belongs to the
    // caller, who has to release it.
    virtual HRESULT CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format,
                                  D3DPOOL pool, IDirect3DTexture9** texture, HANDLE* shared) = 0;
    virtual HRESULT CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool,
                                       IDirect3DVertexBuffer9** buffer, HANDLE* shared) = 0;
    // Direct3D 9 expects draw calls between BeginScene and EndScene, and the pair must not be
    // nested.
    virtual HRESULT BeginScene() = 0;
    virtual HRESULT EndScene() = 0;
    // Rects are clipped to the viewport; the scissor does not apply.
    virtual HRESULT Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float z,
                          DWORD stencil) = 0;
    virtual HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) = 0;
    // The getters allow a caller to save a state, change it for its own drawing and put it back
    // afterwards.
    virtual HRESULT GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix) = 0;
    virtual HRESULT SetViewport(const D3DVIEWPORT9* viewport) = 0;
    virtual HRESULT GetViewport(D3DVIEWPORT9* viewport) = 0;
    virtual HRESULT SetMaterial(const D3DMATERIAL9* material) = 0;
    virtual HRESULT GetMaterial(D3DMATERIAL9* material) = 0;
    virtual HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) = 0;
    virtual HRESULT GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) = 0;
    // Null unbinds: the stage then reads a white opaque texel.
    virtual HRESULT SetTexture(DWORD stage, IDirect3DBaseTexture9* texture) = 0;
    virtual HRESULT GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value) = 0;
    virtual HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) = 0;
    virtual HRESULT GetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD* value) = 0;
    virtual HRESULT SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD value) = 0;
    // Right and bottom are exclusive.
    virtual HRESULT SetScissorRect(const RECT* rect) = 0;
    virtual HRESULT GetScissorRect(RECT* rect) = 0;
    // Counts primitives, not vertices: a quad drawn as a triangle strip passes 2 and reads 4
    // vertices from startVertex on.
    virtual HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, UINT startVertex, UINT primitiveCount) = 0;
    virtual HRESULT SetFVF(DWORD fvf) = 0;
    virtual HRESULT GetFVF(DWORD* fvf) = 0;
    // The stride must agree with the format given to SetFVF, 16 bytes for 0x42 and 24 for 0x142,
    // or later vertices are read from the wrong place.
    virtual HRESULT SetStreamSource(UINT stream, IDirect3DVertexBuffer9* buffer, UINT offset,
                                    UINT stride) = 0;
};

// The entry object: it answers questions about the adapter and creates the device, so it comes
// before any drawing interface.
class IDirect3D9 : public IUnknown {
public:
    virtual HRESULT GetAdapterDisplayMode(UINT adapter, D3DDISPLAYMODE* mode) = 0;
    // Only A8R8G8B8 and X8R8G8B8 pass, with any usage.
    virtual HRESULT CheckDeviceFormat(UINT adapter, D3DDEVTYPE deviceType, D3DFORMAT adapterFormat,
                                      DWORD usage, D3DRESOURCETYPE resourceType, D3DFORMAT checkFormat) = 0;
    virtual HRESULT GetDeviceCaps(UINT adapter, D3DDEVTYPE deviceType, D3DCAPS9* caps) = 0;
    virtual HRESULT CreateDevice(UINT adapter, D3DDEVTYPE deviceType, HWND focusWindow, DWORD behaviorFlags,
                                 D3DPRESENT_PARAMETERS* params, IDirect3DDevice9** device) = 0;
};

// The returned object carries a reference for the caller to release. Direct3D 9 reports failure
// here with null instead of an HRESULT.
IDirect3D9* Direct3DCreate9(UINT sdkVersion);
