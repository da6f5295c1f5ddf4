/*
 * Gives the mock device default actions that copy what they are given into its public containers
 * and return D3D_OK. The maps keep the last value per state, while the vectors keep every call in
 * order. A test that sets its own action on a call replaces the recording for that call.
 */
#include "tests/engine/sprite/recording_device.h"

using testing::_;

namespace enginetest {

RecordingDevice::RecordingDevice() {
    // The matrix is copied, since the pointer belongs to the caller and may not outlive the call.
    ON_CALL(*this, SetTransform(_, _)).WillByDefault([this](D3DTRANSFORMSTATETYPE type, const D3DMATRIX* m) {
        transforms[type] = *m;
        return D3D_OK;
    });
    ON_CALL(*this, SetRenderState(_, _)).WillByDefault([this](D3DRENDERSTATETYPE state, DWORD value) {
        renderStates[state] = value;
        return D3D_OK;
    });
    // Only sampler 0 is recorded; other samplers fall through to the mock's plain default.
    ON_CALL(*this, SetSamplerState(0, _, _))
        .WillByDefault([this](DWORD, D3DSAMPLERSTATETYPE type, DWORD value) {
            samplerStates[type] = value;
            return D3D_OK;
        });
    ON_CALL(*this, SetTextureStageState(0, _, _))
        .WillByDefault([this](DWORD, D3DTEXTURESTAGESTATETYPE type, DWORD value) {
            stageStates[type] = value;
            return D3D_OK;
        });
    ON_CALL(*this, SetScissorRect(_)).WillByDefault([this](const RECT* rect) {
        scissors.push_back(*rect);
        return D3D_OK;
    });
    ON_CALL(*this, SetTexture(0, _)).WillByDefault([this](DWORD, IDirect3DBaseTexture9* texture) {
        boundTextures.push_back(texture);
        return D3D_OK;
    });
    ON_CALL(*this, SetMaterial(_)).WillByDefault([this](const D3DMATERIAL9* m) {
        material = *m;
        return D3D_OK;
    });
    ON_CALL(*this, DrawPrimitive(_, _, _)).WillByDefault([this](D3DPRIMITIVETYPE, UINT, UINT) {
        // Counts calls, not primitives: a strip of three segments adds one.
        ++draws;
        return D3D_OK;
    });
}

Point Transform(const D3DMATRIX& m, float x, float y, float z) {
    // With w = 1 the fourth row is added whole, so a scale of 2 and a move of 9.5 take x = 1 to
    // 11.5. The result's z is dropped.
    return Point{x * m._11 + y * m._21 + z * m._31 + m._41, x * m._12 + y * m._22 + z * m._32 + m._42};
}

} // namespace enginetest
