/*
 * Exercises the manager that hands out integer ids for vertex buffers and looks them up again.
 * Create asks the mock device for a buffer and marks it as needing an upload; Upload locks, copies
 * and clears the mark. Device loss drops the device buffers but keeps ids, lengths and formats,
 * from which a reset builds them again. Fake buffers let the tests read the copied bytes and the
 * reference counts.
 */
#include "engine/device/vertex_buffer_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/device/engine_fixture.h"
#include "tests/engine/device/mock_device.h"

using namespace OrvEngine;
using enginetest::EngineFixture;
using enginetest::MockDevice;
using testing::_;
using testing::NiceMock;
using testing::Return;

namespace {

class VertexBufferManagerTest : public testing::Test {
protected:
    NiceMock<MockDevice> device;
    // Has to follow the device, whose address it takes, and precede the reference to the manager,
    // which the fixture creates.
    EngineFixture engine{&device};
    CVertexBufferManager& buffers = *CVertexBufferManager::GetInstance();
};

TEST_F(VertexBufferManagerTest, IdsStartAtOneAndAreNeverReused) {
    const int first = buffers.Create(96, 0x142);
    EXPECT_EQ(first, 1);
    // The id is spent even though its buffer is gone: the next one is 2, so an old id cannot reach
    // somebody else's buffer.
    buffers.Destroy(first);
    EXPECT_EQ(buffers.Create(96, 0x142), 2);
    EXPECT_EQ(buffers.Get(1)->GetBuffer(), nullptr);
    EXPECT_EQ(buffers.Get(1)->GetLength(), 0u);
}

TEST_F(VertexBufferManagerTest, ZeroAndUnknownIdsGiveTheEmptyBuffer) {
    buffers.Create(96, 0x142);
    // Zero, an id beyond the last and a negative one are all valid arguments to Get, which returns
    // an object that can be asked without a null check.
    for (int id : {0, 7, -1}) {
        const auto& buffer = buffers.Get(id);
        EXPECT_EQ(buffer->GetBuffer(), nullptr) << id;
        EXPECT_EQ(buffer->GetLength(), 0u) << id;
        EXPECT_EQ(buffer->GetFVF(), 0u) << id;
        buffers.Destroy(id); // nothing happens
    }
    // The Destroy calls in the loop left the one real buffer alone.
    EXPECT_NE(buffers.Get(1)->GetBuffer(), nullptr);
}

TEST_F(VertexBufferManagerTest, CreatesAManagedBufferOfTheLengthAndFormat) {
    // Matches usage 0 and the managed pool; the mock's default action still supplies the buffer.
    EXPECT_CALL(device, CreateVertexBuffer(96, 0, 0x142, D3DPOOL_MANAGED, _, _));
    const int id = buffers.Create(96, 0x142);
    EXPECT_NE(buffers.Get(id)->GetBuffer(), nullptr);
    // A new device buffer holds none of the caller's vertices yet.
    EXPECT_TRUE(buffers.Get(id)->NeedsUpload());
}

TEST_F(VertexBufferManagerTest, NoDeviceBufferWithoutLengthOrFormat) {
    EXPECT_CALL(device, CreateVertexBuffer(_, _, _, _, _, _)).Times(0);
    // Each pair lacks one of the two values. An id is still given out, but the device is not asked
    // and uploads are refused.
    for (auto [length, fvf] : {std::pair<u32, u32>{0, 0x42}, {16, 0}}) {
        const auto& buffer = buffers.Get(buffers.Create(length, fvf));
        EXPECT_EQ(buffer->GetBuffer(), nullptr);
        EXPECT_TRUE(buffer->NeedsUpload());
        EXPECT_FALSE(buffer->Upload("0123456789abcdef", 16));
    }
}

TEST_F(VertexBufferManagerTest, RefusedCreationLeavesNoDeviceBuffer) {
    // One call is expected, so a second attempt after the refusal would fail the test.
    EXPECT_CALL(device, CreateVertexBuffer(_, _, _, _, _, _)).WillOnce(Return(E_OUTOFMEMORY));
    EXPECT_EQ(buffers.Get(buffers.Create(96, 0x142))->GetBuffer(), nullptr);
}

TEST_F(VertexBufferManagerTest, UploadCopiesAndAFailedLockKeepsTheFlag) {
    const auto& buffer = buffers.Get(buffers.Create(8, 0x42));
    auto* fake = device.vertexBuffers.back();
    fake->lockFails = true;
    // The copy did not happen, so the mark has to stay for the caller to try again later.
    EXPECT_FALSE(buffer->Upload("abcdefgh", 8));
    EXPECT_TRUE(buffer->NeedsUpload());

    fake->lockFails = false;
    EXPECT_TRUE(buffer->Upload("abcdefgh", 8));
    EXPECT_FALSE(buffer->NeedsUpload());
    // The fake has exactly eight bytes, so comparing all of them also shows that the copy starts
    // at offset 0.
    EXPECT_EQ(std::string(fake->bytes.begin(), fake->bytes.end()), "abcdefgh");
}

TEST_F(VertexBufferManagerTest, DestroyReleasesTheDeviceBuffer) {
    const int id = buffers.Create(96, 0x142);
    auto* fake = device.vertexBuffers.back();
    EXPECT_EQ(enginetest::RefCount(fake), 2u); // the mock's and the engine's
    buffers.Destroy(id);
    EXPECT_EQ(enginetest::RefCount(fake), 1u);
}

TEST_F(VertexBufferManagerTest, LostAndResetRebuildEveryBufferInCreationOrder) {
    const int a = buffers.Create(16, 0x42);
    const int b = buffers.Create(32, 0x42);
    const int c = buffers.Create(96, 0x142);
    // Leaves a gap in the ids, so that the reset has to skip a destroyed buffer.
    buffers.Destroy(b);
    for (int id : {a, c})
        ASSERT_TRUE(buffers.Get(id)->Upload("x", 1));

    buffers.OnLostDevice();
    EXPECT_EQ(buffers.Get(a)->GetBuffer(), nullptr);
    EXPECT_EQ(buffers.Get(c)->GetBuffer(), nullptr);
    // Just the mock's reference is left on each fake, including that of the destroyed buffer.
    for (auto* fake : device.vertexBuffers)
        EXPECT_EQ(enginetest::RefCount(fake), 1u);

    {
        // The calls must come in this order: 16 bytes, then 96. A creation of 32 bytes for the
        // destroyed buffer would match neither expectation and fail the test.
        testing::InSequence order;
        EXPECT_CALL(device, CreateVertexBuffer(16, 0, 0x42, D3DPOOL_MANAGED, _, _));
        EXPECT_CALL(device, CreateVertexBuffer(96, 0, 0x142, D3DPOOL_MANAGED, _, _));
    }
    buffers.OnResetDevice();
    for (int id : {a, c}) {
        EXPECT_NE(buffers.Get(id)->GetBuffer(), nullptr);
        EXPECT_TRUE(buffers.Get(id)->NeedsUpload());
    }
    // Lengths are kept through the loss, and the destroyed id still reads as empty.
    EXPECT_EQ(buffers.Get(a)->GetLength(), 16u);
    EXPECT_EQ(buffers.Get(c)->GetLength(), 96u);
    EXPECT_EQ(buffers.Get(b)->GetLength(), 0u);
}

} // namespace
