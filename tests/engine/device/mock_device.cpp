/*
 * Gives the mock device its default behaviour: creation calls return in-memory fakes, which are
 * also recorded for the test, and the capability query reports a fixed texture limit. A test can
 * replace a default with its own ON_CALL or EXPECT_CALL.
 */
#include "tests/engine/device/mock_device.h"

using testing::_;
using testing::Invoke;

namespace enginetest {

MockDevice::MockDevice() {
    ON_CALL(*this, CreateVertexBuffer(_, _, _, _, _, _))
        .WillByDefault(
            Invoke([this](UINT length, DWORD, DWORD, D3DPOOL, IDirect3DVertexBuffer9** out, HANDLE*) {
                auto* buffer = new FakeVertexBuffer(length);
                // A new fake carries one reference for the caller, and this adds one for the list.
                // A test can thus still inspect a fake after the engine has released it.
                buffer->AddRef();
                vertexBuffers.push_back(buffer);
                *out = buffer;
                return D3D_OK;
            }));
    ON_CALL(*this, CreateTexture(_, _, _, _, _, _, _, _))
        .WillByDefault(
            Invoke([this](UINT w, UINT h, UINT, DWORD, D3DFORMAT, D3DPOOL, IDirect3DTexture9** out, HANDLE*) {
                // Four bytes a texel plus the padding: a width of 256 with padding 12 gives a
                // pitch of 1036.
                auto* texture = new FakeTexture(w, h, w * 4 + texturePitchPadding);
                texture->AddRef();
                textures.push_back(texture);
                *out = texture;
                return D3D_OK;
            }));
    ON_CALL(*this, GetDeviceCaps(_)).WillByDefault(Invoke([](D3DCAPS9* caps) {
        *caps = D3DCAPS9{};
        // A test that needs an oversized picture lowers this limit instead of packing a huge one.
        caps->MaxTextureWidth = 4096;
        caps->MaxTextureHeight = 4096;
        return D3D_OK;
    }));
}

MockDevice::~MockDevice() {
    for (auto* buffer : vertexBuffers)
        buffer->Release();
    for (auto* texture : textures)
        texture->Release();
}

} // namespace enginetest
