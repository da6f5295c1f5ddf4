#include "platform/d3d9/raster/triangle.h"

#include <algorithm>
#include <cmath>

#include "platform/d3d9/raster/pixel_math.h"

namespace raster {

namespace {

// Beyond this many pixels from the origin a vertex is not drawn (keeps edge products inside 64 bits).
constexpr double kMaxCoordinate = 1 << 20;
// Texel coordinates beyond this are not drawn (keeps 16.16 values inside 64 bits).
constexpr double kMaxTexel = double(int64_t(1) << 40);

int64_t FloorDiv(int64_t n, int64_t d) {
    int64_t q = n / d;
    if ((n % d != 0) && ((n < 0) != (d < 0)))
        --q;
    return q;
}

int64_t CeilDiv(int64_t n, int64_t d) {
    return -FloorDiv(-n, d);
}

struct Edge {
    int64_t dx = 0, dy = 0, x0 = 0, y0 = 0;
    int64_t bias = 0; // 0 on top and left edges, which own the pixel centres lying on them
};

Edge MakeEdge(int64_t ax, int64_t ay, int64_t bx, int64_t by) {
    Edge e{bx - ax, by - ay, ax, ay, 0};
    const bool topLeft = (e.dy == 0 && e.dx > 0) || e.dy < 0;
    e.bias = topLeft ? 0 : 1;
    return e;
}

// Walks one edge down the rows: the pixel centres of a row inside the edge form a half-line, whose end
// follows floor(k / |a|) for a numerator k growing by a fixed step per row. Kept as quotient and remainder,
// so each row costs additions only and the result is exact.
class EdgeWalker {
public:
    EdgeWalker(const Edge& e, int64_t firstRow) {
        // E(px) = dx * (py*256 - y0) - dy * (px*256 - x0) >= bias  <=>  dy*256 * px <= k
        const int64_t a = e.dy * 256;
        kind_ = a > 0 ? Kind::Upper : a < 0 ? Kind::Lower : Kind::Flat;
        const int64_t k = e.dx * (firstRow * 256 - e.y0) + e.dy * e.x0 - e.bias;
        const int64_t step = e.dx * 256;
        if (kind_ == Kind::Flat) {
            q_ = k;
            stepQ_ = step;
            return;
        }
        d_ = a > 0 ? a : -a;
        q_ = FloorDiv(k, d_);
        r_ = k - q_ * d_;
        stepQ_ = FloorDiv(step, d_);
        stepR_ = step - stepQ_ * d_;
    }

    // Narrows [lo, hi) for the current row.
    void Clip(int64_t& lo, int64_t& hi) const {
        switch (kind_) {
        case Kind::Upper: // px <= floor(k / a)
            hi = std::min(hi, q_ + 1);
            break;
        case Kind::Lower: // px >= ceil(k / a) = -floor(k / -a)
            lo = std::max(lo, -q_);
            break;
        case Kind::Flat: // all or nothing: k >= 0
            if (q_ < 0)
                hi = lo;
            break;
        }
    }

