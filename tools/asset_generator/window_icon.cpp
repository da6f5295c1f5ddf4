// The window icon: the title screen's emblem on a soft rounded badge, written as a BMP with an alpha
// channel, the one icon format the platform layer hands to the window.
#include <cstdint>

#include "tools/asset_generator/art.h"
#include "tools/asset_generator/canvas.h"
#include "tools/asset_generator/draw.h"
#include "tools/asset_generator/palette.h"
#include "tools/asset_generator/picture.h"

namespace zx::assets {

namespace {

using namespace palette;

constexpr int kIconSize = 64;

void DrawWindowIcon(cairo_t* cr) {
    SoftShadow(cr, 3, 4, 58, 58, 15, 2, 0.25);
    RoundedRectPath(cr, 3, 2, 58, 58, 15);
    FillPathVertical(cr, 2, 60, Hex(0xF6FBFB), Hex(0xCBE3E6));
    RoundedRectPath(cr, 3.5, 2.5, 57, 57, 14.5);
    SetColor(cr, WithAlpha(kBlue, 0.45));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    Emblem(cr, 32, 32, 50, kBlue);
}

void PutLE(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
    }
}

// A 32-bit bottom-up BMP with a BITMAPV4HEADER: BI_BITFIELDS masks including alpha, so readers keep the
// transparency, and straight (not premultiplied) colours as BMP readers expect.
std::vector<unsigned char> EncodeBmp(const Canvas& canvas) {
    constexpr std::uint32_t kFileHeader = 14, kInfoHeader = 108;
    constexpr std::uint32_t kBitfields = 3, kSrgb = 0x73524742; // 'sRGB'
    const int w = canvas.width(), h = canvas.height();
    const std::uint32_t pixelBytes = std::uint32_t(w) * std::uint32_t(h) * 4;

    std::vector<unsigned char> out;
    out.push_back('B');
    out.push_back('M');
    PutLE(out, kFileHeader + kInfoHeader + pixelBytes, 4);
    PutLE(out, 0, 4);
    PutLE(out, kFileHeader + kInfoHeader, 4);

    PutLE(out, kInfoHeader, 4);
    PutLE(out, std::uint32_t(w), 4);
    PutLE(out, std::uint32_t(h), 4);
    PutLE(out, 1, 2);  // planes
    PutLE(out, 32, 2); // bits per pixel
    PutLE(out, kBitfields, 4);
    PutLE(out, pixelBytes, 4);
    PutLE(out, 2835, 4); // 72 dpi, in pixels per metre
    PutLE(out, 2835, 4);
    PutLE(out, 0, 4); // no palette
    PutLE(out, 0, 4);
    PutLE(out, 0x00FF0000, 4);
    PutLE(out, 0x0000FF00, 4);
    PutLE(out, 0x000000FF, 4);
    PutLE(out, 0xFF000000, 4);
    PutLE(out, kSrgb, 4);
    out.insert(out.end(), 36 + 12, 0); // end points and gamma, unused with sRGB

    cairo_surface_t* surface = canvas.surface();
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = h - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t premultiplied = row[x];
            const std::uint32_t a = premultiplied >> 24;
            std::uint32_t straight = a << 24;
            for (int shift = 0; shift < 24; shift += 8) {
                const std::uint32_t c = (premultiplied >> shift) & 0xFF;
                straight |= (a ? (c * 255 + a / 2) / a : 0) << shift;
            }
            PutLE(out, straight, 4);
        }
    }
    return out;
}

} // namespace

std::vector<unsigned char> RenderWindowIcon() {
    Canvas canvas(kIconSize, kIconSize);
    DrawWindowIcon(canvas.cr());
    return EncodeBmp(canvas);
}

} // namespace zx::assets
