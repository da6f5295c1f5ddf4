/*
 * Exercises the texture dictionary from key to device texture: a key resolves to a path, the file
 * comes from a packed archive, and the result is shared by reference count. The tests follow a
 * texture through failed loads, device loss and reset, and its last release. The mock device
 * counts and refuses creations, while its fakes show sizes, pixels and references. The last tests
 * clear textures through locks, with and without padding between the rows.
 */
#include "engine/device/tex_dic.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/device/texture.h"
#include "engine/device/texture_path_generater.h"
#include "platform/d3d9/d3dx9.h"
#include "tests/engine/device/engine_fixture.h"
#include "tests/engine/device/mock_device.h"

using namespace OrvEngine;
using enginetest::EncodePng;
using enginetest::EngineFixture;
using enginetest::MockDevice;
using testing::_;
using testing::NiceMock;
using testing::Return;

namespace {

// One opaque colour is enough here, because the tests tell pictures apart by their size.
std::vector<uint8_t> Picture(int w, int h) {
    std::vector<uint32_t> pixels(size_t(w) * size_t(h), 0xFF102030u);
    return EncodePng(w, h, pixels);
}

class TexDicTest : public testing::Test {
protected:
    TexDicTest() {
        // Kept in a variable because the cut entry below takes two iterators, which must come from
        // the same vector.
        const std::vector<uint8_t> small = Picture(8, 4);
        // The sizes tell which file was loaded: 8 wide is a.png, 16 is a.g.png. The cut file keeps
        // 30 bytes; a PNG's signature and header chunk take 8 + 25 = 33, so it ends inside the
        // header chunk.
        engine.LoadArchive({{"data/a.png", small},
                            {"data/a.g.png", Picture(16, 2)},
                            {"data/wide.png", Picture(32, 4)},
                            {"data/garbage.png", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}},
                            {"data/cut.png", std::vector<uint8_t>(small.begin(), small.begin() + 30)},
                            {"data/empty.png", {}}});
    }

    // The order of these members matters: the engine takes the device's address, and dic is valid
    // once the engine has created its singletons. Destruction runs the other way round.
    NiceMock<MockDevice> device;
    EngineFixture engine{&device};
    CTexDic& dic = *CTexDic::GetInstance();
};

TEST_F(TexDicTest, OneTexturePerKeySharedByCount) {
    CTexture* first = dic.GetTexture(u"data/a.png");
    CTexture* second = dic.GetTexture(u"data/a.png");
    ASSERT_EQ(first, second);
    // Both calls returned the same object, and each added one reference.
    EXPECT_EQ(first->GetRefCount(), 2);
    EXPECT_NE(first->GetTexture(), nullptr);
    EXPECT_EQ(first->GetKind(), u32(TEXTURE_KIND_FILE));
    EXPECT_EQ(first->GetWidth(), 8u);
    EXPECT_EQ(first->GetHeight(), 4u);
    EXPECT_EQ(first->GetFormat(), u32(D3DFMT_A8R8G8B8));
    EXPECT_EQ(dic.Find(u"data/a.png"), first);
    // Keys are compared with case, so another spelling finds nothing.
    EXPECT_EQ(dic.Find(u"DATA/A.PNG"), nullptr);

    // The count goes from 2 to 1 and the entry stays; the next release takes it to 0 and deletes
    // the texture. The pointer must not be used after that.
    dic.Release(first);
    EXPECT_EQ(dic.GetCount(), 1);
    dic.Release(first);
    EXPECT_EQ(dic.GetCount(), 0);
    EXPECT_EQ(dic.Find(u"data/a.png"), nullptr);

    // The mock's list does not shrink on a release, so one more entry means one more creation on
    // the device.
    const size_t made = device.textures.size();
    CTexture* third = dic.GetTexture(u"data/a.png");
    EXPECT_EQ(third->GetRefCount(), 1);
    EXPECT_EQ(device.textures.size(), made + 1); // loaded again
}

TEST_F(TexDicTest, MissingFileGivesASharedTextureWithoutDeviceTexture) {
    CTexture* missing = dic.GetTexture(u"data/none.png");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->GetTexture(), nullptr);
    EXPECT_EQ(missing->GetKind(), u32(TEXTURE_KIND_NONE));
    EXPECT_EQ(missing->GetRefCount(), 1);
    EXPECT_EQ(missing->GetWidth(), 0u);
    // The failed load is remembered under its key, so a second request shares it and raises the
    // count to 2.
    EXPECT_EQ(dic.GetTexture(u"data/none.png"), missing);
    EXPECT_EQ(missing->GetRefCount(), 2);

    // Never retried, not even after a reset.
    dic.OnLostDevice();
    dic.OnResetDevice();
    EXPECT_EQ(missing->GetTexture(), nullptr);
}

