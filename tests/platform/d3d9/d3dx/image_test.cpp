// PNG images from memory: every colour type, damaged data and sizes beyond the device's maximum.
#include <png.h>
#include <zlib.h>

#include <gtest/gtest.h>

#include <cstring>

#include "platform/d3d9/d3dx9.h"
#include "tests/platform/d3d9/device_fixture.h"

namespace d3d9test {
namespace {

// Encodes `pixels` (in libpng's layout for `format`) as a PNG file in memory.
std::vector<uint8_t> EncodePng(png_uint_32 format, UINT width, UINT height, const void* pixels,
                               const void* colormap = nullptr, int colormapEntries = 0) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = format;
    image.colormap_entries = png_uint_32(colormapEntries);
    png_alloc_size_t size = 0;
    // The first call has no buffer and only reports the bytes needed; the second writes them and
    // stores the length used, which the last resize applies. The 0 before `pixels` keeps 16-bit
    // samples from being cut to 8 bits, and the 0 after it means rows are packed without padding.
    EXPECT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, colormap));
    std::vector<uint8_t> out(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, pixels, 0, colormap));
    out.resize(size);
    return out;
}

// Rewrites the declared width and height in the IHDR chunk (with a valid CRC).
std::vector<uint8_t> WithDeclaredSize(std::vector<uint8_t> png, uint32_t width, uint32_t height) {
    // PNG stores integers with the high byte first: 5000, or 0x1388, becomes 00 00 13 88.
    const auto put = [&](size_t at, uint32_t v) {
        png[at] = uint8_t(v >> 24), png[at + 1] = uint8_t(v >> 16), png[at + 2] = uint8_t(v >> 8),
        png[at + 3] = uint8_t(v);
    };
    // An 8-byte signature, a 4-byte length and a 4-byte type come before the width.
    put(16, width);
    put(20, height);
    // The checksum covers the type and 13 bytes of data, 17 bytes from offset 12, and sits right
    // after them at 29. It must be written last, since it reads the width and height just stored.
    put(29, uint32_t(crc32(0, png.data() + 12, 17)));
    return png;
}

class ImageTest : public DeviceTest {
protected:
    // Checks the result of creating a texture against `expected` and returns the top level's
    // texels row by row, or an empty vector on failure. Callers that expect an error can ignore
    // the return value.
    std::vector<uint32_t> Load(const std::vector<uint8_t>& png, HRESULT expected = D3D_OK) {
        // A non-null start value lets the check after a failure show that the call itself cleared
        // the pointer.
        IDirect3DTexture9* texture = reinterpret_cast<IDirect3DTexture9*>(1);
        D3DXIMAGE_INFO info{};
        const HRESULT result = D3DXCreateTextureFromFileInMemoryEx(
            device_, png.data(), UINT(png.size()), D3DX_DEFAULT, D3DX_DEFAULT, D3DX_FROM_FILE, 0,
            D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, D3DX_DEFAULT, D3DX_DEFAULT, 0, &info, nullptr, &texture);
        EXPECT_EQ(result, expected);
        // Branches on the real result, not on `expected`, so an unexpected failure never uses the
        // pointer and an unexpected success still releases the texture.
        if (FAILED(result)) {
            EXPECT_EQ(texture, nullptr);
            return {};
        }
        D3DSURFACE_DESC desc{};
        texture->GetLevelDesc(0, &desc);
        EXPECT_EQ(desc.Width, info.Width);
        EXPECT_EQ(desc.Height, info.Height);
        D3DLOCKED_RECT locked{};
        texture->LockRect(0, &locked, nullptr, 0);
        const uint32_t* texels = static_cast<const uint32_t*>(locked.pBits);
        // Rows are read back to back, which counts on a pitch of Width * 4 bytes, and are copied
        // before the unlock because pBits is valid only until then.
        std::vector<uint32_t> out(texels, texels + size_t(desc.Width) * desc.Height);
        texture->UnlockRect(0);
        texture->Release();
        return out;
    }
};

