#include "platform/d3d9/raster/triangle.h"

#include <algorithm>
#include <cmath>
#include <optional>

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
    // Left unset until assigned: the walkers' array costs nothing to make.
    EdgeWalker() = default;

    EdgeWalker(const Edge& e, int64_t firstRow) {
        // E(px) = dx * (py*256 - y0) - dy * (px*256 - x0) >= bias  <=>  dy*256 * px <= k
        const int64_t a = e.dy * 256;
        kind_ = a > 0 ? Kind::Upper : a < 0 ? Kind::Lower : Kind::Flat;
        const int64_t k = e.dx * (firstRow * 256 - e.y0) + e.dy * e.x0 - e.bias;
        const int64_t step = e.dx * 256;
        d_ = 1;
        r_ = stepR_ = 0;
        if (kind_ == Kind::Flat) {
            q_ = k;
            stepQ_ = step;
            return;
        }
        d_ = a > 0 ? a : -a;
        q_ = FloorDiv(k, d_);
        r_ = k - q_ * d_;
        // A vertical edge has no step: no division for it.
        stepQ_ = step == 0 ? 0 : FloorDiv(step, d_);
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

    // An edge across the rows (not horizontal) whose bound is the same in every row: a vertical one.
    bool Steady() const { return kind_ != Kind::Flat && stepQ_ == 0 && stepR_ == 0; }

    // A horizontal edge keeps the rows from firstRow on where k >= 0, k growing by its step per row:
    // narrows [begin, end) to them.
    void LimitRows(int64_t firstRow, int64_t& begin, int64_t& end) const {
        if (stepQ_ > 0)
            begin = std::max(begin, firstRow + CeilDiv(-q_, stepQ_));
        else if (stepQ_ < 0)
            end = std::min(end, firstRow + FloorDiv(q_, -stepQ_) + 1);
        else if (q_ < 0)
            end = begin;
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
    int64_t d_, q_, r_, stepQ_, stepR_;
};

struct Snapped {
    int64_t x, y;
};

// The nearest integer, halves away from zero (llround) without a library call; |v| < 2^52.
int64_t RoundHalfAway(double v) {
    const int64_t i = int64_t(v);
    const double fraction = v - double(i); // exact
    return fraction >= 0.5 ? i + 1 : fraction <= -0.5 ? i - 1 : i;
}

bool Snap(const ScreenVertex& v, Snapped& out) {
    if (!v.valid || !(std::abs(v.x) <= kMaxCoordinate) || !(std::abs(v.y) <= kMaxCoordinate))
        return false;
    out = {RoundHalfAway(v.x * 256.0), RoundHalfAway(v.y * 256.0)};
    return true;
}

int64_t Area(const Snapped& a, const Snapped& b, const Snapped& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Nearest 16.16 value (ties upwards), without a library call.
int64_t ToFixed16(double v) {
    const double t = v * 65536.0 + 0.5;
    const int64_t i = int64_t(t);
    return double(i) > t ? i - 1 : i;
}

// Whether the texel coordinates of a triangle's vertices are small enough to be drawn.
bool TexelsInRange(const DrawSetup& setup, const ScreenVertex& a, const ScreenVertex& b,
                   const ScreenVertex& c) {
    for (const ScreenVertex* q : {&a, &b, &c})
        if (std::abs(TexelS(setup.context, q->u)) > kMaxTexel ||
            std::abs(TexelT(setup.context, q->v)) > kMaxTexel)
            return false;
    return true;
}

bool Culled(Cull cull, bool clockwise) {
    return (cull == Cull::Clockwise && clockwise) || (cull == Cull::CounterClockwise && !clockwise);
}

// Draws the rows of a convex polygon given by its edges (inside on their positive side).
void DrawRows(const DrawSetup& setup, const Planes& planes, const Edge* edges, int edgeCount, int64_t minY,
              int64_t maxY) {
    const Rect& bounds = setup.bounds;
    const int64_t firstRow = std::max<int64_t>(bounds.top, CeilDiv(minY, 256));
    int64_t rowBegin = firstRow, rowEnd = std::min<int64_t>(bounds.bottom, FloorDiv(maxY, 256) + 1);
    if (rowBegin >= rowEnd || bounds.left >= bounds.right)
        return;
    // Horizontal edges only bound the rows, vertical ones bound every row alike; the others are walked
    // down the rows.
    for (int e = 0; e < edgeCount; ++e)
        if (edges[e].dy == 0)
            EdgeWalker(edges[e], firstRow).LimitRows(firstRow, rowBegin, rowEnd);
    if (rowBegin >= rowEnd)
        return;
    int64_t steadyLo = bounds.left, steadyHi = bounds.right;
    EdgeWalker walkers[4];
    int walked = 0;
    for (int e = 0; e < edgeCount; ++e) {
        if (edges[e].dy == 0)
            continue;
        const EdgeWalker walker(edges[e], rowBegin);
        if (walker.Steady())
            walker.Clip(steadyLo, steadyHi);
        else
            walkers[walked++] = walker;
    }

    SpanContext context = setup.context;
    if (planes.gouraud)
        for (int k = 0; k < 4; ++k)
            context.dColour[k] = int32_t(ToFixed16(planes.colour[k].dx));
    context.diffuse = planes.diffuse;
    context.ds = ToFixed16(planes.s.dx);
    context.dt = ToFixed16(planes.t.dx);
    context.dz = float(planes.z.dx);
    const unsigned features = PrimitiveFeatures(setup, planes.gouraud, planes.diffuse, planes.filter);

    // Values of a row are taken at its reference column and stepped from there, so that they do not
    // depend on where a span starts (two triangles meeting in a row give what one span would). The
    // column's part of each value is the same for every row. The clip's column, not the bounds': a draw
    // limited to a part of it gives the same values there.
    const int64_t ref = setup.clip.left;
    const double x = double(ref);
    const double sColumn = planes.AtColumn(planes.s, x), tColumn = planes.AtColumn(planes.t, x),
                 zColumn = planes.AtColumn(planes.z, x);
    const double zClipColumn = planes.AtColumn(planes.zClip, 0);
    // Without a step down the rows (unrotated pictures), s is the same in every row: the step adds a zero.
    const bool sSteady = planes.s.dy == 0.0;
    const int64_t sRow = ToFixed16(planes.AtRow(sColumn, planes.s, rowBegin));
    double colourColumn[4] = {0, 0, 0, 0};
    if (planes.gouraud)
        for (int k = 0; k < 4; ++k)
            colourColumn[k] = planes.AtColumn(planes.colour[k], x);
    // An axis-aligned rectangle (no edge walked) whose rows differ in t only: one call for many rows.
    if (walked == 0 && !planes.needsZClip && !planes.gouraud && sSteady && planes.z.dy == 0.0 &&
        steadyLo < steadyHi)
        if (const RectFn rect = SelectRect(features)) {
            const int64_t offset = steadyLo - ref;
            SpanRect rows;
            rows.x0 = int(steadyLo);
            rows.x1 = int(steadyHi);
            rows.start.s = sRow + context.ds * offset;
            rows.start.z = float(planes.AtRow(zColumn, planes.z, rowBegin));
            rows.start.zIndex = int(offset);
            constexpr int kRows = 64;
            int64_t t[kRows];
            rows.t = t;
            for (int y0 = int(rowBegin); y0 < int(rowEnd); y0 += kRows) {
                rows.y0 = y0;
                rows.y1 = int(std::min<int64_t>(rowEnd, y0 + kRows));
                for (int py = y0; py < rows.y1; ++py)
                    t[py - y0] = ToFixed16(planes.AtRow(tColumn, planes.t, py)) + context.dt * offset;
                rect(context, rows);
            }
            return;
        }
    const SpanFn span = SelectSpan(features);
    // Rows are drawn in batches, each in one call.
    constexpr int kBatch = 16;
    SpanRow batch[kBatch];
    int batched = 0;
    for (int py = int(rowBegin); py < int(rowEnd); ++py) {
        int64_t lo = steadyLo, hi = steadyHi;
        for (int e = 0; e < walked; ++e) {
            walkers[e].Clip(lo, hi);
            walkers[e].NextRow();
        }
        if (planes.needsZClip && lo < hi) {
            // The near and far planes: keep the centres with 0 <= zClip <= 1.
            const double zClip = planes.AtRow(zClipColumn, planes.zClip, py);
            const double dz = planes.zClip.dx;
            if (dz == 0) {
                if (zClip < 0 || zClip > 1)
                    continue;
            } else {
                double first = (0 - zClip) / dz, last = (1 - zClip) / dz;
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
        const int64_t offset = lo - ref;
        SpanRow& row = batch[batched++];
        row = {py, int(lo), int(hi), {}};
        SpanStart& start = row.start;
        start.s = (sSteady ? sRow : ToFixed16(planes.AtRow(sColumn, planes.s, py))) + context.ds * offset;
        start.t = ToFixed16(planes.AtRow(tColumn, planes.t, py)) + context.dt * offset;
        start.z = float(planes.AtRow(zColumn, planes.z, py));
        start.zIndex = int(offset);
        if (planes.gouraud)
            for (int k = 0; k < 4; ++k)
                start.colour[k] = int32_t(ToFixed16(planes.AtRow(colourColumn[k], planes.colour[k], py)) +
                                          int64_t(context.dColour[k]) * offset);
        if (batched == kBatch) {
            span(context, batch, batched);
            batched = 0;
        }
    }
    if (batched > 0)
        span(context, batch, batched);
}

bool NearlyEqual(double a, double b) {
    return std::abs(a - b) <= 1e-9 * (1.0 + std::abs(a) + std::abs(b));
}

} // namespace

std::optional<Planes> MakePlanes(const DrawSetup& setup, const ScreenVertex& a, const ScreenVertex& b,
                                 const ScreenVertex& c, bool gouraud) {
    Snapped p[3];
    if (!Snap(a, p[0]) || !Snap(b, p[1]) || !Snap(c, p[2]))
        return std::nullopt;
    const int64_t area = Area(p[0], p[1], p[2]);
    if (area == 0)
        return std::nullopt;
    if (!TexelsInRange(setup, a, b, c))
        return std::nullopt;
    const SpanContext& context = setup.context;
    const double x1 = (p[1].x - p[0].x) / 256.0, y1 = (p[1].y - p[0].y) / 256.0;
    const double x2 = (p[2].x - p[0].x) / 256.0, y2 = (p[2].y - p[0].y) / 256.0;
    const double det = double(area) / 65536.0;
    const auto solve = [&](double a0, double a1, double a2) {
        const double d1 = a1 - a0, d2 = a2 - a0;
        return Plane{a0, (d1 * y2 - d2 * y1) / det, (d2 * x1 - d1 * x2) / det};
    };
    Planes planes;
    planes.ox = p[0].x / 256.0;
    planes.oy = p[0].y / 256.0;
    planes.s = solve(TexelS(context, a.u), TexelS(context, b.u), TexelS(context, c.u));
    planes.t = solve(TexelT(context, a.v), TexelT(context, b.v), TexelT(context, c.v));
    planes.z = solve(a.z, b.z, c.z);
    planes.zClip = solve(a.zClip, b.zClip, c.zClip);
    planes.gouraud = gouraud || setup.general;
    if (planes.gouraud)
        for (int k = 0; k < 4; ++k) {
            const int shift = 24 - 8 * k;
            planes.colour[k] =
                solve(Channel(a.colour, shift), Channel(b.colour, shift), Channel(c.colour, shift));
        }
    planes.diffuse = a.colour;
    // Magnified when a pixel step covers at most one texel.
    const Plane &s = planes.s, &t = planes.t;
    const double rho = std::max(s.dx * s.dx + t.dx * t.dx, s.dy * s.dy + t.dy * t.dy);
    planes.filter = rho <= 1.0 + 1e-9 ? setup.sampler.magFilter : setup.sampler.minFilter;
    return planes;
}

void DrawTriangle(const DrawSetup& setup, Cull cull, const ScreenVertex& a, const ScreenVertex& b,
                  const ScreenVertex& c, bool flip, const Planes* shared) {
    Snapped p[3];
    if (setup.bounds.Empty() || !Snap(a, p[0]) || !Snap(b, p[1]) || !Snap(c, p[2]))
        return;
    int64_t area = Area(p[0], p[1], p[2]);
    if (area == 0)
        return;
    // With y down, a positive area is a clockwise triangle on screen.
    if (Culled(cull, (area > 0) != flip))
        return;
    std::optional<Planes> own;
    if (!shared) {
        own = MakePlanes(setup, a, b, c, a.colour != b.colour || a.colour != c.colour);
        if (!own)
            return;
    }
    const ScreenVertex* v[3] = {&a, &b, &c};
    if (area < 0) {
        std::swap(v[1], v[2]);
        std::swap(p[1], p[2]);
    }
    const bool needsZClip =
        std::any_of(v, v + 3, [](const ScreenVertex* q) { return q->zClip < 0 || q->zClip > 1; });
    Planes planes = shared ? *shared : *own;
    planes.needsZClip = planes.needsZClip || needsZClip;
    const Edge edges[3] = {MakeEdge(p[0].x, p[0].y, p[1].x, p[1].y), MakeEdge(p[1].x, p[1].y, p[2].x, p[2].y),
                           MakeEdge(p[2].x, p[2].y, p[0].x, p[0].y)};
    DrawRows(setup, planes, edges, 3, std::min({p[0].y, p[1].y, p[2].y}), std::max({p[0].y, p[1].y, p[2].y}));
}

bool IsParallelogram(const ScreenVertex v[4]) {
    Snapped p[4];
    for (int i = 0; i < 4; ++i)
        if (!Snap(v[i], p[i]))
            return false;
    if (p[3].x != p[1].x + p[2].x - p[0].x || p[3].y != p[1].y + p[2].y - p[0].y)
        return false;
    const auto affine = [&](auto get) { return NearlyEqual(get(v[3]), get(v[1]) + get(v[2]) - get(v[0])); };
    if (!affine([](const ScreenVertex& q) { return q.u; }) ||
        !affine([](const ScreenVertex& q) { return q.v; }) ||
        !affine([](const ScreenVertex& q) { return q.z; }) ||
        !affine([](const ScreenVertex& q) { return q.zClip; }))
        return false;
    for (int shift = 0; shift < 32; shift += 8)
        if (int(Channel(v[3].colour, shift)) != int(Channel(v[1].colour, shift)) +
                                                    int(Channel(v[2].colour, shift)) -
                                                    int(Channel(v[0].colour, shift)))
            return false;
    return true;
}

Rect RectangleInterior(const DrawSetup& setup, Cull cull, const ScreenVertex v[4]) {
    Snapped p[4];
    for (int i = 0; i < 4; ++i)
        if (!Snap(v[i], p[i]))
            return {};
    const bool columnsFirst = p[1].x == p[0].x && p[2].y == p[0].y && p[3].x == p[2].x && p[3].y == p[1].y;
    const bool rowsFirst = p[1].y == p[0].y && p[2].x == p[0].x && p[3].x == p[1].x && p[3].y == p[2].y;
    const int64_t area = Area(p[0], p[1], p[2]);
    // MakePlanes succeeds for these corners when their texel coordinates are in range.
    if (!(columnsFirst || rowsFirst) || area == 0 || Culled(cull, area > 0) ||
        !TexelsInRange(setup, v[0], v[1], v[2]))
        return {};
    // Centres on an edge are left out, whichever triangle or rule would own them.
    const int64_t left = std::min(p[0].x, p[3].x), right = std::max(p[0].x, p[3].x);
    const int64_t top = std::min(p[0].y, p[3].y), bottom = std::max(p[0].y, p[3].y);
    const Rect inside{int(FloorDiv(left, 256) + 1), int(FloorDiv(top, 256) + 1), int(CeilDiv(right, 256)),
                      int(CeilDiv(bottom, 256))};
    const Rect drawn = Intersect(inside, setup.bounds);
    return drawn.Empty() ? Rect{} : drawn;
}

bool DrawQuad(const DrawSetup& setup, Cull cull, const ScreenVertex v[4], const Planes& planes) {
    Snapped p[4];
    for (int i = 0; i < 4; ++i) {
        if (!Snap(v[i], p[i]))
            return false;
        // A corner on a pixel centre is decided by both triangles' edges there: leave it to them.
        if ((p[i].x & 255) == 0 && (p[i].y & 255) == 0)
            return false;
    }
    const int64_t area = Area(p[0], p[1], p[2]);
    if (setup.bounds.Empty() || area == 0 || Culled(cull, area > 0))
        return true;
    // The outline of strip order 0, 1, 2, 3 is 0 -> 1 -> 3 -> 2, turned to positive area.
    const Snapped outline[4] = {p[0], area > 0 ? p[1] : p[2], p[3], area > 0 ? p[2] : p[1]};
    Edge edges[4];
    for (int i = 0; i < 4; ++i)
        edges[i] = MakeEdge(outline[i].x, outline[i].y, outline[(i + 1) % 4].x, outline[(i + 1) % 4].y);
    Planes quad = planes;
    quad.needsZClip = std::any_of(v, v + 4, [](const ScreenVertex& q) { return q.zClip < 0 || q.zClip > 1; });
    DrawRows(setup, quad, edges, 4, std::min({p[0].y, p[1].y, p[2].y, p[3].y}),
             std::max({p[0].y, p[1].y, p[2].y, p[3].y}));
    return true;
}

} // namespace raster