// A damaged, foreign, empty or oversized picture counts as a missing file, and nothing is reported.
TEST_F(TexDicTest, UnusablePicturesCountAsMissing) {
    ON_CALL(device, GetDeviceCaps(_)).WillByDefault([](D3DCAPS9* caps) {
        *caps = D3DCAPS9{};
        // A limit of 16 rules out wide.png with its 32 columns. The cut picture would be 8 x 4 and
        // within the limit, so it has to fail for its damage.
        caps->MaxTextureWidth = caps->MaxTextureHeight = 16;
        return D3D_OK;
    });
    // The picture has to be rejected before the device is asked for anything.
    EXPECT_CALL(device, CreateTexture(_, _, _, _, _, _, _, _)).Times(0);
    for (const char16_t* key : {u"data/garbage.png", u"data/cut.png", u"data/empty.png", u"data/wide.png"}) {
        CTexture* texture = dic.GetTexture(key);
        EXPECT_EQ(texture->GetKind(), u32(TEXTURE_KIND_NONE));
        EXPECT_EQ(texture->GetTexture(), nullptr);
        EXPECT_EQ(texture->GetWidth(), 0u);
        EXPECT_EQ(texture->GetHeight(), 0u);
    }
    EXPECT_EQ(dic.GetDeferredMessages(), 0u);
}

TEST_F(TexDicTest, EmptyKeyNeverMatches) {
    // No earlier entry matches, so each call adds one of its own and the count reaches 2.
    CTexture* a = dic.GetTexture(u"");
    CTexture* b = dic.GetTexture(u"");
    EXPECT_NE(a, b);
    EXPECT_EQ(dic.Find(u""), nullptr);
    EXPECT_EQ(dic.GetCount(), 2);
}

TEST_F(TexDicTest, TexturesItDoesNotOwnAreLeftAlone) {
    CTexture* owned = dic.GetTexture(u"data/a.png");
    // This texture lives on the stack and is unknown to the dictionary. Counting it, or deleting
    // it at zero, would be wrong, so its count has to stay 0.
    CTexture stranger;
    dic.AddRef(&stranger);
    dic.Release(&stranger);
    // Null is accepted by both calls and changes nothing.
    dic.Release(nullptr);
    dic.AddRef(nullptr);
    EXPECT_EQ(stranger.GetRefCount(), 0);
    EXPECT_EQ(owned->GetRefCount(), 1);
    EXPECT_EQ(dic.GetCount(), 1);
}

TEST_F(TexDicTest, ResetRestoresTexturesAndKeepsCounts) {
    CTexture* file = dic.GetTexture(u"data/a.png");
    // Raises the count to 2, so that the reset can be seen to keep a count above one.
    dic.AddRef(file);
    CTexture* blank = dic.CreateTexture(20, 10);
    // Cleared by hand first, so that the true value checked after the reset must come from the
    // reset.
    blank->SetContentLost(false);

    dic.OnLostDevice();
    EXPECT_EQ(file->GetTexture(), nullptr);
    EXPECT_EQ(blank->GetTexture(), nullptr);

    dic.OnResetDevice();
    ASSERT_NE(file->GetTexture(), nullptr);
    ASSERT_NE(blank->GetTexture(), nullptr);
    EXPECT_EQ(file->GetWidth(), 8u);
    // The size of a blank texture is in no file, so the object has to remember it while the device
    // texture is gone.
    EXPECT_EQ(blank->GetWidth(), 20u);
    EXPECT_EQ(blank->GetHeight(), 10u);
    EXPECT_EQ(blank->GetKind(), u32(TEXTURE_KIND_BLANK));
    EXPECT_TRUE(blank->IsContentLost()); // its owner paints it again
    // The blank texture was made after the file texture and is restored after it, so its new fake
    // is the last one.
    EXPECT_EQ(device.textures.back()->width, 20u);

    EXPECT_EQ(file->GetRefCount(), 2);
    dic.Release(file);
    dic.Release(file);
    dic.Release(blank);
    EXPECT_EQ(dic.GetCount(), 0);
}

