/*
 * Moves 32-bit images to and from PNG files with libpng's simplified API and builds the golden
 * check on that. The check resolves its path in the source tree, then either stores the picture
 * and passes or loads the golden and compares sizes before pixels. A pixel mismatch leaves two
 * pictures under build/golden-failures and reports the count and the first position in row order.
 */
#include "tests/support/golden.h"

#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace zxtest {

std::string SourcePath(const std::string& relative) {
    return std::string(ZX_SOURCE_DIR) + "/" + relative;
}

bool ReadPng(const std::string& path, Image& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return false;
    image.format = PNG_FORMAT_BGRA; // little-endian words read as 0xAARRGGBB
    out.width = int(image.width);
    out.height = int(image.height);
    // Sized before the read because libpng writes straight into this buffer; the row stride of 0
    // below means tightly packed rows.
    out.pixels.assign(size_t(image.width) * image.height, 0);
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    return true;
}

bool WritePng(const std::string& path, const Image& in) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(in.width);
    image.height = png_uint_32(in.height);
    image.format = PNG_FORMAT_BGRA;
    // Makes the folder for a new golden or for the failure pictures when it is not there yet.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    return png_image_write_to_file(&image, path.c_str(), 0, in.pixels.data(), 0, nullptr) != 0;
}

testing::AssertionResult MatchesGolden(const Image& actual, const std::string& goldenPath,
                                       bool compareAlpha) {
    const std::string path = SourcePath(goldenPath);
    const char* update = std::getenv("ZX_UPDATE_GOLDEN");
    if (update && *update == '1') {
        if (!WritePng(path, actual))
            return testing::AssertionFailure() << "cannot write " << path;
        return testing::AssertionSuccess();
    }
    Image golden;
    if (!ReadPng(path, golden))
        return testing::AssertionFailure() << "cannot read " << path << " (ZX_UPDATE_GOLDEN=1 writes it)";
    // Must come before the pixel loop: at() has no bounds check, and both images are indexed with
    // the same x and y.
    if (golden.width != actual.width || golden.height != actual.height)
        return testing::AssertionFailure() << "size " << actual.width << "x" << actual.height << ", golden "
                                           << golden.width << "x" << golden.height;
    const uint32_t mask = compareAlpha ? 0xFFFFFFFFu : 0x00FFFFFFu;
    Image diff{actual.width, actual.height, std::vector<uint32_t>(actual.pixels.size(), 0xFF000000u)};
    size_t mismatches = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            // XOR leaves the differing bits and the mask drops alpha: 0xFF102030 ^ 0x80102030 is
            // 0x7F000000, which 0x00FFFFFF turns into 0, a match.
            if ((actual.at(x, y) ^ golden.at(x, y)) & mask) {
                if (mismatches++ == 0) {
                    firstX = x;
                    firstY = y;
                }
                // Differing pixels turn opaque red on the opaque black that the difference picture
                // starts with.
                diff.pixels[size_t(y) * size_t(actual.width) + size_t(x)] = 0xFFFF0000u;
            }
        }
    }
    if (mismatches == 0)
        return testing::AssertionSuccess();
    const std::string stem = "build/golden-failures/" + std::filesystem::path(goldenPath).stem().string();
    WritePng(SourcePath(stem + ".actual.png"), actual);
    WritePng(SourcePath(stem + ".diff.png"), diff);
    std::ostringstream first;
    first << std::hex << "0x" << actual.at(firstX, firstY) << " vs 0x" << golden.at(firstX, firstY);
    return testing::AssertionFailure()
           << mismatches << " pixels differ from " << goldenPath << ", first at (" << firstX << ", " << firstY
           << "): " << first.str() << "; see " << stem << ".actual.png";
}

} // namespace zxtest
