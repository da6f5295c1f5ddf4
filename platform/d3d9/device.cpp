/*
 * Creates and resets the software device, hands out its resources and controls access to the back
 * buffer. ApplyPresentParameters sets up the memory for both Create and Reset; the colour plane is
 * either the device's own or one lent through UseColourPlane. Clear only records commands, which
 * are made by DrawRecorded when the back buffer is locked, or dealt with by FinishFrame at
 * Present. BeginScene and EndScene must alternate, and Present and Reset are refused between them.
 */
#include "platform/d3d9/device.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/d3d9/raster/clear.h"
#include "platform/d3d9/surface.h"
#include "platform/d3d9/texture.h"
#include "platform/d3d9/vertex_buffer.h"

namespace d3d9 {

namespace {

bool IsBackBufferFormat(D3DFORMAT format) {
    return format == D3DFMT_A8R8G8B8 || format == D3DFMT_X8R8G8B8 || format == D3DFMT_UNKNOWN;
}

} // namespace

// Construction cannot report an error, so the buffers are set up in a second step. If that fails,
// the half-made device is given up through Release, its destructor being private.
Device* Device::Create(D3DPRESENT_PARAMETERS* params, HRESULT* result) {
    Device* device = new (std::nothrow) Device();
    if (!device) {
        *result = D3DERR_OUTOFVIDEOMEMORY;
        return nullptr;
    }
    *result = device->ApplyPresentParameters(params);
    if (FAILED(*result)) {
        device->Release();
        return nullptr;
    }
    return device;
}

Device::~Device() {
    DropRecorded();
    ReleaseBindings();
}

// Checks, then allocates, then commits: from DropRecorded on, no buffer is allocated here. The
// sizes and format actually used are written back to params.
HRESULT Device::ApplyPresentParameters(D3DPRESENT_PARAMETERS* params) {
    if (!params || !IsBackBufferFormat(params->BackBufferFormat))
        return D3DERR_INVALIDCALL;
    const UINT width = params->BackBufferWidth ? params->BackBufferWidth : kDefaultWidth;
    const UINT height = params->BackBufferHeight ? params->BackBufferHeight : kDefaultHeight;
    // Tested before the allocations: the largest accepted size, 8192 x 8192, is already 256 MB of
    // colour alone.
    if (width > kMaxBackBufferSize || height > kMaxBackBufferSize)
        return D3DERR_INVALIDCALL;
    const bool depth = params->EnableAutoDepthStencil != FALSE;
    // Built aside, so that a failure leaves the device as it was.
    std::vector<uint32_t> colour;
    std::vector<float> depthPlane, depthMin, depthMax;
    std::vector<raster::RowClear> owed;
    try {
        // At 640 x 480 the colour and depth planes take 307200 entries each, while the depth
        // bounds and owed clears take 480, one per row. Without depth, its three vectors stay
        // empty.
        colour.assign(size_t(width) * height, 0);
        depthPlane.assign(depth ? size_t(width) * height : 0, 1.0f);
        depthMin.assign(depth ? height : 0, 1.0f);
        depthMax.assign(depth ? height : 0, 1.0f);
        owed.assign(height, raster::RowClear{});
    } catch (const std::bad_alloc&) {
        return D3DERR_OUTOFVIDEOMEMORY;
    }
    DropRecorded();
    changes_.clear();
    colour_.swap(colour);
    // A lent plane was sized for the old back buffer, so drawing returns to the device's own
    // memory; the caller must lend one again after a reset.
    external_ = nullptr;
    depth_.swap(depthPlane);
    depthMin_.swap(depthMin);
    depthMax_.swap(depthMax);
    owed_.swap(owed);
    params->BackBufferWidth = width;
    params->BackBufferHeight = height;
    if (params->BackBufferFormat == D3DFMT_UNKNOWN)
        params->BackBufferFormat = D3DFMT_A8R8G8B8;
    width_ = width;
    height_ = height;
    format_ = params->BackBufferFormat;
    hasDepth_ = depth;
    ReleaseBindings();
    state_ = DefaultState(width, height, depth);
    inScene_ = false;
    return D3D_OK;
}

// The pointers are cleared after releasing, so a second call, as from the destructor after a
// reset, releases nothing twice.
void Device::ReleaseBindings() {
    if (texture_)
        texture_->Release();
    if (stream_)
        stream_->Release();
    texture_ = nullptr;
    stream_ = nullptr;
}

// The target points straight into the device's vectors, so it must not be kept across a reset,
// which swaps them, or a change of colour plane. Without a depth buffer the three depth pointers
// are null.
raster::Target Device::BackBuffer() {
    if (!hasDepth_)
        return {ColourPlane(), nullptr, int(width_), int(height_),
                int(width_),   nullptr, nullptr,     owed_.data()};
    return {ColourPlane(), depth_.data(),    int(width_),      int(height_),
            int(width_),   depthMin_.data(), depthMax_.data(), owed_.data()};
}

// The lent memory must hold width x height words, as the whole picture is copied into it. Passing
// the current plane again changes nothing.
void Device::UseColourPlane(uint32_t* pixels) {
    uint32_t* from = ColourPlane();
    uint32_t* to = pixels ? pixels : colour_.data();
    if (to == from)
        return;
    // Clears still owed stay owed: they are kept beside the plane, not in it.
    std::memcpy(to, from, colour_.size() * sizeof(uint32_t));
    external_ = pixels;
}

raster::Target Device::LockBackBuffer(bool forWriting) {
    // Recorded commands are made first, so that the caller sees them and a later write lands on
    // top of them.
    DrawRecorded();
    ++locks_;
    if (forWriting) {
        ++writeLocks_;
        trusted_ = false;
        // Set only when this frame already has commands; a write before the first one is covered
        // by clearing trusted_.
        writtenInFrame_ = writtenInFrame_ || !frame_.empty();
    }
    const raster::Target target = BackBuffer();
    // A clear still owed exists only beside the plane, so its rows would show old pixels to the
    // caller unless written out now.
    raster::SettleColour(target); // depth is never read from outside
    return target;
}

// Must be called with the same forWriting as the lock, or writeLocks_ goes out of step. The zero
// tests keep surplus calls from making the counts negative.
void Device::UnlockBackBuffer(bool forWriting) {
    if (locks_ > 0)
        --locks_;
    if (forWriting && writeLocks_ > 0) {
        --writeLocks_;
        // Whatever was written is the picture now.
        AddPart(changes_, Whole());
    }
}

HRESULT Device::TestCooperativeLevel() {
    return D3D_OK;
}

// The texture limit reported here is the one D3DXCreateTextureFromFileInMemoryEx tests images
// against.
HRESULT Device::GetDeviceCaps(D3DCAPS9* caps) {
    if (!caps)
        return D3DERR_INVALIDCALL;
    *caps = {D3DDEVTYPE_HAL, D3DADAPTER_DEFAULT, Texture::kMaxSize, Texture::kMaxSize};
    return D3D_OK;
}

HRESULT Device::Reset(D3DPRESENT_PARAMETERS* params) {
    if (inScene_)
        return D3DERR_INVALIDCALL;
    return ApplyPresentParameters(params);
}

// The rectangles, window and dirty region are ignored: the whole frame is finished here.
HRESULT Device::Present(const RECT*, const RECT*, HWND, const void*) {
    if (inScene_)
        return D3DERR_INVALIDCALL;
    FinishFrame();
    return D3D_OK;
}

// Each successful call makes a new surface object, which the caller must release.
HRESULT Device::GetBackBuffer(UINT swapChain, UINT index, D3DBACKBUFFER_TYPE type,
                              IDirect3DSurface9** surface) {
    if (!surface)
        return D3DERR_INVALIDCALL;
    *surface = nullptr;
    if (swapChain != 0 || index != 0 || type != D3DBACKBUFFER_TYPE_MONO)
        return D3DERR_INVALIDCALL;
    *surface = new (std::nothrow) BackBufferSurface(this);
    return *surface ? D3D_OK : D3DERR_OUTOFVIDEOMEMORY;
}

HRESULT Device::CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format,
                              D3DPOOL pool, IDirect3DTexture9** texture, HANDLE* shared) {
    if (!texture)
        return D3DERR_INVALIDCALL;
    *texture = nullptr;
    // Levels 0 and 1 both pass and give a single level.
    if (levels > 1 || format != D3DFMT_A8R8G8B8 || shared)
        return D3DERR_INVALIDCALL;
    HRESULT result = D3D_OK;
    *texture = Texture::Create(width, height, usage, pool, &result);
    return result;
}