TEST_F(TexDicTest, DeleteReleasesTheDeviceTexture) {
    CTexture* blank = dic.CreateTexture(4, 4);
    auto* fake = device.textures.back();
    // One reference is the mock's and one the engine's; after the release below the mock's is
    // left.
    EXPECT_EQ(enginetest::RefCount(fake), 2u);
    dic.Release(blank);
    EXPECT_EQ(enginetest::RefCount(fake), 1u);
}

// Sends one key to another file and lets the others pass unchanged. The replacement is public so
// that a test can change the answer between load and reset.
class SwapGenerater : public ITexturePathGenerater {
public:
    std::u16string GeneratePath(const std::u16string& key) override {
        return key == u"data/a.png" ? replacement : key;
    }
    std::u16string replacement = u"data/a.g.png";
};

TEST_F(TexDicTest, PathGeneraterChoosesTheFileAndRestoreKeepsIt) {
    SwapGenerater generater;
    EXPECT_EQ(dic.MakeFilePath(u"data/a.png"), u"data/a.png");
    dic.SetPathGenerater(&generater);
    EXPECT_EQ(dic.MakeFilePath(u"data/a.png"), u"data/a.g.png");

    CTexture* texture = dic.GetTexture(u"data/a.png");
    // The key stays what the caller asked for, and the path is what it resolved to. Later lookups
    // go by the key, and the reload goes by the path.
    EXPECT_EQ(texture->GetKey(), u"data/a.png");
    EXPECT_EQ(texture->GetPath(), u"data/a.g.png");
    // The width of 16 belongs to a.g.png; a.png would give 8.
    EXPECT_EQ(texture->GetWidth(), 16u);

    // A reset reloads the file the key resolved to, whatever the generater says now.
    generater.replacement = u"data/none.png";
    dic.OnLostDevice();
    dic.OnResetDevice();
    EXPECT_NE(texture->GetTexture(), nullptr);
    EXPECT_EQ(texture->GetPath(), u"data/a.g.png");
    EXPECT_EQ(texture->GetWidth(), 16u);
    // The generater is a local that dies before the fixture does, so the dictionary must not keep
    // its address.
    dic.SetPathGenerater(nullptr);
}

TEST_F(TexDicTest, BlankTextureGetsTheExactSize) {
    // No action is given, so the mock's default still returns a fake. A size of 300 x 7 would show
    // rounding up to a power of two.
    EXPECT_CALL(device, CreateTexture(300, 7, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, _, _));
    CTexture* blank = dic.CreateTexture(300, 7);
    EXPECT_EQ(blank->GetKind(), u32(TEXTURE_KIND_BLANK));
    EXPECT_EQ(blank->GetKey(), u"");
    EXPECT_EQ(blank->GetRefCount(), 1);
    EXPECT_EQ(blank->GetDepth(), 1u);
    EXPECT_EQ(blank->GetMipLevels(), 1u);
}

// The box would run nested frames inside a draw, so it waits until the frame is over, and shows once.
TEST_F(TexDicTest, RefusedBlankTextureIsReportedAfterTheFrame) {
    // Exactly two calls are allowed, one for each texture, so a retry during the reset below would
    // fail the test.
    EXPECT_CALL(device, CreateTexture(_, _, _, _, _, _, _, _)).Times(2).WillRepeatedly(Return(E_OUTOFMEMORY));
    CTexture* a = dic.CreateTexture(128, 128);
    CTexture* b = dic.CreateTexture(128, 128);
    for (CTexture* t : {a, b}) {
        EXPECT_EQ(t->GetKind(), u32(TEXTURE_KIND_NONE));
        EXPECT_EQ(t->GetTexture(), nullptr);
        EXPECT_EQ(t->GetRefCount(), 1);
    }
    // Two failures leave the same single value, so they lead to one message.
    EXPECT_EQ(dic.GetDeferredMessages(), u32(TEXDIC_MESSAGE_CREATE_TEXTURE_FAILED));
    dic.OnLostDevice();
    dic.OnResetDevice(); // kind 2: not retried
    dic.ShowDeferredMessages();
    // Showing the messages clears them, and a second call would have nothing left to show.
    EXPECT_EQ(dic.GetDeferredMessages(), 0u);
}

