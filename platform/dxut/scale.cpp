#include "platform/dxut/scale.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace dxut {

namespace {

// The source index under the centre of target pixel i of n, for a source of m.
int SourceIndex(int i, int n, int m) {
    return int(((2LL * i + 1) * m) / (2LL * n));
}

// A row copy in fixed 64-byte pieces, which the compiler turns into plain vector moves: the C
// library's copy of a few kilobytes takes a string instruction that some processors run many times
// slower for some pairs of addresses (a window surface and a back buffer are such a pair).
void CopyPixels(uint32_t* out, const uint32_t* in, int count) {
    constexpr int kPiece = 16;
    int x = 0;
    for (; x + kPiece <= count; x += kPiece)
        std::memcpy(out + x, in + x, kPiece * 4);
    for (; x < count; ++x)
        out[x] = in[x];
}

uint32_t* Row(const PixelRows& rows, int y) {
    return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(rows.pixels) +
                                       std::ptrdiff_t(y) * rows.pitch);
}

} // namespace

void ScaleNearest(const PixelRows& from, const PixelRows& to) {
    ScaleNearest(from, to, {0, 0, to.width, to.height});
}

void ScaleNearest(const PixelRows& from, const PixelRows& to, PixelArea part) {
    if (from.width <= 0 || from.height <= 0 || to.width <= 0 || to.height <= 0)
        return;
    const int left = std::max(part.left, 0), right = std::min(part.right, to.width);
    const int top = std::max(part.top, 0), bottom = std::min(part.bottom, to.height);
    if (left >= right || top >= bottom)
        return;
    const int width = right - left;
    std::vector<int> columns(static_cast<size_t>(width));
    for (int x = left; x < right; ++x)
        columns[size_t(x - left)] = SourceIndex(x, to.width, from.width);
    int previous = -1;
    for (int y = top; y < bottom; ++y) {
        const int source = SourceIndex(y, to.height, from.height);
        uint32_t* out = Row(to, y) + left;
        // Scaled up, most rows repeat the one above.
        if (source == previous) {
            CopyPixels(out, Row(to, y - 1) + left, width);
            continue;
        }
        const uint32_t* in = Row(from, source);
        if (to.width == from.width) {
            CopyPixels(out, in + left, width); // the window at the back buffer's size
        } else {
            for (int x = 0; x < width; ++x)
                out[x] = in[columns[size_t(x)]];
        }
        previous = source;
    }
}

PixelArea TargetOf(const PixelRows& from, const PixelRows& to, PixelArea source) {
    if (from.width <= 0 || from.height <= 0)
        return {};
    // Target pixel i takes source pixel floor((2i + 1) m / 2n): a pixel's margin either way covers the
    // rounding.
    const auto first = [](int s, int n, int m) { return int(std::max<int64_t>(0, int64_t(s) * n / m - 1)); };
    const auto end = [](int s, int n, int m) {
        return int(std::min<int64_t>(n, (int64_t(s) * n + m - 1) / m + 1));
    };
    return {first(source.left, to.width, from.width), first(source.top, to.height, from.height),
            end(source.right, to.width, from.width), end(source.bottom, to.height, from.height)};
}
} // namespace dxut
