/*
 * Draws a line as one pixel per step along its longer axis. DrawLine chooses the span function
 * once, then interpolates position, depth, texture coordinates and colour for each pixel and hands
 * them over as a row one pixel wide. A line with an invalid or far-off end is dropped whole, while
 * depth and texel limits are tested pixel by pixel.
 */
#include "platform/d3d9/raster/line.h"

#include <algorithm>
#include <cmath>

#include "platform/d3d9/raster/pixel_math.h"

namespace raster {

namespace {

constexpr double kMaxCoordinate = 1 << 20;
// 2^40 texels times the 65536 of the fixed-point step is 2^56, which still fits an int64_t.
constexpr double kMaxTexel = double(int64_t(1) << 40);

// Index of the pixel whose centre is nearest to c, ties going down.
int64_t PixelIndex(double c) {
    // Pixel centres lie on whole numbers: 2.5 gives 2 and 2.6 gives 3.
    return int64_t(std::ceil(c - 0.5));
}

double Lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

} // namespace

void DrawLine(const DrawSetup& setup, const ScreenVertex& a, const ScreenVertex& b) {
    if (!a.valid || !b.valid || setup.bounds.Empty())
        return;
    for (const ScreenVertex* p : {&a, &b})
        if (std::abs(p->x) > kMaxCoordinate || std::abs(p->y) > kMaxCoordinate)
            return;
    const double dx = b.x - a.x, dy = b.y - a.y;
    if (dx == 0 && dy == 0)
        return;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const double major0 = xMajor ? a.x : a.y, major1 = xMajor ? b.x : b.y;
    // Leaving out the last pixel keeps joined lines from drawing the shared one twice. From 0 to 4
    // the pixels are 0 to 3, from 4 to 0 they are 4 to 1; ends that round to the same pixel draw
    // nothing.
    const int64_t first = PixelIndex(major0), last = PixelIndex(major1); // last is excluded
    if (first == last)
        return;
    const int64_t step = last > first ? 1 : -1;
    const Rect& bounds = setup.bounds;
    const int64_t clipLo = xMajor ? bounds.left : bounds.top, clipHi = xMajor ? bounds.right : bounds.bottom;

    SpanContext context = setup.context;
    // With equal end colours the single diffuse value is enough; the general path interpolates
    // regardless.
    const bool gouraud = a.colour != b.colour || setup.general;
    context.diffuse = a.colour;
    const SpanFn span = SelectSpan(PrimitiveFeatures(setup, gouraud, a.colour, setup.sampler.magFilter));

    // Only the part of the run inside the bounds is walked.
    const int64_t lo = std::max(step > 0 ? first : last + 1, clipLo);
    const int64_t hi = std::min(step > 0 ? last - 1 : first, clipHi - 1);
    for (int64_t m = lo; m <= hi; ++m) {
        // The first centre can lie just before the end point: a line from 0.4 to 4 starts at pixel
        // 0, where t would be about -0.11 and the values would run past those of the end.
        const double t = std::clamp((double(m) - major0) / (major1 - major0), 0.0, 1.0);
        const double minor = xMajor ? Lerp(a.y, b.y, t) : Lerp(a.x, b.x, t);
        // Ties go up here, unlike in PixelIndex: 2.5 gives 3.
        const int64_t n = int64_t(std::floor(minor + 0.5));
        const int64_t px = xMajor ? m : n, py = xMajor ? n : m;
        if (px < bounds.left || px >= bounds.right || py < bounds.top || py >= bounds.bottom)
            continue;
        const double zClip = Lerp(a.zClip, b.zClip, t);
        if (zClip < 0 || zClip > 1)
            continue;
        const double s = TexelS(context, Lerp(a.u, b.u, t)), tt = TexelT(context, Lerp(a.v, b.v, t));
        if (std::abs(s) > kMaxTexel || std::abs(tt) > kMaxTexel)
            continue;
        SpanRow row{int(py), int(px), int(px) + 1, {}};
        SpanStart& start = row.start;
        // Texel positions and colours are 16.16 fixed point: 1.5 becomes 98304.
        start.s = int64_t(std::llround(s * 65536.0));
        start.t = int64_t(std::llround(tt * 65536.0));
        start.z = float(Lerp(a.z, b.z, t));
        for (int k = 0; k < 4; ++k) {
            // The channels go from the top byte down, so alpha comes first, at index 0.
            const int shift = 24 - 8 * k;
            start.colour[k] =
                int32_t(std::llround(Lerp(Channel(a.colour, shift), Channel(b.colour, shift), t) * 65536.0));
        }
        span(context, &row, 1);
    }
}

} // namespace raster