TEST_F(TexDicTest, OutOfVideoMemoryLoadsWithoutTextureAndRetriesOnReset) {
    // The first two creations are refused and later ones give a fake. The texture can exist at the
    // end only if load and reset together made at least three attempts.
    EXPECT_CALL(device, CreateTexture(_, _, _, _, _, _, _, _))
        .WillOnce(Return(D3DERR_OUTOFVIDEOMEMORY))
        .WillOnce(Return(D3DERR_OUTOFVIDEOMEMORY))
        .WillRepeatedly(testing::DoDefault());
    CTexture* texture = dic.GetTexture(u"data/a.png");
    EXPECT_EQ(texture->GetTexture(), nullptr);
    // Unlike a missing file, this one was read: it keeps its kind and its size of 8, and the reset
    // tries it again.
    EXPECT_EQ(texture->GetKind(), u32(TEXTURE_KIND_FILE));
    EXPECT_EQ(texture->GetWidth(), 8u);
    EXPECT_EQ(dic.GetDeferredMessages(), u32(TEXDIC_MESSAGE_OUT_OF_VIDEO_MEMORY));

    dic.OnResetDevice();
    EXPECT_NE(texture->GetTexture(), nullptr);
}

// The parameter is the number of padding bytes after each row.
class ClearTest : public testing::TestWithParam<UINT> {};

// Rows are addressed by the locked pitch; bytes past a row's texels stay as they were.
TEST_P(ClearTest, EveryTexelBecomesTransparentWhite) {
    NiceMock<MockDevice> device;
    // Set before the texture is created, because the pitch is fixed at that moment.
    device.texturePitchPadding = GetParam();
    EngineFixture engine(&device);
    CTexture* blank = CTexDic::GetInstance()->CreateTexture(256, 64);
    auto* fake = device.textures.back();
    // The filler is neither white nor zero, so both missed texels and overwritten padding can be
    // told from cleared ones.
    std::fill(fake->bytes.begin(), fake->bytes.end(), 0xAB);

    blank->ClearToTransparentWhite();
    EXPECT_FALSE(fake->IsLocked());
    int white = 0;
    for (UINT y = 0; y < 64; ++y)
        for (UINT x = 0; x < 256; ++x)
            white += fake->Texel(x, y) == 0x00FFFFFFu;
    // 256 x 64 texels; counting them gives one result instead of a failure for each texel.
    EXPECT_EQ(white, 16384);
    // With padding 12 the pitch is 1036, so the padding of row 1 covers bytes 1036 + 1024 = 2060
    // to 2071. With padding 0 the inner loop does not run.
    for (UINT y = 0; y < 64; ++y)
        for (UINT i = 0; i < GetParam(); ++i)
            ASSERT_EQ(fake->bytes[y * fake->pitch + 1024 + i], 0xAB);
}

INSTANTIATE_TEST_SUITE_P(Pitch, ClearTest, testing::Values(0u, 12u));

// Covers two cases of clearing: while a writer already holds the lock, and when the device refuses
// one.
TEST(TextureLockTest, ClearKeepsAWritersLockAndSurvivesAFailedLock) {
    NiceMock<MockDevice> device;
    EngineFixture engine(&device);
    CTexture* blank = CTexDic::GetInstance()->CreateTexture(4, 2);
    auto* fake = device.textures.back();

    ASSERT_TRUE(blank->Lock());
    // Four texels of four bytes, without padding.
    EXPECT_EQ(blank->GetLockedPitch(), 16u);
    blank->ClearToTransparentWhite();
    // The clear used the lock that was already there and left it open. Ending it would leave the
    // writer with a pointer it may no longer use.
    EXPECT_TRUE(fake->IsLocked());
    EXPECT_NE(blank->GetLockedBits(), nullptr);
    blank->Unlock();
    EXPECT_FALSE(fake->IsLocked());
    EXPECT_EQ(blank->GetLockedBits(), nullptr);

    std::fill(fake->bytes.begin(), fake->bytes.end(), 0x11);
    fake->lockFails = true;
    // Set to false so that the true value below can only come from the failed clear.
    blank->SetContentLost(false);
    blank->ClearToTransparentWhite();
    EXPECT_TRUE(blank->IsContentLost()); // painted again at the next draw
    // The filler 0x11 is still there in all four bytes, so nothing was written.
    EXPECT_EQ(fake->Texel(0, 0), 0x11111111u);
    EXPECT_FALSE(blank->Lock());
}

} // namespace
