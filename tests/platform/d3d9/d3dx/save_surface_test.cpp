// Saving the back buffer as JPEG: the file decodes to the frame.
#include <turbojpeg.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/d3d9/d3dx9.h"
#include "tests/platform/d3d9/device_fixture.h"

namespace d3d9test {
namespace {

struct Decoded {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
};

// Failure shows as an empty `rgb`: a missing file yields no bytes and fails at the header, while
// bad pixel data clears the buffer but keeps the size.
Decoded DecodeJpeg(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                           std::istreambuf_iterator<char>());
    Decoded out;
    tjhandle handle = tjInitDecompress();
    int subsampling = 0, colourspace = 0;
    if (tjDecompressHeader3(handle, bytes.data(), bytes.size(), &out.width, &out.height, &subsampling,
                            &colourspace) == 0) {
        // Three bytes a pixel, and the pitch of 0 in the call below means packed rows: 640 x 480
        // takes 921,600 bytes.
        out.rgb.resize(size_t(out.width) * out.height * 3);
        if (tjDecompress2(handle, bytes.data(), bytes.size(), out.rgb.data(), out.width, 0, out.height,
                          TJPF_RGB, 0) != 0)
            out.rgb.clear();
    }
    tjDestroy(handle);
    return out;
}

class SaveSurfaceTest : public DeviceTest {
protected:
    void SetUp() override {
        DeviceTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir_ = std::filesystem::temp_directory_path() / ("d3dx_save_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        DeviceTest::TearDown();
    }
    std::filesystem::path dir_;
};

TEST_F(SaveSurfaceTest, WritesADecodableJpegOfTheFrame) {
    ClearTo(0xFF2D32AAu);
    // Rows 0 to 99 get a second colour, so an image saved upside down would fail the samples
    // below.
    const D3DRECT top = {0, 0, 640, 100};
    device_->Clear(1, &top, D3DCLEAR_TARGET, 0xFFF0C020u, 1.0f, 0);
    IDirect3DSurface9* surface = nullptr;
    ASSERT_EQ(device_->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &surface), D3D_OK);

    // One name in two encodings: the bytes C3 A9 are UTF-8 for U+00E9, so decoding finds the file
    // only if the wide path was converted to UTF-8.
    const std::filesystem::path file = dir_ / "snap\xC3\xA9.jpg"; // a non-ASCII name
    const std::u16string wide = (dir_.u16string() + u"/snap\u00e9.jpg");
    ASSERT_EQ(D3DXSaveSurfaceToFileW(reinterpret_cast<LPCWSTR>(wide.c_str()), D3DXIFF_JPG, surface, nullptr,
                                     nullptr),
              D3D_OK);
    const Decoded whole = DecodeJpeg(file);
    ASSERT_EQ(whole.width, 640);
    ASSERT_EQ(whole.height, 480);
    ASSERT_FALSE(whole.rgb.empty());
    // JPEG is lossy, so each channel may be off by up to 4. The point must lie inside a non-empty
    // image, hence the ASSERT_FALSE above.
    const auto near = [](const Decoded& d, int x, int y, int r, int g, int b) {
        const uint8_t* p = &d.rgb[(size_t(y) * d.width + x) * 3];
        return std::abs(p[0] - r) <= 4 && std::abs(p[1] - g) <= 4 && std::abs(p[2] - b) <= 4;
    };
    EXPECT_TRUE(near(whole, 320, 40, 0xF0, 0xC0, 0x20));
    EXPECT_TRUE(near(whole, 320, 300, 0x2D, 0x32, 0xAA));

    // Right and bottom are exclusive, so this is 100 x 50. The colour edge at frame row 100 falls
    // on row 10 of the cut: row 2 is frame row 92 and row 40 is frame row 130.
    const RECT part = {0, 90, 100, 140};
    const std::u16string partPath = dir_.u16string() + u"/part.jpg";
    ASSERT_EQ(D3DXSaveSurfaceToFileW(partPath.c_str(), D3DXIFF_JPG, surface, nullptr, &part), D3D_OK);
    const Decoded cut = DecodeJpeg(dir_ / "part.jpg");
    EXPECT_EQ(cut.width, 100);
    EXPECT_EQ(cut.height, 50);
    EXPECT_TRUE(near(cut, 50, 2, 0xF0, 0xC0, 0x20));
    EXPECT_TRUE(near(cut, 50, 40, 0x2D, 0x32, 0xAA));

    EXPECT_EQ(D3DXSaveSurfaceToFileW(partPath.c_str(), D3DXIFF_PNG, surface, nullptr, nullptr),
              D3DERR_INVALIDCALL);
    const std::u16string missing = dir_.u16string() + u"/no/such/folder.jpg";
    EXPECT_TRUE(FAILED(D3DXSaveSurfaceToFileW(missing.c_str(), D3DXIFF_JPG, surface, nullptr, nullptr)));
    // GetBackBuffer added a reference, which has to be given back before the device is torn down.
    surface->Release();
}

TEST_F(SaveSurfaceTest, FontFollowsDeviceEventsAndHoldsTheDevice) {
    ID3DXFont* font = nullptr;
    ASSERT_EQ(D3DXCreateFontW(device_, 12, 0, 0, 0, FALSE, 0, 0, 0, 0, u"Verdana (TrueType)", &font), D3D_OK);
    EXPECT_EQ(font->OnLostDevice(), D3D_OK);
    EXPECT_EQ(font->OnResetDevice(), D3D_OK);
    IDirect3DDevice9* device = nullptr;
    ASSERT_EQ(font->GetDevice(&device), D3D_OK);
    EXPECT_EQ(device, device_);
    device->Release();
    // A count of 0 shows that the calls above left no extra reference on the font.
    EXPECT_EQ(font->Release(), 0u);
    // `font` still holds the released pointer, so the null check after this shows that the failed
    // call cleared it.
    EXPECT_EQ(D3DXCreateFontW(nullptr, 12, 0, 0, 0, FALSE, 0, 0, 0, 0, u"x", &font), D3DERR_INVALIDCALL);
    EXPECT_EQ(font, nullptr);
}

} // namespace
} // namespace d3d9test
