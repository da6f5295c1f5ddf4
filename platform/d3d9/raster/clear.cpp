#include "platform/d3d9/raster/clear.h"

#include <algorithm>

namespace raster {

void SettleColourRow(const Target& target, int y) {
    RowClear& row = target.owed[y];
    if (!row.colourOwed)
        return;
    uint32_t* line = target.colour + int64_t(y) * target.pitch;
    std::fill(line, line + target.width, row.colour);
    row.colourOwed = false;
}

void SettleDepthRow(const Target& target, int y) {
    RowClear& row = target.owed[y];
    if (!row.depthOwed)
        return;
    float* line = target.depth + int64_t(y) * target.pitch;
    std::fill(line, line + target.width, target.depthMin[y]);
    row.depthOwed = false;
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
                owed[y] = {argb, true, owed[y].depthOwed};
            } else {
                if (owed)
                    SettleColourRow(target, y);
                std::fill(target.colour + row + r.left, target.colour + row + r.right, argb);
            }
        }
        if (depth) {
            if (owed && wholeRows && target.depthMin) {
                owed[y].depthOwed = true;
            } else {
                if (owed)
                    SettleDepthRow(target, y);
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
