#include "platform/d3d9/raster/clear.h"

#include <algorithm>

namespace raster {

namespace {

template <typename T>
void Prepare(OwedRow<T>& row, T* line, int width, int x0, int x1, bool overwrites) {
    if (!row.owed || x0 >= x1)
        return;
    // Fills [a, b) with the owed value, but for the caller's own columns when it overwrites them.
    const auto fill = [&](int a, int b) {
        if (overwrites) {
            std::fill(line + a, line + std::max(a, std::min(b, x0)), row.value);
            std::fill(line + std::min(b, std::max(a, x1)), line + b, row.value);
        } else {
            std::fill(line + a, line + b, row.value);
        }
    };
    if (row.lo >= row.hi) {
        fill(x0, x1);
        row.lo = x0;
        row.hi = x1;
    } else {
        const int lo = std::min(row.lo, x0), hi = std::max(row.hi, x1);
        fill(lo, row.lo);
        fill(row.hi, hi);
        row.lo = lo;
        row.hi = hi;
    }
    if (row.lo <= 0 && row.hi >= width)
        row.owed = false;
}

template <typename T>
void SettleRow(OwedRow<T>& row, T* line, int width) {
    if (!row.owed)
        return;
    if (row.lo >= row.hi) {
        std::fill(line, line + width, row.value);
    } else {
        std::fill(line, line + row.lo, row.value);
        std::fill(line + row.hi, line + width, row.value);
    }
    row.owed = false;
}

// A whole row owed anew.
template <typename T>
void Owe(OwedRow<T>& row, T value) {
    row = {value, 0, 0, true};
}

} // namespace

void PrepareColourRow(const Target& target, int y, int x0, int x1, bool overwrites) {
    Prepare(target.owed[y].colour, target.colour + int64_t(y) * target.pitch, target.width, x0, x1,
            overwrites);
}

void PrepareDepthRow(const Target& target, int y, int x0, int x1, bool overwrites) {
    Prepare(target.owed[y].depth, target.depth + int64_t(y) * target.pitch, target.width, x0, x1, overwrites);
}

void OweDepthRow(const Target& target, int y, float z) {
    Owe(target.owed[y].depth, z);
}

void SettleColourRow(const Target& target, int y) {
    SettleRow(target.owed[y].colour, target.colour + int64_t(y) * target.pitch, target.width);
}

void SettleDepthRow(const Target& target, int y) {
    SettleRow(target.owed[y].depth, target.depth + int64_t(y) * target.pitch, target.width);
}

void SettleColour(const Target& target) {
    if (target.owed)
        for (int y = 0; y < target.height; ++y)
            SettleColourRow(target, y);
}

void Settle(const Target& target) {
    if (!target.owed)
        return;
    for (int y = 0; y < target.height; ++y) {
        SettleColourRow(target, y);
        SettleDepthRow(target, y);
    }
}

void Clear(const Target& target, const Rect& area, bool colour, uint32_t argb, bool depth, float z) {
    const Rect r = Intersect(area, Rect{0, 0, target.width, target.height});
    if (r.Empty())
        return;
    colour = colour && target.colour;
    depth = depth && target.depth;
    const float stored = z + 0.0f; // depth values are kept without negative zeros
    const bool wholeRows = r.left == 0 && r.right == target.width;
    RowClear* owed = target.owed;
    for (int y = r.top; y < r.bottom; ++y) {
        const int64_t row = int64_t(y) * target.pitch;
        if (colour) {
            if (owed && wholeRows) {
                Owe(owed[y].colour, argb);
            } else {
                if (owed)
                    PrepareColourRow(target, y, r.left, r.right, true);
                std::fill(target.colour + row + r.left, target.colour + row + r.right, argb);
            }
        }
        if (depth) {
            if (owed && wholeRows && target.depthMin) {
                Owe(owed[y].depth, stored);
            } else {
                if (owed)
                    PrepareDepthRow(target, y, r.left, r.right, true);
                std::fill(target.depth + row + r.left, target.depth + row + r.right, stored);
            }
            if (target.depthMin) {
                target.depthMin[y] = wholeRows ? stored : std::min(target.depthMin[y], stored);
                target.depthMax[y] = wholeRows ? stored : std::max(target.depthMax[y], stored);
            }
        }
    }
}

} // namespace raster
