/*
 * Builds identity matrices and intersects rectangles; rectangles that do not meet give an inverted
 * or zero-sized result, which Empty() reports.
 */
#include "platform/d3d9/raster/types.h"

#include <algorithm>

namespace raster {

Matrix Matrix::Identity() {
    Matrix m{};
    for (int i = 0; i < 4; ++i)
        m.m[i][i] = 1.0f;
    return m;
}

Rect Intersect(const Rect& a, const Rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

} // namespace raster
