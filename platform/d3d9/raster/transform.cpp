/*
 * Turns model-space vertices into screen vertices. The constructor composes the matrices and the
 * lit colour once; the call operator then applies them to each vertex, reading the viewport,
 * lighting flags and stage through the kept reference. The State must therefore outlive the
 * transform, and a later change to its matrices or material colours needs a new one.
 */
#include "platform/d3d9/raster/transform.h"

#include <cmath>

namespace raster {

namespace {

uint32_t ToByte(float v) {
    // Written as a negation so that NaN also gives 0.
    if (!(v > 0.0f))
        return 0;
    if (v >= 1.0f)
        return 255;
    return uint32_t(std::lround(v * 255.0f));
}

} // namespace

VertexTransform::VertexTransform(const State& state) : state_(state) {
    // Composed in double so that the half-pixel offsets survive exactly.
    double wv[4][4];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += double(state.world.m[r][k]) * double(state.view.m[k][c]);
            wv[r][c] = sum;
        }
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += wv[r][k] * double(state.projection.m[k][c]);
            wvp_[r][c] = sum;
        }
    const Lighting& light = state.lighting;
    litColour_ = (ToByte(light.diffuse.a) << 24) | (ToByte(light.emissive.r) << 16) |
                 (ToByte(light.emissive.g) << 8) | ToByte(light.emissive.b);
}

ScreenVertex VertexTransform::operator()(const Vertex& in) const {
    double clip[4];
    for (int c = 0; c < 4; ++c)
        clip[c] = in.x * wvp_[0][c] + in.y * wvp_[1][c] + in.z * wvp_[2][c] + wvp_[3][c];
    ScreenVertex out;
    const double w = clip[3];
    const Viewport& vp = state_.viewport;
    // Divides without checking w: a zero or negative w is caught by `valid` at the end, so callers
    // must test that before using the position.
    const double nx = clip[0] / w, ny = clip[1] / w, nz = clip[2] / w;
    out.x = vp.x + (nx + 1.0) * vp.width * 0.5;
    // Clip space has y up and the screen y down, hence the flip: with y = 0 and height = 480, ny =
    // 1 gives 0 and ny = -1 gives 480.
    out.y = vp.y + (1.0 - ny) * vp.height * 0.5;
    out.zClip = nz;
    out.z = vp.minZ + nz * (double(vp.maxZ) - vp.minZ);

    const Lighting& light = state_.lighting;
    if (light.enabled)
        out.colour =
            light.alphaFromVertex ? (litColour_ & 0x00FFFFFFu) | (in.colour & 0xFF000000u) : litColour_;
    else
        out.colour = in.colour;

    const Stage& stage = state_.stage;
    if (stage.transformCoords) {
        const Matrix& m = stage.textureMatrix;
        out.u = double(in.u) * m.m[0][0] + double(in.v) * m.m[1][0] + m.m[2][0];
        out.v = double(in.u) * m.m[0][1] + double(in.v) * m.m[1][1] + m.m[2][1];
    } else {
        out.u = in.u;
        out.v = in.v;
    }
    // The comparison is false for a NaN w too.
    out.valid = w > 0 && std::isfinite(out.x) && std::isfinite(out.y) && std::isfinite(out.z) &&
                std::isfinite(out.u) && std::isfinite(out.v);
    return out;
}

} // namespace raster
