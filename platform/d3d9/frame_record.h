// A frame's clears and draws, kept until the frame is shown, so that only the parts of the target where
// it differs from the frame before are drawn again: outside them every pixel meets the same commands in
// the same order as before, from the same full clear on, and so keeps the value it has.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/d3d9/device_state.h"
#include "platform/d3d9/raster/types.h"

namespace d3d9 {

class Texture;

struct RecordedCommand {
    enum class Kind : uint8_t { Clear, Triangles, Lines };
    Kind kind = Kind::Clear;
    raster::Rect bounds; // the pixels it may change, once `bounded`; a clear's area
    bool bounded = false;
    // A clear's planes and values.
    bool colour = false, depth = false;
    uint32_t argb = 0;
    float z = 0;
    // A draw's states, texture and vertices.
    DeviceState state;
    Texture* texture = nullptr;  // held until the command is drawn
    uint64_t textureContent = 0; // which texels it shows; 0 without a texture
    std::vector<raster::Vertex> vertices;
};

// Whether two commands give the same pixels; textures are compared by their content.
bool SameCommand(const RecordedCommand& a, const RecordedCommand& b);

// Whether the clears the frame starts with set every pixel of a width x height target, colour and (if
// there is one) depth: then no pixel of the frame depends on what the target held before.
bool StartsWithFullClear(const std::vector<RecordedCommand>& frame, int width, int height, bool depth);

inline constexpr size_t kMaxParts = 8;

// Adds `part` to the disjoint rectangles `parts`: those it overlaps merge with it, and past kMaxParts
// the two whose merging grows least.
void AddPart(std::vector<raster::Rect>& parts, raster::Rect part);

// Gives a command its bounds (when it has none yet) and returns them.
using MeasureBounds = std::function<const raster::Rect&(RecordedCommand&)>;

// Where `after` may differ from `before`: the bounds of the commands left unmatched when the two are
// aligned (one to one when they are as long, else by their longest common start and end), as disjoint
// rectangles. A matched command of `after` takes its partner's bounds when it has none.
std::vector<raster::Rect> ChangedParts(std::vector<RecordedCommand>& before,
                                       std::vector<RecordedCommand>& after, const MeasureBounds& boundsOf);

} // namespace d3d9
