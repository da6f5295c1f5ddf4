#include "platform/dxut/scale.h"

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
    if (from.width <= 0 || from.height <= 0 || to.width <= 0 || to.height <= 0)
        return;
    std::vector<int> columns(size_t(to.width));
    for (int x = 0; x < to.width; ++x)
        columns[size_t(x)] = SourceIndex(x, to.width, from.width);
    int previous = -1;
    for (int y = 0; y < to.height; ++y) {
        const int source = SourceIndex(y, to.height, from.height);
        uint32_t* out = Row(to, y);
        // Scaled up, most rows repeat the one above.
        if (source == previous) {
            CopyPixels(out, Row(to, y - 1), to.width);
            continue;
        }
        const uint32_t* in = Row(from, source);
        if (to.width == from.width) {
            CopyPixels(out, in, to.width); // the window at the back buffer's size
        } else {
            for (int x = 0; x < to.width; ++x)
                out[x] = in[columns[size_t(x)]];
        }
        previous = source;
    }
}

} // namespace dxut