HRESULT Device::CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool,
                                   IDirect3DVertexBuffer9** buffer, HANDLE* shared) {
    if (!buffer)
        return D3DERR_INVALIDCALL;
    *buffer = nullptr;
    if (shared)
        return D3DERR_INVALIDCALL;
    // Usage, FVF and pool are not passed on; only the length shapes the buffer.
    HRESULT result = D3D_OK;
    *buffer = VertexBuffer::Create(length, &result);
    return result;
}

HRESULT Device::BeginScene() {
    if (inScene_)
        return D3DERR_INVALIDCALL;
    inScene_ = true;
    return D3D_OK;
}

HRESULT Device::EndScene() {
    if (!inScene_)
        return D3DERR_INVALIDCALL;
    inScene_ = false;
    return D3D_OK;
}

HRESULT Device::Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float z, DWORD) {
    // The depth test is written as a negated range so that a NaN is refused too. z is checked only
    // when the depth buffer is to be cleared.
    if ((count > 0 && !rects) || (flags & D3DCLEAR_STENCIL) ||
        ((flags & D3DCLEAR_ZBUFFER) && (!hasDepth_ || !(z >= 0.0f && z <= 1.0f))))
        return D3DERR_INVALIDCALL;
    const D3DVIEWPORT9& vp = state_.viewport;
    const raster::Rect viewport{LONG(vp.X), LONG(vp.Y), LONG(vp.X + vp.Width), LONG(vp.Y + vp.Height)};
    RecordedCommand clear;
    clear.colour = flags & D3DCLEAR_TARGET;
    clear.depth = flags & D3DCLEAR_ZBUFFER;
    clear.argb = color;
    clear.z = z;
    // Runs once for a count of 0, which stands for the whole viewport. Otherwise each rectangle is
    // cut to the viewport: with one of 640 x 480 at the origin, (600, 400, 700, 500) becomes (600,
    // 400, 640, 480).
    for (DWORD i = 0; i < std::max<DWORD>(count, 1); ++i) {
        const raster::Rect area =
            count == 0 ? viewport
                       : raster::Intersect({rects[i].x1, rects[i].y1, rects[i].x2, rects[i].y2}, viewport);
        clear.bounds = raster::Intersect(area, Whole());
        clear.bounded = true;
        // An area that ends up empty, or flags naming neither buffer, record nothing, and the call
        // still succeeds.
        if (!clear.bounds.Empty() && (clear.colour || clear.depth))
            Record(clear);
    }
    return D3D_OK;
}

} // namespace d3d9
