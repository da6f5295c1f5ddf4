/*
 * Scans each row once for its longest opaque run and stores it under the row's own index, so rows
 * outside [top, bottom) keep their entries.
 */
#include "platform/d3d9/raster/target.h"

namespace raster {

void FindOpaqueRuns(const uint32_t* texels, int width, int top, int bottom, TexelRun* runs) {
    for (int y = top; y < bottom; ++y) {
        const uint32_t* row = texels + int64_t(y) * width;
        TexelRun best;
        for (int x = 0; x < width;) {
            if ((row[x] >> 24) != 255) {
                ++x;
                continue;
            }
            const int from = x;
            while (x < width && (row[x] >> 24) == 255)
                ++x;
            // Strictly longer, so the leftmost of equal runs wins; a row without opaque texels
            // keeps the empty {0, 0}.
            if (x - from > best.to - best.from)
                best = {from, x};
        }
        runs[y] = best;
    }
}

} // namespace raster
