#include "platform/d3d9/frame_cover.h"

#include <algorithm>
#include <limits>

namespace d3d9 {

namespace {

// The latest covers a command is cut against: those of the draws just after it, where a sprite's
// neighbours are.
constexpr size_t kMaxCovers = 16;

// r less the strips of it that c takes off along a whole side; the rest stays a rectangle.
raster::Rect CutBy(raster::Rect r, const raster::Rect& c) {
    if (c.top <= r.top && c.bottom >= r.bottom) {
        if (c.left <= r.left)
            r.left = std::max(r.left, c.right);
        if (c.right >= r.right)
            r.right = std::min(r.right, c.left);
    }
    if (c.left <= r.left && c.right >= r.right) {
        if (c.top <= r.top)
            r.top = std::max(r.top, c.bottom);
        if (c.bottom >= r.bottom)
            r.bottom = std::min(r.bottom, c.top);
    }
    return r;
}

} // namespace

std::vector<raster::Rect> UncoveredParts(std::span<RecordedCommand> frame, int width, int height, bool depth,
                                         const MeasureFootprint& footprintOf) {
    // Forwards: what the depth plane may hold before each draw, and so what each covers.
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    float lo = -kInfinity, hi = kInfinity; // anything, until a clear of it all
    const raster::Rect whole{0, 0, width, height};
    std::vector<raster::Rect> covers(frame.size());
    for (size_t i = 0; i < frame.size(); ++i) {
        RecordedCommand& command = frame[i];
        if (command.kind == RecordedCommand::Kind::Clear) {
            if (command.depth && depth) {
                const float z = command.z + 0.0f; // as the clear stores it
                lo = command.bounds == whole ? z : std::min(lo, z);
                hi = command.bounds == whole ? z : std::max(hi, z);
            }
            continue;
        }
        const raster::Footprint footprint = footprintOf(command, lo, hi);
        covers[i] = footprint.cover;
        if (footprint.depthLo <= footprint.depthHi) {
            lo = std::min(lo, footprint.depthLo);
            hi = std::max(hi, footprint.depthHi);
        }
    }
    // Backwards: each draw's bounds less the covers of the draws after it.
    std::vector<raster::Rect> parts(frame.size());
    std::vector<raster::Rect> later; // the latest last
    for (size_t i = frame.size(); i-- > 0;) {
        raster::Rect part = frame[i].bounds;
        if (frame[i].kind != RecordedCommand::Kind::Clear) {
            // A cut can leave a side that another cover then spans: a second round takes that.
            for (int round = 0; round < 2 && !part.Empty(); ++round) {
                const raster::Rect before = part;
                for (const raster::Rect& cover : later)
                    part = CutBy(part, cover);
                if (part == before)
                    break;
            }
        }
        parts[i] = part.Empty() ? raster::Rect{} : part;
        if (!covers[i].Empty()) {
            if (later.size() == kMaxCovers)
                later.erase(later.begin());
            later.push_back(covers[i]);
        }
    }
    return parts;
}

} // namespace d3d9
