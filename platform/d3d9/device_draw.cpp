// Bound objects, DrawPrimitive and the recorded commands: the device's states become the core's once per
// draw.
#include "platform/d3d9/device.h"

#include <utility>

#include "platform/d3d9/frame_cover.h"
#include "platform/d3d9/fvf.h"
#include "platform/d3d9/raster/clear.h"
#include "platform/d3d9/raster/rasterizer.h"
#include "platform/d3d9/texture.h"
#include "platform/d3d9/vertex_buffer.h"

namespace d3d9 {

namespace {

raster::Matrix ToRaster(const D3DMATRIX& m) {
    raster::Matrix out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out.m[r][c] = m.m[r][c];
    return out;
}

raster::ColourF ToRaster(const D3DCOLORVALUE& c) {
    return {c.r, c.g, c.b, c.a};
}

// Relies on raster::Compare keeping the order of the D3DCMP values from zero up: D3DCMP_LESSEQUAL
// is 4 and becomes 3. SetRenderState refuses values outside that run.
raster::Compare ToCompare(DWORD v) {
    return raster::Compare(v - D3DCMP_NEVER);
}

// IsBlend lets four factors in, so the default case stands for D3DBLEND_ONE.
raster::BlendFactor ToBlend(DWORD v) {
    switch (v) {
    case D3DBLEND_ZERO:
        return raster::BlendFactor::Zero;
    case D3DBLEND_SRCALPHA:
        return raster::BlendFactor::SrcAlpha;
    case D3DBLEND_INVSRCALPHA:
        return raster::BlendFactor::InvSrcAlpha;
    default:
        return raster::BlendFactor::One;
    }
}

raster::Filter ToFilter(DWORD v) {
    return v == D3DTEXF_LINEAR ? raster::Filter::Linear : raster::Filter::Point;
}

raster::Address ToAddress(DWORD v) {
    return v == D3DTADDRESS_CLAMP ? raster::Address::Clamp : raster::Address::Wrap;
}

// Same scheme as ToCompare: D3DTOP_MODULATE is 4 and becomes 3, so the order of raster::StageOp
// matters.
raster::StageOp ToOp(DWORD v) {
    return raster::StageOp(v - D3DTOP_DISABLE);
}

// D3DTA_CURRENT becomes Diffuse too: at stage 0 no earlier stage has made a colour, so the current
// one is the diffuse one.
raster::StageArg ToArg(DWORD v) {
    return v == D3DTA_TEXTURE ? raster::StageArg::Texture : raster::StageArg::Diffuse;
}

raster::Cull ToCull(DWORD v) {
    switch (v) {
    case D3DCULL_CW:
        return raster::Cull::Clockwise;
    case D3DCULL_CCW:
        return raster::Cull::CounterClockwise;
    default:
        return raster::Cull::None;
    }
}

// Leaves the texture out: Prepare adds it, and BoundsOf measures without it. A new state needs a
// line here as well as a slot, or it is stored but has no effect on drawing.
raster::State RasterState(const DeviceState& s) {
    raster::State out;
    out.world = ToRaster(s.world);
    out.view = ToRaster(s.view);
    out.projection = ToRaster(s.projection);
    out.viewport = {int(s.viewport.X),      int(s.viewport.Y), int(s.viewport.Width),
                    int(s.viewport.Height), s.viewport.MinZ,   s.viewport.MaxZ};
    out.lighting.enabled = s.render.lighting != FALSE;
    out.lighting.alphaFromVertex = s.render.diffuseMaterialSource == D3DMCS_COLOR1;
    out.lighting.emissive = ToRaster(s.material.Emissive);
    out.lighting.diffuse = ToRaster(s.material.Diffuse);
    out.cull = ToCull(s.render.cullMode);
    out.depthEnable = s.render.zEnable != D3DZB_FALSE;
    out.depthWrite = s.render.zWriteEnable != FALSE;
    out.depthFunc = ToCompare(s.render.zFunc);
    out.alphaTest = s.render.alphaTestEnable != FALSE;
    out.alphaFunc = ToCompare(s.render.alphaFunc);
    out.alphaRef = uint8_t(s.render.alphaRef);
    out.blend = s.render.alphaBlendEnable != FALSE;
    out.srcBlend = ToBlend(s.render.srcBlend);
    out.dstBlend = ToBlend(s.render.destBlend);
    out.scissorEnable = s.render.scissorTestEnable != FALSE;
    out.scissor = {int(s.scissor.left), int(s.scissor.top), int(s.scissor.right), int(s.scissor.bottom)};
    out.sampler = {ToFilter(s.sampler.minFilter), ToFilter(s.sampler.magFilter),
                   ToAddress(s.sampler.addressU), ToAddress(s.sampler.addressV)};
    out.stage.colourOp = ToOp(s.stage.colorOp);
    out.stage.colourArg1 = ToArg(s.stage.colorArg1);
    out.stage.colourArg2 = ToArg(s.stage.colorArg2);
    out.stage.alphaOp = ToOp(s.stage.alphaOp);
    out.stage.alphaArg1 = ToArg(s.stage.alphaArg1);
    out.stage.alphaArg2 = ToArg(s.stage.alphaArg2);
    out.stage.transformCoords = s.stage.textureTransformFlags == D3DTTFF_COUNT2;
    out.stage.textureMatrix = ToRaster(s.texture0);
    return out;
}

} // namespace

// Null unbinds. The new reference is taken before the old one is given up, so binding the same
// texture again cannot bring its count to zero. Recorded commands hold references of their own and
// keep their texture.
HRESULT Device::SetTexture(DWORD stage, IDirect3DBaseTexture9* texture) {
    if (stage != 0)
        return D3DERR_INVALIDCALL;
    Texture* ours = nullptr;
    if (texture) {
        ours = dynamic_cast<Texture*>(texture);
        if (!ours)
            return D3DERR_INVALIDCALL;
        ours->AddRef();
    }
    if (texture_)
        texture_->Release();
    texture_ = ours;
    return D3D_OK;
}

// Checks the call against the bound stream, then makes a command with its vertices read out and
// the states copied, so that later state calls cannot alter a draw still waiting in frame_.
HRESULT Device::DrawPrimitive(D3DPRIMITIVETYPE type, UINT startVertex, UINT primitiveCount) {
    const UINT vertexSize = FvfSize(state_.fvf);
    if (!inScene_ || !stream_ || vertexSize == 0 || state_.streamStride < vertexSize || primitiveCount == 0)
        return D3DERR_INVALIDCALL;
    uint64_t count = 0;
    switch (type) {
    case D3DPT_TRIANGLESTRIP:
        count = uint64_t(primitiveCount) + 2;
        break;
    case D3DPT_LINESTRIP:
        count = uint64_t(primitiveCount) + 1;
        break;
    default:
        return D3DERR_INVALIDCALL;
    }
    const std::vector<uint8_t>& bytes = stream_->Bytes();
    if (count > bytes.size() / vertexSize)
        return D3DERR_INVALIDCALL;
    const uint64_t first = uint64_t(state_.streamOffset) + uint64_t(startVertex) * state_.streamStride;
    // The last vertex needs its own bytes, not a full stride: 4 vertices of 24 bytes at stride 32
    // from byte 0 end at 3 * 32 + 24 = 120.
    const uint64_t end = first + (count - 1) * state_.streamStride + vertexSize;
    if (end > bytes.size())
        return D3DERR_INVALIDCALL;

    RecordedCommand command;
    command.kind =
        type == D3DPT_TRIANGLESTRIP ? RecordedCommand::Kind::Triangles : RecordedCommand::Kind::Lines;
    command.vertices = ReadVertices(state_.fvf, bytes.data() + first, state_.streamStride, size_t(count));
    command.state = state_;
    if (texture_) {
        texture_->AddRef();
        command.texture = texture_;
        command.textureContent = texture_->Content();
    }
    Record(std::move(command));
    return D3D_OK;
}

// Queues a command at the end of frame_. Its texture is told that this device has draws waiting on
// it, until ReleaseTexture takes that back.
void Device::Record(RecordedCommand command) {
    Texture* texture = command.texture;
    if (texture)
        texture->SetPendingDraws(this);
    // Under a write lock the pixels may change in ways no command accounts for, so FinishFrame
    // must not build the next frame on this one.
    if (writeLocks_ > 0)
        writtenInFrame_ = true;
    frame_.push_back(std::move(command));
    // Texels that may change before the frame ends, pixels shown while locked, or a frame without end.
    if ((texture && texture->Locked()) || locks_ > 0 || frame_.size() - drawn_ >= kMaxRecorded)
        DrawRecorded();
}

// Appends the command's screen vertices to screen_ and keeps their index, not a pointer, since a
// later resize can move the array. p.state.texture points into p itself, so p must stay where it
// is from here on.
void Device::Prepare(const RecordedCommand& command, Prepared& p) {
    p.state = RasterState(command.state);
    if (command.texture) {
        p.view = command.texture->View();
        p.state.texture = &p.view;
    }
    p.first = screen_.size();
    screen_.resize(p.first + command.vertices.size());
    raster::TransformStrip(p.state, command.vertices.data(), command.vertices.size(),
                           screen_.data() + p.first);
}

// Draws one command by itself, whole when limit is null. Anything but a clear empties screen_,
// which voids the vertices of every Prepared made before; DrawRecorded therefore sends only clears
// here while it works through a prepared run.
void Device::Draw(const RecordedCommand& command, const raster::Rect* limit) {
    if (command.kind == RecordedCommand::Kind::Clear) {
        const raster::Target target = BackBuffer();
        raster::Clear(target, limit ? raster::Intersect(command.bounds, *limit) : command.bounds,
                      command.colour, command.argb, command.depth, command.z);
        if (locks_ > 0)
            raster::SettleColour(target); // a locked surface shows the pixels at once
        return;
    }
    screen_.clear();
    Prepared p;
    Prepare(command, p);
    Draw(command, p, limit);
}

// Sets the limit or switches it off at each call, so nothing is left over from an earlier one. A
// clear must not come here: it would be drawn as a line strip.
void Device::Draw(const RecordedCommand& command, Prepared& p, const raster::Rect* limit) {
    p.state.limitEnable = limit != nullptr;
    if (limit)
        p.state.limit = *limit;
    const raster::ScreenVertex* screen = screen_.data() + p.first;
    if (command.kind == RecordedCommand::Kind::Triangles)
        raster::DrawTriangleStrip(p.state, BackBuffer(), screen, command.vertices.size());
    else
        raster::DrawLineStrip(p.state, BackBuffer(), screen, command.vertices.size());
}

// Measured on first use and kept in the command, so FinishFrame can ask again for each part at no
// cost.
const raster::Rect& Device::BoundsOf(RecordedCommand& command) {
    if (!command.bounded) {
        command.bounds = raster::DrawBounds(RasterState(command.state), BackBuffer(), command.vertices.data(),
                                            command.vertices.size());
        command.bounded = true;
    }
    return command.bounds;
}

// UncoveredParts reads command.bounds after its forward pass, so bounds still missing are filled
// in here from the same measurement.
raster::Footprint Device::FootprintOf(RecordedCommand& command, const Prepared& p, float priorLo,
                                      float priorHi) {
    const raster::Footprint footprint =
        raster::DrawFootprint(p.state, BackBuffer(), screen_.data() + p.first, command.vertices.size(),
                              command.kind == RecordedCommand::Kind::Lines, priorLo, priorHi);
    if (!command.bounded) {
        command.bounds = footprint.bounds;
        command.bounded = true;
    }
    return footprint;
}

// Nulling the pointer makes a second call do nothing, which DropRecorded needs: frame_ may still
// hold commands drawn earlier. The pending mark is cleared before Release, which may give up the
// last reference.
void Device::ReleaseTexture(RecordedCommand& command) {
    if (!command.texture)
        return;
    command.texture->SetPendingDraws(nullptr);
    command.texture->Release();
    command.texture = nullptr;
}

// Draws the commands from drawn_ on but leaves them in frame_, which FinishFrame keeps as the
// record of what is shown.
void Device::DrawRecorded() {
    if (drawn_ == frame_.size())
        return;
    const std::span<RecordedCommand> run(frame_.begin() + ptrdiff_t(drawn_), frame_.end());
    if (run.size() == 1) {
        Draw(run[0], nullptr);
    } else {
        // Each draw's states and vertices made once, for its footprint and its pixels; what later commands
        // of the run cover is left to them.
        screen_.clear();
        // Sized before the loop: growing it later would move entries whose states point at their
        // own views.
        prepared_.resize(run.size());
        for (size_t i = 0; i < run.size(); ++i)
            if (run[i].kind != RecordedCommand::Kind::Clear)
                Prepare(run[i], prepared_[i]);
        const std::vector<raster::Rect> parts = UncoveredParts(
            run, int(width_), int(height_), hasDepth_, [&](RecordedCommand& c, float lo, float hi) {
                // c is an element of run, so its distance from the start is also the index of its
                // Prepared.
                return FootprintOf(c, prepared_[size_t(&c - run.data())], lo, hi);
            });
        for (size_t i = 0; i < run.size(); ++i) {
            if (parts[i].Empty())
                continue;
            const raster::Rect* limit = parts[i] == run[i].bounds ? nullptr : &parts[i];
            if (run[i].kind == RecordedCommand::Kind::Clear)
                Draw(run[i], limit);
            else
                Draw(run[i], prepared_[i], limit);
        }
    }
    for (RecordedCommand& command : run)
        ReleaseTexture(command);
    drawn_ = frame_.size();
    AddPart(changes_, Whole());
}

// Forgets the frame without drawing the rest of it. With trusted_ false, the next FinishFrame
// draws everything instead of comparing.
void Device::DropRecorded() {
    for (RecordedCommand& command : frame_)
        ReleaseTexture(command);
    frame_.clear();
    drawn_ = 0;
    shown_.clear();
    trusted_ = false;
    writtenInFrame_ = false;
}

// Brings the back buffer up to the recorded frame. The changed parts can be worked out only if the
// buffer still holds shown_, nothing of the new frame is drawn yet, and the frame opens with a
// full clear, so that no older pixel shows through. Otherwise the whole area counts as changed.
void Device::FinishFrame() {
    std::vector<raster::Rect> parts;
    int64_t changed = 0;
    if (trusted_ && drawn_ == 0 && StartsWithFullClear(frame_, int(width_), int(height_), hasDepth_)) {
        parts = ChangedParts(shown_, frame_,
                             [this](RecordedCommand& c) -> const raster::Rect& { return BoundsOf(c); });
        for (const raster::Rect& part : parts)
            changed += part.Area();
    } else {
        changed = Whole().Area();
    }
    // Past half the target, one pass over it all costs less than a pass per part.
    if (changed * 2 <= Whole().Area()) {
        // Each part replays, in order, the commands that touch it, the clear included, because a
        // blended draw needs what the earlier ones left there. On a 640 x 480 target, changes of
        // up to 153600 of the 307200 pixels are drawn this way; with no parts nothing is drawn.
        for (const raster::Rect& part : parts) {
            for (RecordedCommand& command : frame_)
                if (!raster::Intersect(BoundsOf(command), part).Empty())
                    Draw(command, &part);
            AddPart(changes_, part);
        }
        for (RecordedCommand& command : frame_)
            ReleaseTexture(command);
    } else {
        DrawRecorded();
    }
    // Both paths have released the textures by now, so shown_ keeps none of them alive.
    shown_.swap(frame_);
    frame_.clear();
    drawn_ = 0;
    trusted_ = !writtenInFrame_;
    writtenInFrame_ = false;
}

std::vector<raster::Rect> Device::TakeChanges() {
    std::vector<raster::Rect> changes;
    changes.swap(changes_);
    return changes;
}

HRESULT Device::SetFVF(DWORD fvf) {
    if (FvfSize(fvf) == 0)
        return D3DERR_INVALIDCALL;
    state_.fvf = fvf;
    return D3D_OK;
}

HRESULT Device::GetFVF(DWORD* fvf) {
    if (!fvf)
        return D3DERR_INVALIDCALL;
    *fvf = state_.fvf;
    return D3D_OK;
}

// Swaps references in the same order as SetTexture. Offset and stride are in bytes and are stored
// unchecked, even with a null buffer; DrawPrimitive holds them against the vertex size and the
// buffer.
HRESULT Device::SetStreamSource(UINT stream, IDirect3DVertexBuffer9* buffer, UINT offset, UINT stride) {
    if (stream != 0)
        return D3DERR_INVALIDCALL;
    VertexBuffer* ours = nullptr;
    if (buffer) {
        ours = dynamic_cast<VertexBuffer*>(buffer);
        if (!ours)
            return D3DERR_INVALIDCALL;
        ours->AddRef();
    }
    if (stream_)
        stream_->Release();
    stream_ = ours;
    state_.streamOffset = offset;
    state_.streamStride = stride;
    return D3D_OK;
}

} // namespace d3d9
