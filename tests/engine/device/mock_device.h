// A GoogleMock IDirect3DDevice9 whose resources are simple in-memory fakes, for checking what the
// engine asks of the device and how it copes when the device refuses.
#pragma once

#include <cstring>
#include <vector>

#include <gmock/gmock.h>

#include "platform/d3d9/d3d9.h"

namespace enginetest {

// Bytes in memory; Lock can be made to fail.
class FakeVertexBuffer final : public ComObject<IDirect3DVertexBuffer9> {
public:
    // The bytes start as zero, and their number is the length asked of the device.
    explicit FakeVertexBuffer(UINT length) : bytes(length) {}
    // Hands out a pointer straight into bytes, so what the engine writes can be read there without
    // waiting for Unlock. The size and flags are ignored and the offset is not checked against the
    // length.
    HRESULT Lock(UINT offset, UINT, void** data, DWORD) override {
        if (lockFails)
            return D3DERR_INVALIDCALL;
        *data = bytes.data() + offset;
        ++locks;
        return D3D_OK;
    }
    HRESULT Unlock() override { return D3D_OK; }

    std::vector<unsigned char> bytes;
    bool lockFails = false;
    // Counts successful locks; a refused Lock returns before the increment.
    int locks = 0;
};

// Texels in memory with a chosen pitch; LockRect can be made to fail.
class FakeTexture final : public ComObject<IDirect3DTexture9> {
public:
    // The buffer holds h full rows of pitchBytes, padding included: 256 x 64 with a pitch of 1036
    // takes 66304 bytes. The pitch must be at least 4 x w, because Texel reads four bytes for each
    // column.
    FakeTexture(UINT w, UINT h, UINT pitchBytes)
        : width(w), height(h), pitch(pitchBytes), bytes(size_t(h) * pitchBytes) {}
    DWORD GetLevelCount() override { return 1; }
    // Clears the whole description first, so fields not set below read as zero. The level is
    // ignored, in line with the single level reported above.
    HRESULT GetLevelDesc(UINT, D3DSURFACE_DESC* desc) override {
        *desc = D3DSURFACE_DESC{};
        desc->Format = D3DFMT_A8R8G8B8;
        desc->Width = width;
        desc->Height = height;
        return D3D_OK;
    }
    // Locks the whole texture whatever level, rectangle or flags are passed. A refused lock leaves
    // both the output and the lock state as they were.
    HRESULT LockRect(UINT, D3DLOCKED_RECT* locked, const RECT*, DWORD) override {
        if (lockFails)
            return D3DERR_INVALIDCALL;
        // The caller has to step by this pitch and not by 4 x width; with padding the two differ.
        locked->Pitch = INT(pitch);
        locked->pBits = bytes.data();
        locked_ = true;
        return D3D_OK;
    }
    // Succeeds even when nothing is locked, so a test that cares about pairing checks IsLocked.
    HRESULT UnlockRect(UINT) override {
        locked_ = false;
        return D3D_OK;
    }
    // Reads one texel as a 0xAARRGGBB word, whether or not the texture is locked. With a pitch of
    // 1036, texel (2, 1) starts at byte 1036 + 8 = 1044.
    uint32_t Texel(UINT x, UINT y) const {
        uint32_t v;
        // Copying avoids reading a word through a byte pointer, which would break the aliasing
        // rules.
        std::memcpy(&v, bytes.data() + size_t(y) * pitch + 4 * size_t(x), 4);
        return v;
    }
    // This is a flag and not a counter: after two locks, one unlock already makes it false.
    bool IsLocked() const { return locked_; }

    UINT width, height, pitch;
    std::vector<unsigned char> bytes;
    // Can be switched in the middle of a test, since LockRect reads it on each call.
    bool lockFails = false;

private:
    bool locked_ = false;
};

// The device itself is not counted: AddRef and Release are mocked too and delete nothing, so the
// test owns the object, usually on the stack. It has to be declared before the fixture, so that
// the engine goes first and can still call it while shutting down.
class MockDevice : public IDirect3DDevice9 {
public:
    // Every call succeeds by default (HRESULT 0); resources come back as fakes
    // (textures with pitch = width x 4 + texturePitchPadding).
    MockDevice();
    // Drops the mock's own reference to each fake. A fake goes here if the engine has already
    // given up its reference.
    ~MockDevice() override;

