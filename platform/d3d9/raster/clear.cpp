/*
 * Clears the colour and depth planes, putting off the fill of whole rows when the target has a
 * record of owed clears. An owed row holds the clear value and one range [lo, hi) of columns whose
 * memory is already current. Prepare widens that range before pixels are touched, and SettleRow
 * fills what is left outside it. A depth row can also hold one pending run, newer than the owed
 * clear, which has to reach memory before later pixels do.
 */
#include "platform/d3d9/raster/clear.h"

#include <algorithm>

namespace raster {

namespace {

// With the range at [10, 20), a request for [30, 40) fills the gap [20, 30), fills [30, 40) unless
// the caller overwrites it, and leaves the range at [10, 40). The gap is filled in either case,
// since the caller writes only its own span and one range cannot describe a hole.
template <typename T>
void Prepare(OwedRow<T>& row, T* line, int width, int x0, int x1, bool overwrites) {
    if (!row.owed || x0 >= x1)
        return;
    const auto fill = [&](int a, int b) { std::fill(line + a, line + b, row.value); };
    if (row.lo >= row.hi) {
        if (!overwrites)
            fill(x0, x1);
        row.lo = x0;
        row.hi = x1;
    } else {
        // The range grows to take the span in: the span's own new columns (unless it overwrites them)
        // and any gap between them and the range.
        if (x0 < row.lo) {
            if (!overwrites)
                fill(x0, std::min(x1, row.lo));
            if (x1 < row.lo)
                fill(x1, row.lo);
            row.lo = x0;
        }
        if (x1 > row.hi) {
            if (x0 > row.hi)
                fill(row.hi, x0);
            if (!overwrites)
                fill(std::max(x0, row.hi), x1);
            row.hi = x1;
        }
    }
    // Once the range covers the row no column depends on the value, and later calls return at
    // once.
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

namespace {

void WritePendingDepth(const Target& target, int y) {
    OwedDepthRow& row = target.owed[y].depth;
    if (row.pendingLo >= row.pendingHi)
        return;
    float* line = target.depth + int64_t(y) * target.pitch;
    // The run covers these columns itself, so at most a gap beside them is filled. Taking them
    // into the range also keeps a later settling of the owed clear from filling over the run.
    Prepare<float>(row, line, target.width, row.pendingLo, row.pendingHi, true);
    std::fill(line + row.pendingLo, line + row.pendingHi, row.pendingZ);
    row.pendingLo = row.pendingHi = 0;
}

} // namespace

void PrepareDepthRow(const Target& target, int y, int x0, int x1, bool overwrites) {
    // The pending run is older than what the caller is about to write; left pending, it would
    // later land on top of those pixels.
    WritePendingDepth(target, y);
    Prepare<float>(target.owed[y].depth, target.depth + int64_t(y) * target.pitch, target.width, x0, x1,
                   overwrites);
}

void OweDepthRow(const Target& target, int y, float z) {
    OwedDepthRow& row = target.owed[y].depth;
    Owe<float>(row, z);
    // The new value replaces the whole row, so the pending run is dropped unwritten; kept, it
    // would reappear over the newer depth.
    row.pendingLo = row.pendingHi = 0;
}

void StartDepthRun(const Target& target, int y, int x0, int x1, float z) {
    OwedDepthRow& row = target.owed[y].depth;
    // A row has room for one pending run, so the one before it is written out first.
    WritePendingDepth(target, y);
    row.pendingLo = x0;
    row.pendingHi = x1;
    row.pendingZ = z;
}

void SettleColourRow(const Target& target, int y) {
    SettleRow(target.owed[y].colour, target.colour + int64_t(y) * target.pitch, target.width);
}

void SettleDepthRow(const Target& target, int y) {
    WritePendingDepth(target, y);
    SettleRow<float>(target.owed[y].depth, target.depth + int64_t(y) * target.pitch, target.width);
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
            // A whole-row clear only replaces the record, and any older owed value is dropped
            // without having been written.
            if (owed && wholeRows) {
                Owe(owed[y].colour, argb);
            } else {
                if (owed)
                    PrepareColourRow(target, y, r.left, r.right, true);
                std::fill(target.colour + row + r.left, target.colour + row + r.right, argb);
            }
        }
        if (depth) {
            // A depth clear is put off only when the target also keeps depthMin; otherwise the row
            // is filled here.
            if (owed && wholeRows && target.depthMin) {
                OweDepthRow(target, y, stored);
            } else {
                if (owed)
                    PrepareDepthRow(target, y, r.left, r.right, true);
                std::fill(target.depth + row + r.left, target.depth + row + r.right, stored);
            }
            if (target.depthMin) {
                // A whole-row clear makes the range exact. A partial one can only widen it, as the
                // other columns keep their depths: [0.2, 0.6] with a partial clear to 1 becomes
                // [0.2, 1].
                target.depthMin[y] = wholeRows ? stored : std::min(target.depthMin[y], stored);
                target.depthMax[y] = wholeRows ? stored : std::max(target.depthMax[y], stored);
            }
        }
    }
}

} // namespace raster
