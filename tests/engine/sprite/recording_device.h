// A mock device that remembers the transforms, states, scissor rectangles and draws it was given.
#pragma once

#include <map>
#include <vector>

#include "tests/engine/device/mock_device.h"

namespace enginetest {

class RecordingDevice : public testing::NiceMock<MockDevice> {
public:
    RecordingDevice();

    std::map<D3DTRANSFORMSTATETYPE, D3DMATRIX> transforms;
    std::map<D3DRENDERSTATETYPE, DWORD> renderStates;
    std::map<D3DSAMPLERSTATETYPE, DWORD> samplerStates;
    std::map<D3DTEXTURESTAGESTATETYPE, DWORD> stageStates;
    std::vector<RECT> scissors;
    std::vector<IDirect3DBaseTexture9*> boundTextures;
    D3DMATERIAL9 material{};
    int draws = 0;
};

struct Point {
    float x, y;
};

// (x, y, z, 1) x m, as the device transforms a row vector.
Point Transform(const D3DMATRIX& m, float x, float y, float z = 0.0f);

} // namespace enginetest
