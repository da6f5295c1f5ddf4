/*
 * Checks CDevice as a thin layer over DXUT: the window's client size comes back as floats or ints,
 * and state calls go on to the Direct3D device with its result returned. An EngineFixture puts the
 * device and window in place before the wrapper is fetched, so the singleton belongs to that
 * fixture and is gone when the test ends.
 */
#include "engine/device/device.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/device/engine_fixture.h"
#include "tests/engine/device/mock_device.h"

using namespace OrvEngine;
using enginetest::EngineFixture;
using enginetest::MockDevice;
using testing::Return;
using testing::StrictMock;

namespace {

TEST(DeviceTest, ClientSizeAsFloatsAndInts) {
    // A strict mock fails the test on a call without an expectation, so reading the size must not
    // touch the device.
    StrictMock<MockDevice> device;
    EngineFixture engine(&device, 640, 480);
    const CDevice& wrapper = *CDevice::GetInstance();
    f32 fw = 0, fh = 0;
    wrapper.GetClientSize(&fw, &fh);
    EXPECT_EQ(fw, 640.0f);
    EXPECT_EQ(fh, 480.0f);
    // The start values 0 and -1 differ from the expected 640 and 480, so an output left unwritten
    // would show.
    int w = 0, h = -1;
    // Either pointer may be null, and the other side is still written; the cast below picks the
    // int overload.
    wrapper.GetClientSize(&w, nullptr);
    wrapper.GetClientSize(static_cast<int*>(nullptr), &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
}

// Each call reaches stage or sampler 0 unchanged, and the device's result comes back unread.
TEST(DeviceTest, StatesPassStraightThrough) {
    StrictMock<MockDevice> device;
    EngineFixture engine(&device);
    CDevice& wrapper = *CDevice::GetInstance();
    // The expected results differ, two failures and one success, so a wrapper that returned a
    // fixed code could not pass.
    EXPECT_CALL(device, SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE)).WillOnce(Return(E_FAIL));
    EXPECT_CALL(device, SetSamplerState(0, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP)).WillOnce(Return(D3D_OK));
    EXPECT_CALL(device, SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE2X))
        .WillOnce(Return(D3DERR_INVALIDCALL));
    EXPECT_EQ(wrapper.SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE), E_FAIL);
    EXPECT_EQ(wrapper.SetSamplerState(D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP), D3D_OK);
    EXPECT_EQ(wrapper.SetTextureStageState(D3DTSS_COLOROP, D3DTOP_MODULATE2X), D3DERR_INVALIDCALL);
}

TEST(DeviceTest, WithoutADeviceStatesFail) {
    // The window exists here but DXUT has no device, and the wrapper has to answer with a failure
    // code instead of calling through null.
    EngineFixture engine(nullptr);
    CDevice& wrapper = *CDevice::GetInstance();
    EXPECT_TRUE(FAILED(wrapper.SetRenderState(D3DRS_LIGHTING, TRUE)));
    EXPECT_TRUE(FAILED(wrapper.SetSamplerState(D3DSAMP_MIPFILTER, D3DTEXF_NONE)));
    EXPECT_TRUE(FAILED(wrapper.SetTextureStageState(D3DTSS_ALPHAOP, D3DTOP_MODULATE)));
}

} // namespace
