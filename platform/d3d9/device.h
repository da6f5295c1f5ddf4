// The software device: a back buffer and depth buffer in memory, the sticky states of device_state.h,
// and draws forwarded to the rasteriser core. A frame's clears and draws are recorded and made when it
// is presented, only where it differs from the frame before (frame_record.h); anything that reads or
// changes what they use first makes those recorded so far. Split by aspect: device.cpp (creation,
// resources, frame), device_states.cpp (states, transforms, viewport, material, scissor), device_draw.cpp
// (bound objects, DrawPrimitive, recorded commands).
#pragma once

#include <vector>

#include "platform/d3d9/d3d9.h"
#include "platform/d3d9/device_state.h"
#include "platform/d3d9/frame_record.h"
#include "platform/d3d9/raster/rasterizer.h"
#include "platform/d3d9/raster/state.h"
#include "platform/d3d9/raster/target.h"

namespace d3d9 {

class Texture;
class VertexBuffer;

class Device final : public ComObject<IDirect3DDevice9> {
public:
    static constexpr UINT kDefaultWidth = 640;
    static constexpr UINT kDefaultHeight = 480;
    static constexpr UINT kMaxBackBufferSize = 8192;
    // A frame with more commands than this is drawn as it goes, so that one never presented stays small.
    static constexpr size_t kMaxRecorded = size_t(1) << 16;

    // Null on failure, with *result saying why. Zero sizes in params become 640 x 480 and are written back.
    static Device* Create(D3DPRESENT_PARAMETERS* params, HRESULT* result);

    HRESULT TestCooperativeLevel() override;
    HRESULT GetDeviceCaps(D3DCAPS9* caps) override;
    HRESULT Reset(D3DPRESENT_PARAMETERS* params) override;
    HRESULT Present(const RECT* source, const RECT* dest, HWND window, const void* dirtyRegion) override;
    HRESULT GetBackBuffer(UINT swapChain, UINT index, D3DBACKBUFFER_TYPE type,
                          IDirect3DSurface9** surface) override;
    HRESULT CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                          IDirect3DTexture9** texture, HANDLE* shared) override;
    HRESULT CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool,
                               IDirect3DVertexBuffer9** buffer, HANDLE* shared) override;
    HRESULT BeginScene() override;
    HRESULT EndScene() override;
    HRESULT Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float z,
                  DWORD stencil) override;

    HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) override;
    HRESULT GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix) override;
    HRESULT SetViewport(const D3DVIEWPORT9* viewport) override;
    HRESULT GetViewport(D3DVIEWPORT9* viewport) override;
    HRESULT SetMaterial(const D3DMATERIAL9* material) override;
    HRESULT GetMaterial(D3DMATERIAL9* material) override;
    HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) override;
    HRESULT GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) override;
    HRESULT SetTexture(DWORD stage, IDirect3DBaseTexture9* texture) override;
    HRESULT GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value) override;
    HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) override;
    HRESULT GetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD* value) override;
    HRESULT SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD value) override;
    HRESULT SetScissorRect(const RECT* rect) override;
    HRESULT GetScissorRect(RECT* rect) override;
    HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, UINT startVertex, UINT primitiveCount) override;
    HRESULT SetFVF(DWORD fvf) override;
    HRESULT GetFVF(DWORD* fvf) override;
    HRESULT SetStreamSource(UINT stream, IDirect3DVertexBuffer9* buffer, UINT offset, UINT stride) override;

    // The live back buffer (and depth buffer) as the core draws into it; whole-row clears may still be
    // owed to it.
    raster::Target BackBuffer();
    D3DFORMAT BackBufferFormat() const { return format_; }
    // For the back-buffer surface: the recorded commands made, every colour clear still owed written
    // out, and draws and colour clears made at once until the matching unlock, so that the locked pixels
    // are what the drawing left. A lock for writing leaves the next frame to be drawn whole.
    raster::Target LockBackBuffer(bool forWriting);
    void UnlockBackBuffer(bool forWriting);
    // Makes the commands recorded so far, leaving out what later ones of them cover (frame_cover.h); the
    // frame goes on.
    void DrawRecorded();
    // The parts of the back buffer drawn since the last call, as disjoint rectangles.
    std::vector<raster::Rect> TakeChanges();
    // Draws from now on into `pixels` (rows of the back buffer's width, packed), which receive the
    // picture so far; null goes back to the device's own memory, with the picture. A reset goes back
    // too. Lets a window's own pixels be the back buffer, so that a frame is not copied to be shown.
    void UseColourPlane(uint32_t* pixels);
    uint32_t* ColourPlane() { return external_ ? external_ : colour_.data(); }

private:
    Device() = default;
    ~Device() override;

    HRESULT ApplyPresentParameters(D3DPRESENT_PARAMETERS* params);
    void ReleaseBindings();
    void Record(RecordedCommand command);
    // A kept draw as the core takes it: its states (which point at its texture's view), the view, and
    // where its vertices on screen start in screen_. Stays where it was made while it is used.
    struct Prepared {
        raster::State state;
        raster::Texture view;
        size_t first = 0;
    };
    // Makes `into` for the draw, appending its vertices on screen to screen_.
    void Prepare(const RecordedCommand& command, Prepared& into);
    // Draws one command, only inside `limit` when there is one.
    void Draw(const RecordedCommand& command, const raster::Rect* limit);
    void Draw(const RecordedCommand& command, Prepared& prepared, const raster::Rect* limit);
    const raster::Rect& BoundsOf(RecordedCommand& command);
    raster::Footprint FootprintOf(RecordedCommand& command, const Prepared& prepared, float priorLo,
                                  float priorHi);
    void ReleaseTexture(RecordedCommand& command);
    void DropRecorded();
    // Draws the frame, where it differs from the one before when that can be told, and keeps it.
    void FinishFrame();
    raster::Rect Whole() const { return {0, 0, int(width_), int(height_)}; }

    DeviceState state_;
    Texture* texture_ = nullptr;
    VertexBuffer* stream_ = nullptr;
    UINT width_ = 0;
    UINT height_ = 0;
    D3DFORMAT format_ = D3DFMT_A8R8G8B8;
    bool hasDepth_ = false;
    bool inScene_ = false;
    std::vector<uint32_t> colour_;
    uint32_t* external_ = nullptr; // drawn into instead of colour_ when set
    std::vector<float> depth_;
    std::vector<float> depthMin_; // per row, bounds of the depth values
    std::vector<float> depthMax_;
    std::vector<raster::RowClear> owed_; // per row
    int locks_ = 0;
    int writeLocks_ = 0;
    std::vector<RecordedCommand> frame_; // this frame's commands, made up to drawn_
    size_t drawn_ = 0;
    std::vector<RecordedCommand> shown_; // the frame before
    bool trusted_ = false;               // the back buffer holds shown_'s picture
    bool writtenInFrame_ = false;        // pixels were written from outside while frame_ was made
    std::vector<raster::Rect> changes_;
    std::vector<Prepared> prepared_;           // for the run of commands being made
    std::vector<raster::ScreenVertex> screen_; // their vertices on screen
};

} // namespace d3d9
