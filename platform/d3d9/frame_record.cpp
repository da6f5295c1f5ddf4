/*
 * Finds where two recorded frames can differ and returns it as a short list of disjoint
 * rectangles. ChangedParts pairs the commands of both frames through SameCommand, asks the
 * caller's callback for the bounds of those left without a partner and feeds them to AddPart,
 * which keeps the list disjoint and within kMaxParts. StartsWithFullClear is a separate question,
 * asked of one frame alone. No state is kept between calls, but ChangedParts may fill in bounds in
 * the commands it is given.
 */
#include "platform/d3d9/frame_record.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace d3d9 {

namespace {

// Every member is 4 bytes wide, so the bytes are the values: compared whole.
static_assert(sizeof(DeviceState) % 4 == 0 && alignof(DeviceState) == 4);
static_assert(sizeof(raster::Vertex) == 6 * 4);

bool Overlap(const raster::Rect& a, const raster::Rect& b) {
    return !raster::Intersect(a, b).Empty();
}

raster::Rect Union(const raster::Rect& a, const raster::Rect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

} // namespace

bool SameCommand(const RecordedCommand& a, const RecordedCommand& b) {
    if (a.kind != b.kind)
        return false;
    // argb and z count only when their plane is cleared. z is compared by its bytes, so 0.0 and
    // -0.0 differ while a NaN matches the same NaN.
    if (a.kind == RecordedCommand::Kind::Clear)
        return a.bounds == b.bounds && a.colour == b.colour && a.depth == b.depth &&
               (!a.colour || a.argb == b.argb) && (!a.depth || std::memcmp(&a.z, &b.z, sizeof a.z) == 0);
    // A draw's bounds follow from these.
    return a.textureContent == b.textureContent && a.vertices.size() == b.vertices.size() &&
           std::memcmp(&a.state, &b.state, sizeof a.state) == 0 &&
           std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(raster::Vertex)) == 0;
}

bool StartsWithFullClear(const std::vector<RecordedCommand>& frame, int width, int height, bool depth) {
    bool colourSet = false, depthSet = !depth;
    for (const RecordedCommand& c : frame) {
        if (c.kind != RecordedCommand::Kind::Clear)
            break;
        // One clear has to cover the target exactly: two clears of half the target each do not add
        // up. Colour and depth may come from different clears.
        const bool whole = c.bounds == raster::Rect{0, 0, width, height};
        colourSet = colourSet || (whole && c.colour);
        depthSet = depthSet || (whole && c.depth);
    }
    return colourSet && depthSet;
}

void AddPart(std::vector<raster::Rect>& parts, raster::Rect part) {
    if (part.Empty())
        return;
    // Adding columns [5, 25) to parts at [0, 10) and [20, 30) of the same rows first merges to [0,
    // 25), which now reaches the second part, and ends as [0, 30). Each merge removes a part, so
    // the restarts come to an end.
    for (size_t i = 0; i < parts.size();) {
        if (Overlap(parts[i], part)) {
            part = Union(parts[i], part);
            parts.erase(parts.begin() + ptrdiff_t(i));
            i = 0; // the grown part may reach ones already passed
        } else {
            ++i;
        }
    }
    parts.push_back(part);
    if (parts.size() <= kMaxParts)
        return;
    size_t bestA = 0, bestB = 1;
    int64_t bestGrowth = std::numeric_limits<int64_t>::max();
    for (size_t a = 0; a < parts.size(); ++a)
        for (size_t b = a + 1; b < parts.size(); ++b) {
            // The pixels a merge would add that neither part has: two 10x10 parts with a gap of 2
            // columns give 220 - 100 - 100 = 20.
            const int64_t growth = Union(parts[a], parts[b]).Area() - parts[a].Area() - parts[b].Area();
            if (growth < bestGrowth) {
                bestGrowth = growth;
                bestA = a;
                bestB = b;
            }
        }
    const raster::Rect merged = Union(parts[bestA], parts[bestB]);
    // bestB is the larger index, so erasing it first leaves bestA valid.
    parts.erase(parts.begin() + ptrdiff_t(bestB));
    parts.erase(parts.begin() + ptrdiff_t(bestA));
    // The merged rectangle may overlap other parts, so it goes through the overlap search again.
    // The list is two shorter by now, so the nested call stays within kMaxParts.
    AddPart(parts, merged);
}

std::vector<raster::Rect> ChangedParts(std::vector<RecordedCommand>& before,
                                       std::vector<RecordedCommand>& after, const MeasureBounds& boundsOf) {
    std::vector<raster::Rect> parts;
    const auto match = [](const RecordedCommand& from, RecordedCommand& to) {
        if (!SameCommand(from, to))
            return false;
        if (from.bounded && !to.bounded) {
            to.bounds = from.bounds;
            to.bounded = true;
        }
        return true;
    };
    const auto unmatched = [&](RecordedCommand& a, RecordedCommand& b) {
        // Both places count: the old pixels have to go and the new ones have to appear.
        AddPart(parts, boundsOf(a));
        AddPart(parts, boundsOf(b));
    };
    if (before.size() == after.size()) {
        for (size_t i = 0; i < after.size(); ++i)
            if (!match(before[i], after[i]))
                unmatched(before[i], after[i]);
        return parts;
    }
    const size_t shorter = std::min(before.size(), after.size());
    size_t start = 0;
    while (start < shorter && match(before[start], after[start]))
        ++start;
    size_t end = 0;
    // The limit keeps a command from being matched from both ends: with A A before and A A A
    // after, start is 2, end stays 0 and the third A is left as changed.
    while (end < shorter - start && match(before[before.size() - 1 - end], after[after.size() - 1 - end]))
        ++end;
    for (size_t i = start; i < before.size() - end; ++i)
        AddPart(parts, boundsOf(before[i]));
    for (size_t i = start; i < after.size() - end; ++i)
        AddPart(parts, boundsOf(after[i]));
    return parts;
}

} // namespace d3d9