    // The methods without a default of their own return 0 and leave their output pointers
    // unwritten. A test whose code reads such an output has to set an action.
    MOCK_METHOD(HRESULT, QueryInterface, (REFIID, void**), (override));
    MOCK_METHOD(ULONG, AddRef, (), (override));
    MOCK_METHOD(ULONG, Release, (), (override));
    MOCK_METHOD(HRESULT, TestCooperativeLevel, (), (override));
    MOCK_METHOD(HRESULT, GetDeviceCaps, (D3DCAPS9*), (override));
    MOCK_METHOD(HRESULT, Reset, (D3DPRESENT_PARAMETERS*), (override));
    MOCK_METHOD(HRESULT, Present, (const RECT*, const RECT*, HWND, const void*), (override));
    MOCK_METHOD(HRESULT, GetBackBuffer, (UINT, UINT, D3DBACKBUFFER_TYPE, IDirect3DSurface9**), (override));
    MOCK_METHOD(HRESULT, CreateTexture,
                (UINT, UINT, UINT, DWORD, D3DFORMAT, D3DPOOL, IDirect3DTexture9**, HANDLE*), (override));
    MOCK_METHOD(HRESULT, CreateVertexBuffer, (UINT, DWORD, DWORD, D3DPOOL, IDirect3DVertexBuffer9**, HANDLE*),
                (override));
    MOCK_METHOD(HRESULT, BeginScene, (), (override));
    MOCK_METHOD(HRESULT, EndScene, (), (override));
    MOCK_METHOD(HRESULT, Clear, (DWORD, const D3DRECT*, DWORD, D3DCOLOR, float, DWORD), (override));
    MOCK_METHOD(HRESULT, SetTransform, (D3DTRANSFORMSTATETYPE, const D3DMATRIX*), (override));
    MOCK_METHOD(HRESULT, GetTransform, (D3DTRANSFORMSTATETYPE, D3DMATRIX*), (override));
    MOCK_METHOD(HRESULT, SetViewport, (const D3DVIEWPORT9*), (override));
    MOCK_METHOD(HRESULT, GetViewport, (D3DVIEWPORT9*), (override));
    MOCK_METHOD(HRESULT, SetMaterial, (const D3DMATERIAL9*), (override));
    MOCK_METHOD(HRESULT, GetMaterial, (D3DMATERIAL9*), (override));
    MOCK_METHOD(HRESULT, SetRenderState, (D3DRENDERSTATETYPE, DWORD), (override));
    MOCK_METHOD(HRESULT, GetRenderState, (D3DRENDERSTATETYPE, DWORD*), (override));
    MOCK_METHOD(HRESULT, SetTexture, (DWORD, IDirect3DBaseTexture9*), (override));
    MOCK_METHOD(HRESULT, GetTextureStageState, (DWORD, D3DTEXTURESTAGESTATETYPE, DWORD*), (override));
    MOCK_METHOD(HRESULT, SetTextureStageState, (DWORD, D3DTEXTURESTAGESTATETYPE, DWORD), (override));
    MOCK_METHOD(HRESULT, GetSamplerState, (DWORD, D3DSAMPLERSTATETYPE, DWORD*), (override));
    MOCK_METHOD(HRESULT, SetSamplerState, (DWORD, D3DSAMPLERSTATETYPE, DWORD), (override));
    MOCK_METHOD(HRESULT, SetScissorRect, (const RECT*), (override));
    MOCK_METHOD(HRESULT, GetScissorRect, (RECT*), (override));
    MOCK_METHOD(HRESULT, DrawPrimitive, (D3DPRIMITIVETYPE, UINT, UINT), (override));
    MOCK_METHOD(HRESULT, SetFVF, (DWORD), (override));
    MOCK_METHOD(HRESULT, GetFVF, (DWORD*), (override));
    MOCK_METHOD(HRESULT, SetStreamSource, (UINT, IDirect3DVertexBuffer9*, UINT, UINT), (override));

    // Every fake handed out, in creation order; the mock keeps each alive until it goes.
    std::vector<FakeVertexBuffer*> vertexBuffers;
    // The newest texture is at the back, which is how tests find the fake behind the texture they
    // have just created.
    std::vector<FakeTexture*> textures;
    // Read when a texture is created, so it has to be set beforehand; existing textures keep their
    // pitch.
    UINT texturePitchPadding = 0; // extra bytes per texture row
};

} // namespace enginetest