TEST_F(ImageTest, DecodesEveryColourTypeToUnpremultipliedArgb) {
    const uint8_t gray[4] = {0, 85, 170, 255};
    EXPECT_EQ(Load(EncodePng(PNG_FORMAT_GRAY, 2, 2, gray)),
              (std::vector<uint32_t>{0xFF000000u, 0xFF555555u, 0xFFAAAAAAu, 0xFFFFFFFFu}));
    // Colour survives alpha 0, as 200 stays 0xC8. Premultiplied, the second texel would hold about
    // 50 in place of 100 (0x64).
    const uint8_t grayAlpha[4] = {200, 0, 100, 128};
    EXPECT_EQ(Load(EncodePng(PNG_FORMAT_GA, 2, 1, grayAlpha)),
              (std::vector<uint32_t>{0x00C8C8C8u, 0x80646464u}));
    const uint8_t rgb[6] = {255, 0, 0, 1, 2, 3};
    EXPECT_EQ(Load(EncodePng(PNG_FORMAT_RGB, 2, 1, rgb)), (std::vector<uint32_t>{0xFFFF0000u, 0xFF010203u}));
    const uint8_t rgba[8] = {10, 20, 30, 0, 200, 100, 50, 77};
    EXPECT_EQ(Load(EncodePng(PNG_FORMAT_RGBA, 2, 1, rgba)),
              (std::vector<uint32_t>{0x000A141Eu, 0x4DC86432u}));
    // Two RGBA entries: index 1 is (9, 8, 7) with alpha 40, so it decodes to 0x28090807.
    const uint8_t palette[8] = {0, 255, 0, 255, 9, 8, 7, 40};
    const uint8_t indices[3] = {1, 0, 1};
    EXPECT_EQ(Load(EncodePng(PNG_FORMAT_RGBA_COLORMAP, 3, 1, indices, palette, 2)),
              (std::vector<uint32_t>{0x28090807u, 0xFF00FF00u, 0x28090807u}));
    // Only the ends of the range are used, which map to 0 and 255 whatever the gamma curve.
    const uint16_t deep[2] = {0, 65535}; // 16-bit samples
    EXPECT_EQ(Load(EncodePng(PNG_FORMAT_LINEAR_Y, 2, 1, deep)),
              (std::vector<uint32_t>{0xFF000000u, 0xFFFFFFFFu}));
}

TEST_F(ImageTest, ReportsImageInformation) {
    // Neither side is a power of two, so rounding up would show as 1024 x 128.
    const std::vector<uint8_t> rgba(707 * 101 * 4, 0x7F);
    const std::vector<uint8_t> png = EncodePng(PNG_FORMAT_RGBA, 707, 101, rgba.data());
    D3DXIMAGE_INFO info{};
    ASSERT_EQ(D3DXGetImageInfoFromFileInMemory(png.data(), UINT(png.size()), &info), D3D_OK);
    EXPECT_EQ(info.Width, 707u);
    EXPECT_EQ(info.Height, 101u);
    EXPECT_EQ(info.Depth, 1u);
    EXPECT_EQ(info.MipLevels, 1u);
    EXPECT_EQ(info.Format, D3DFMT_A8R8G8B8);
    EXPECT_EQ(info.ImageFileFormat, D3DXIFF_PNG);
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(D3DXCreateTextureFromFileInMemory(device_, png.data(), UINT(png.size()), &texture), D3D_OK);
    D3DSURFACE_DESC desc{};
    texture->GetLevelDesc(0, &desc);
    EXPECT_EQ(desc.Width, 707u); // exact size, not a power of two
    texture->Release();
}

