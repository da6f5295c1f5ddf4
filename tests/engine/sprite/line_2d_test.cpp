/*
 * Checks how a line strip turns layout points into vertices, keeps them in a managed vertex buffer
 * and draws them. Setting points replaces the vertices and the buffer, and Draw then sets
 * transforms and states and issues one strip. The line keeps its own copy of the vertices, so the
 * buffer can be filled again after a device reset. Buffer ids go through CVertexBufferManager,
 * which answers a destroyed id with a buffer of length 0.
 */
#include "engine/sprite/line_2d.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/device/vertex_buffer_manager.h"
#include "tests/engine/device/engine_fixture.h"
#include "tests/engine/sprite/recording_device.h"

using namespace OrvEngine;
using enginetest::EngineFixture;
using enginetest::RecordingDevice;
using testing::_;

namespace {

class Line2DTest : public testing::Test {
protected:
    RecordingDevice device;
    EngineFixture engine{&device};
    CLine2D line;
};

// Layout coordinates start at the top left with y down, vertices at the centre with y up: x - 320
// and 240 - y, so (640, 480) becomes (320, -240).
TEST_F(Line2DTest, PointsBecomeCentredYUpVertices) {
    line.SetLine(0, 0, 640, 480, 0x80FF0000);
    const auto& v = line.GetVertices();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].x, -320.0f);
    EXPECT_EQ(v[0].y, 240.0f);
    EXPECT_EQ(v[1].x, 320.0f);
    EXPECT_EQ(v[1].y, -240.0f);
    EXPECT_EQ(v[0].z, 0.0f);
    EXPECT_EQ(v[1].colour, 0x80FF0000u);
    EXPECT_EQ(line.GetColor(), 0x80FF0000u);
    const auto& buffer = CVertexBufferManager::GetInstance()->Get(line.GetVertexBufferId());
    // Two vertices of 16 bytes: three floats of position and a 4-byte colour.
    EXPECT_EQ(buffer->GetLength(), 32u);
    EXPECT_EQ(buffer->GetFVF(), 0x42u);
    EXPECT_FALSE(buffer->NeedsUpload());
    EXPECT_EQ(std::memcmp(device.vertexBuffers.back()->bytes.data(), v.data(), 32), 0);
}

// A fixed 640.5 x 480.5 view, whatever the client size.
TEST_F(Line2DTest, WorldAndProjection) {
    const f32 xy[] = {0, 0, 5, 5};
    line.SetPoints(xy, 2, 0xFFFFFFFF);
    line.SetPosition(10, 20);
    line.Draw();
    const auto p = enginetest::Transform(device.transforms.at(D3DTS_WORLD), line.GetVertices()[0].x,
                                         line.GetVertices()[0].y);
    // The vertex at -320 moves by 10 and then half a pixel left: -320 + 10 - 0.5. In y it is 240 -
    // 20 + 0.5.
    EXPECT_FLOAT_EQ(p.x, -310.5f);
    EXPECT_FLOAT_EQ(p.y, 220.5f);
    EXPECT_FLOAT_EQ(device.transforms.at(D3DTS_PROJECTION)._11, 2.0f / 640.5f);
    EXPECT_FLOAT_EQ(device.transforms.at(D3DTS_PROJECTION)._22, 2.0f / 480.5f);

    line.SetScale(2, 3, 1);
    line.Draw();
    const auto q = enginetest::Transform(device.transforms.at(D3DTS_WORLD), 1, 1);
    // Scaling comes before the move, so the offsets 9.5 and -19.5 are not multiplied.
    EXPECT_FLOAT_EQ(q.x, 2 + 9.5f);
    EXPECT_FLOAT_EQ(q.y, 3 - 19.5f);
}

TEST_F(Line2DTest, DrawsAStripUnlitAndUntextured) {
    const f32 xy[] = {0, 0, 10, 0, 10, 10, 0, 10};
    line.SetPoints(xy, 4, 0xFF00FF00);
    line.SetZ(-1.0f);
    {
        // Set up after SetPoints because it names the newest buffer, and before Draw because
        // expectations must precede the calls. Four points make three segments, hence the
        // primitive count of 3.
        testing::InSequence order;
        EXPECT_CALL(device, SetTexture(0, nullptr));
        EXPECT_CALL(device, SetFVF(0x42u));
        EXPECT_CALL(device, SetStreamSource(0, device.vertexBuffers.back(), 0, 16));
        EXPECT_CALL(device, DrawPrimitive(D3DPT_LINESTRIP, 0, 3));
    }
    line.Draw();
    EXPECT_EQ(device.renderStates[D3DRS_CULLMODE], DWORD(D3DCULL_NONE));
    EXPECT_EQ(device.renderStates[D3DRS_LIGHTING], DWORD(FALSE));
    EXPECT_EQ(device.renderStates[D3DRS_ZENABLE], DWORD(TRUE));
    // Blending and the scissor stay as the previous draw left them.
    EXPECT_EQ(device.renderStates.count(D3DRS_ALPHABLENDENABLE), 0u);
    EXPECT_EQ(device.renderStates.count(D3DRS_SCISSORTESTENABLE), 0u);
    EXPECT_FLOAT_EQ(device.transforms.at(D3DTS_WORLD)._43, -1.0f);
}

TEST_F(Line2DTest, FewerThanTwoPointsDrawNothing) {
    const f32 xy[] = {1, 2};
    // A strip needs two points, so these counts leave the id at 0, which means no buffer. Draw
    // must cope with that, and the draw count at the end covers all four attempts.
    for (i32 count : {1, 0, -3}) {
        line.SetPoints(xy, count, 0xFFFFFFFF);
        EXPECT_EQ(line.GetVertexBufferId(), 0);
        line.Draw();
    }
    line.SetPoints(nullptr, 2, 0xFFFFFFFF);
    line.Draw();
    EXPECT_EQ(device.draws, 0);
}

TEST_F(Line2DTest, NewPointsReplaceTheOldStrip) {
    line.SetLine(0, 0, 1, 1, 0xFFFFFFFF);
    const int old = line.GetVertexBufferId();
    const f32 xy[] = {0, 0, 1, 1, 2, 2};
    line.SetPoints(xy, 3, 0xFF0000FF);
    EXPECT_NE(line.GetVertexBufferId(), old);
    // The old id must be given up, or each change of points would leave a buffer behind.
    EXPECT_EQ(CVertexBufferManager::GetInstance()->Get(old)->GetLength(), 0u);
    EXPECT_EQ(line.GetVertices().size(), 3u);
    EXPECT_EQ(line.GetPointCount(), 3);

    line.Release();
    EXPECT_EQ(line.GetVertexBufferId(), 0);
    EXPECT_TRUE(line.GetVertices().empty());
}

TEST_F(Line2DTest, ResetUploadsTheKeptVerticesAgain) {
    line.SetLine(0, 0, 640, 480, 0xFFFFFFFF);
    CVertexBufferManager::GetInstance()->OnLostDevice();
    // Between loss and reset there is no device buffer to draw from, so the draw is skipped.
    line.Draw();
    EXPECT_EQ(device.draws, 0);
    CVertexBufferManager::GetInstance()->OnResetDevice();
    line.Draw();
    EXPECT_EQ(device.draws, 1);
    // SetLine was not called again, so these bytes can only come from the vertices the line kept.
    EXPECT_EQ(std::memcmp(device.vertexBuffers.back()->bytes.data(), line.GetVertices().data(), 32), 0);
}

} // namespace