    void NextRow() {
        q_ += stepQ_;
        if (kind_ == Kind::Flat)
            return;
        r_ += stepR_;
        if (r_ >= d_) {
            r_ -= d_;
            ++q_;
        }
    }

private:
    enum class Kind { Upper, Lower, Flat };
    Kind kind_;
    int64_t d_ = 1, q_ = 0, r_ = 0, stepQ_ = 0, stepR_ = 0;
};

// An attribute's plane over the screen: value(x, y) = base + dx * (x - ox) + dy * (y - oy).
struct Plane {
    double base = 0, dx = 0, dy = 0;
};

struct PlaneSolver {
    double ox, oy, x1, y1, x2, y2, det;
    Plane operator()(double a0, double a1, double a2) const {
        const double d1 = a1 - a0, d2 = a2 - a0;
        return {a0, (d1 * y2 - d2 * y1) / det, (d2 * x1 - d1 * x2) / det};
    }
    double At(const Plane& p, double x, double y) const { return p.base + p.dx * (x - ox) + p.dy * (y - oy); }
};

int64_t ToFixed16(double v) {
    return int64_t(std::llround(v * 65536.0));
}

} // namespace

void DrawTriangle(const DrawSetup& setup, Cull cull, const ScreenVertex& a, const ScreenVertex& b,
                  const ScreenVertex& c, bool flip) {
    if (!a.valid || !b.valid || !c.valid || setup.clip.Empty())
        return;
    const ScreenVertex* v[3] = {&a, &b, &c};
    int64_t X[3], Y[3];
    for (int i = 0; i < 3; ++i) {
        if (std::abs(v[i]->x) > kMaxCoordinate || std::abs(v[i]->y) > kMaxCoordinate)
            return;
        X[i] = std::llround(v[i]->x * 256.0);
        Y[i] = std::llround(v[i]->y * 256.0);
    }
    int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (Y[1] - Y[0]) * (X[2] - X[0]);
    if (area == 0)
        return;
    // With y down, a positive area is a clockwise triangle on screen.
    const bool clockwise = (area > 0) != flip;
    if ((cull == Cull::Clockwise && clockwise) || (cull == Cull::CounterClockwise && !clockwise))
        return;
    if (area < 0) {
        std::swap(v[1], v[2]);
        std::swap(X[1], X[2]);
        std::swap(Y[1], Y[2]);
        area = -area;
    }
    const Edge edges[3] = {MakeEdge(X[0], Y[0], X[1], Y[1]), MakeEdge(X[1], Y[1], X[2], Y[2]),
                           MakeEdge(X[2], Y[2], X[0], Y[0])};

    const Rect& clip = setup.clip;
    const int64_t minY = std::min({Y[0], Y[1], Y[2]}), maxY = std::max({Y[0], Y[1], Y[2]});
    const int rowBegin = int(std::max<int64_t>(clip.top, CeilDiv(minY, 256)));
    const int rowEnd = int(std::min<int64_t>(clip.bottom, FloorDiv(maxY, 256) + 1));
    if (rowBegin >= rowEnd)
        return;

    SpanContext context = setup.context;
    const PlaneSolver solve{X[0] / 256.0,          Y[0] / 256.0,          (X[1] - X[0]) / 256.0,
                            (Y[1] - Y[0]) / 256.0, (X[2] - X[0]) / 256.0, (Y[2] - Y[0]) / 256.0,
                            double(area) / 65536.0};
    const Plane s = solve(TexelS(context, v[0]->u), TexelS(context, v[1]->u), TexelS(context, v[2]->u));
    const Plane t = solve(TexelT(context, v[0]->v), TexelT(context, v[1]->v), TexelT(context, v[2]->v));
    for (int i = 0; i < 3; ++i)
        if (std::abs(TexelS(context, v[i]->u)) > kMaxTexel || std::abs(TexelT(context, v[i]->v)) > kMaxTexel)
            return;
    const Plane z = solve(v[0]->z, v[1]->z, v[2]->z);
    const Plane zClip = solve(v[0]->zClip, v[1]->zClip, v[2]->zClip);
    const bool needsZClip =
        std::any_of(v, v + 3, [](const ScreenVertex* p) { return p->zClip < 0 || p->zClip > 1; });

    const bool gouraud = a.colour != b.colour || a.colour != c.colour || setup.general;
    Plane colour[4];
    if (gouraud) {
        for (int k = 0; k < 4; ++k) {
            const int shift = 24 - 8 * k;
            colour[k] = solve(Channel(v[0]->colour, shift), Channel(v[1]->colour, shift),
                              Channel(v[2]->colour, shift));
            context.dColour[k] = int32_t(ToFixed16(colour[k].dx));
        }
    }
    context.diffuse = a.colour;
    context.ds = ToFixed16(s.dx);
    context.dt = ToFixed16(t.dx);
    context.dz = float(z.dx);

    // Magnified when a pixel step covers at most one texel.
    const double rho = std::max(s.dx * s.dx + t.dx * t.dx, s.dy * s.dy + t.dy * t.dy);
    const Filter filter = rho <= 1.0 + 1e-9 ? setup.sampler.magFilter : setup.sampler.minFilter;
    const SpanFn span = SelectSpan(PrimitiveFeatures(setup, gouraud, a.colour, filter));

    EdgeWalker walkers[3] = {EdgeWalker(edges[0], rowBegin), EdgeWalker(edges[1], rowBegin),
                             EdgeWalker(edges[2], rowBegin)};
    for (int py = rowBegin; py < rowEnd; ++py) {
        int64_t lo = clip.left, hi = clip.right;
        for (EdgeWalker& w : walkers) {
            w.Clip(lo, hi);
            w.NextRow();
        }
        if (needsZClip && lo < hi) {
            // The near and far planes: keep the centres with 0 <= zClip <= 1.
            const double row = solve.At(zClip, 0, py);
            if (zClip.dx == 0) {
                if (row < 0 || row > 1)
                    continue;
            } else {
                double first = (0 - row) / zClip.dx, last = (1 - row) / zClip.dx;
                if (first > last)
                    std::swap(first, last);
                first = std::clamp(first, double(lo), double(hi));
                last = std::clamp(last, double(lo) - 1, double(hi));
                lo = std::max<int64_t>(lo, int64_t(std::ceil(first)));
                hi = std::min<int64_t>(hi, int64_t(std::floor(last)) + 1);
            }
        }
        if (lo >= hi)
            continue;
        SpanStart start;
        const double x = double(lo);
        start.s = ToFixed16(solve.At(s, x, py));
        start.t = ToFixed16(solve.At(t, x, py));
        start.z = float(solve.At(z, x, py));
        if (gouraud)
            for (int k = 0; k < 4; ++k)
                start.colour[k] = int32_t(ToFixed16(solve.At(colour[k], x, py)));
        span(context, py, int(lo), int(hi), start);
    }
}

} // namespace raster