TEST_F(ImageTest, DamagedOrForeignDataIsInvalidData) {
    const std::vector<uint8_t> pixels(64 * 64 * 4, 0x55);
    const std::vector<uint8_t> good = EncodePng(PNG_FORMAT_RGBA, 64, 64, pixels.data());
    std::vector<std::vector<uint8_t>> bad;
    bad.push_back({});                                                    // empty
    bad.push_back({0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F'});   // a JPEG
    bad.push_back(std::vector<uint8_t>(good.begin(), good.begin() + 8));  // signature only
    // Signature and header take 8 + 25 = 33 bytes, so the cut falls 7 bytes into the next chunk.
    bad.push_back(std::vector<uint8_t>(good.begin(), good.begin() + 40)); // header, no image data
    bad.push_back(std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2)); // truncated
    std::vector<uint8_t> flipped = good;
    // The end chunk takes 12 bytes and the checksum before it 4, so this is the fourth-last byte
    // of the image data.
    flipped[good.size() - 20] ^= 0x5A; // image data no longer matches its checksum
    bad.push_back(flipped);
    std::vector<uint8_t> noise(500);
    // A fixed formula keeps the data the same on each run. Byte 8, the first after the signature,
    // is 8 * 7919 >> 3 = 7919, cut to 0xEF, so the chunk length has its top bit set, which is
    // beyond PNG's limit.
    for (size_t i = 0; i < noise.size(); ++i)
        noise[i] = uint8_t(i * 7919 >> 3);
    std::memcpy(noise.data(), good.data(), 8);
    bad.push_back(noise); // a signature followed by noise
    for (size_t i = 0; i < bad.size(); ++i) {
        SCOPED_TRACE(i);
        Load(bad[i], D3DXERR_INVALIDDATA);
    }
    D3DXIMAGE_INFO info{};
    EXPECT_EQ(D3DXGetImageInfoFromFileInMemory(nullptr, 0, &info), D3DXERR_INVALIDDATA);
    // Index 1 is the JPEG, so this depends on the order of the push_back calls.
    EXPECT_EQ(D3DXGetImageInfoFromFileInMemory(bad[1].data(), UINT(bad[1].size()), &info),
              D3DXERR_INVALIDDATA);
}

TEST_F(ImageTest, SizesBeyondTheDeviceMaximumAreNotAvailable) {
    const uint8_t gray[1] = {0};
    const std::vector<uint8_t> small = EncodePng(PNG_FORMAT_GRAY, 1, 1, gray);
    // Width alone, height alone, then both are too large. The pixel data still belongs to a 1 x 1
    // image, so D3DERR_NOTAVAILABLE rather than D3DXERR_INVALIDDATA shows that the size is judged
    // before the pixels are decoded. At four bytes a texel the last case would need 40,000,000,000
    // bytes, more than 32 bits can count.
    for (const auto& [width, height] :
         {std::pair<uint32_t, uint32_t>{5000, 10}, {10, 4097}, {100000, 100000}}) {
        const std::vector<uint8_t> png = WithDeclaredSize(small, width, height);
        D3DXIMAGE_INFO info{};
        ASSERT_EQ(D3DXGetImageInfoFromFileInMemory(png.data(), UINT(png.size()), &info), D3D_OK);
        EXPECT_EQ(info.Width, width);
        Load(png, D3DERR_NOTAVAILABLE);
    }
}

TEST_F(ImageTest, RefusesRequestsItCannotHonour) {
    const uint8_t gray[4] = {1, 2, 3, 4};
    const std::vector<uint8_t> png = EncodePng(PNG_FORMAT_GRAY, 2, 2, gray);
    IDirect3DTexture9* texture = nullptr;
    // Each refused call departs from width 2, one level, A8R8G8B8 and key 0 in a single argument,
    // so its error points to that argument. The calls share `texture`, so the null check has to
    // come before the accepted one.
    const auto create = [&](UINT width, UINT mips, D3DFORMAT format, D3DCOLOR key) {
        return D3DXCreateTextureFromFileInMemoryEx(device_, png.data(), UINT(png.size()), width, 2, mips, 0,
                                                   format, D3DPOOL_MANAGED, D3DX_DEFAULT, D3DX_DEFAULT, key,
                                                   nullptr, nullptr, &texture);
    };
    EXPECT_EQ(create(3, 1, D3DFMT_A8R8G8B8, 0), D3DERR_INVALIDCALL);           // another size
    EXPECT_EQ(create(2, 4, D3DFMT_A8R8G8B8, 0), D3DERR_INVALIDCALL);           // a mip chain
    EXPECT_EQ(create(2, 1, D3DFMT_D16, 0), D3DERR_INVALIDCALL);                // another format
    EXPECT_EQ(create(2, 1, D3DFMT_A8R8G8B8, 0xFF000000u), D3DERR_INVALIDCALL); // a colour key
    EXPECT_EQ(texture, nullptr);
    EXPECT_EQ(create(2, D3DX_DEFAULT, D3DFMT_A8R8G8B8, 0), D3D_OK);
    texture->Release();
}

} // namespace
} // namespace d3d9test
