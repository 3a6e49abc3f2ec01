// Scan conversion of polygons, ellipses and rounded rectangles into rows of spans.
#include "platform/gdi/region_shapes.h"

#include <algorithm>
#include <cmath>

namespace platform::gdi {

namespace {

using Rows = std::vector<std::vector<std::pair<LONG, LONG>>>;

// Pixels whose centres lie in [a, b) of one row.
std::pair<LONG, LONG> centresWithin(double a, double b) {
    // Pixel x has its centre at x + 0.5, so it is at or past a when x >= a - 0.5, and ceil gives
    // the first such column; the same formula on b gives the exclusive end. For a = 1.5 and b =
    // 3.5 the result is [1, 3): centre 1.5 is in, centre 3.5 is out. The clamp comes before the
    // cast because a double beyond the range of long long has no defined conversion.
    double from = std::ceil(a - 0.5), to = std::ceil(b - 0.5);
    return {ClampCoord(static_cast<long long>(std::clamp(from, -2.0 * kCoordLimit, 2.0 * kCoordLimit))),
            ClampCoord(static_cast<long long>(std::clamp(to, -2.0 * kCoordLimit, 2.0 * kCoordLimit)))};
}

} // namespace

RectRegion PolygonRegion(const std::vector<std::vector<PointF>>& polygons, bool winding, const RECT* rows) {
    // Kept with y0 < y1; dir holds the original direction for the winding count, 1 for growing y
    // and -1 for falling y.
    struct Edge {
        double x0, y0, x1, y1;
        int dir;
    };
    std::vector<Edge> edges;
    double top = 1e300, bottom = -1e300;
    for (const auto& poly : polygons) {
        if (poly.size() < 2) continue;
        for (std::size_t i = 0; i < poly.size(); ++i) {
            PointF a = poly[i], b = poly[(i + 1) % poly.size()];
            // A vertex that is not finite takes out both edges that meet at it; the other edges
            // stay.
            if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y))
                continue;
            top = std::min({top, a.y, b.y});
            bottom = std::max({bottom, a.y, b.y});
            // A horizontal edge would divide by zero in the crossing formula below. Its end points
            // have already counted towards the bounds.
            if (a.y == b.y) continue;
            edges.push_back(a.y < b.y ? Edge{a.x, a.y, b.x, b.y, 1} : Edge{b.x, b.y, a.x, a.y, -1});
        }
    }
    if (edges.empty()) return RectRegion();
    long long y0 = static_cast<long long>(std::max(std::ceil(top - 0.5), -static_cast<double>(kCoordLimit)));
    long long y1 =
        static_cast<long long>(std::min(std::ceil(bottom - 0.5), static_cast<double>(kCoordLimit)));
    // Trimmed before the rows are allocated, so a huge polygon costs only the rows the caller
    // wants.
    if (rows) {
        y0 = std::max<long long>(y0, rows->top);
        y1 = std::min<long long>(y1, rows->bottom);
    }
    if (y1 <= y0) return RectRegion();
    Rows out(static_cast<std::size_t>(y1 - y0));
    std::vector<std::pair<double, int>> crossings;
    for (long long y = y0; y < y1; ++y) {
        double cy = static_cast<double>(y) + 0.5;
        crossings.clear();
        // An edge includes its upper end but not its lower one, so where two edges meet at a row
        // centre and run on downwards, the row is crossed once.
        for (const Edge& e : edges)
            if (cy >= e.y0 && cy < e.y1)
                crossings.emplace_back(e.x0 + (e.x1 - e.x0) * (cy - e.y0) / (e.y1 - e.y0), e.dir);
        std::sort(crossings.begin(), crossings.end());
        int count = 0;
        // The count after crossing k decides the interval up to crossing k + 1. For the square
        // (0,0) (4,0) (4,4) (0,4), row 0 crosses at 0 with dir -1 and at 4 with dir 1: the first
        // step gives -1 by winding or 1 by even-odd, inside either way, and the span is [0, 4).
        for (std::size_t k = 0; k + 1 < crossings.size(); ++k) {
            count += winding ? crossings[k].second : 1;
            bool inside = winding ? count != 0 : (count & 1) != 0;
            if (!inside) continue;
            auto span = centresWithin(crossings[k].first, crossings[k + 1].first);
            if (span.second > span.first) out[static_cast<std::size_t>(y - y0)].push_back(span);
        }
    }
    return RectRegion::FromRows(static_cast<LONG>(y0), out);
}

RectRegion PolygonRegion(const std::vector<std::vector<POINT>>& polygons, bool winding) {
    std::vector<std::vector<PointF>> f;
    for (const auto& poly : polygons) {
        std::vector<PointF> p;
        for (const POINT& q : poly)
            p.push_back(PointF{static_cast<double>(q.x), static_cast<double>(q.y)});
        f.push_back(std::move(p));
    }
    return PolygonRegion(f, winding);
}

RectRegion EllipseRegion(LONG l, LONG t, LONG r, LONG b) {
    RECT n = NormalRect(RECT{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)});
    if (RectEmpty(n)) return RectRegion();
    double cx = (static_cast<double>(n.left) + n.right) / 2, cy = (static_cast<double>(n.top) + n.bottom) / 2;
    double rx = (static_cast<double>(n.right) - n.left) / 2, ry = (static_cast<double>(n.bottom) - n.top) / 2;
    Rows rows(static_cast<std::size_t>(n.bottom - n.top));
    for (LONG y = n.top; y < n.bottom; ++y) {
        double v = (y + 0.5 - cy) / ry;
        double k = 1 - v * v;
        if (k < 0) continue;
        // For [0, 4) x [0, 4) row 0 has v = -0.75 and half = 1.32, which gives columns [1, 3); row
        // 1 has half = 1.94 and gives [0, 4).
        double half = rx * std::sqrt(k);
        // Only the first column of this span is kept; the end is replaced below.
        auto span = centresWithin(cx - half, cx + half);
        // As the drawn ellipse: a centre exactly on the edge is inside.
        span.second = static_cast<LONG>(std::floor(cx + half - 0.5)) + 1;
        if (span.second > span.first) rows[static_cast<std::size_t>(y - n.top)].push_back(span);
    }
    return RectRegion::FromRows(n.top, rows);
}

RectRegion RoundRectRegion(LONG l, LONG t, LONG r, LONG b, LONG w, LONG h) {
    RECT n = NormalRect(RECT{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)});
    if (RectEmpty(n)) return RectRegion();
    // w and h are whole widths of the corner ellipse, so they are halved to radii after being
    // limited to the sides. Their sign is ignored.
    double rx = std::min<double>(std::abs(static_cast<double>(w)), n.right - n.left) / 2;
    double ry = std::min<double>(std::abs(static_cast<double>(h)), n.bottom - n.top) / 2;
    // Without a radius on both axes there is no curve, and the division by ry below would fail.
    if (rx <= 0 || ry <= 0) return RectRegion(n);
    Rows rows(static_cast<std::size_t>(n.bottom - n.top));
    for (LONG y = n.top; y < n.bottom; ++y) {
        // dy is how far the row's centre reaches into the band of the top or bottom corners; it
        // stays 0 between them, where the row has full width.
        double c = y + 0.5, dy = 0;
        if (c < n.top + ry)
            dy = n.top + ry - c;
        else if (c > n.bottom - ry)
            dy = c - (n.bottom - ry);
        double inset = 0;
        if (dy > 0) {
            double v = dy / ry;
            if (v > 1) continue;
            inset = rx - rx * std::sqrt(1 - v * v);
        }
        // For [0, 10) x [0, 10) with w = h = 8, row 0 has dy = 3.5 and inset = 2.06, so the span
        // is [2, 8).
        std::pair<LONG, LONG> span{static_cast<LONG>(std::ceil(n.left + inset - 0.5)),
                                   static_cast<LONG>(std::floor(n.right - inset - 0.5)) + 1};
        if (span.second > span.first) rows[static_cast<std::size_t>(y - n.top)].push_back(span);
    }
    return RectRegion::FromRows(n.top, rows);
}

void CoverageOf(const RectRegion& region, const RECT& limit, Coverage& out) {
    out.Reset(IntersectRects(region.Box(), limit));
    if (out.Empty()) return;
    // Only covered pixels are written, so the mask must come out of Reset cleared.
    for (const RECT& q : region.Rects()) {
        RECT r = IntersectRects(q, out.box);
        for (LONG y = r.top; y < r.bottom; ++y)
            std::fill(out.Row(y) + (r.left - out.box.left), out.Row(y) + (r.right - out.box.left), 255);
    }
}

RectRegion FrameOf(const RectRegion& region, LONG w, LONG h) {
    // Eroding by a box is eroding by its rows and then by its columns; the widths of frames are
    // small, so every shift is taken.
    w = std::clamp<LONG>(w, 0, 1024);
    // A size of 0 or less skips the erosion on its axis; with both at 0 nothing is eroded and the
    // frame is empty.
    h = std::clamp<LONG>(h, 0, 1024);
    RectRegion inner = region;
    for (LONG d = 1; d <= w; ++d) {
        // Each shift starts from the uneroded region: shifting the shrinking result would add the
        // distances up. With w = 2 the row [0, 10) shrinks to [2, 8), leaving columns 0, 1, 8 and
        // 9 for the frame. The shorter shifts are needed too, since a narrow hole can lie between
        // a pixel and the one w columns away.
        RectRegion a = region, b = region;
        a.Offset(d, 0);
        b.Offset(-d, 0);
        inner =
            RectRegion::Combine(RectRegion::Combine(inner, a, RectRegion::Op::And), b, RectRegion::Op::And);
    }
    // The row-eroded region is fixed here as the source of the vertical shifts, for the same
    // reason.
    RectRegion columns = inner;
    for (LONG d = 1; d <= h; ++d) {
        RectRegion a = columns, b = columns;
        a.Offset(0, d);
        b.Offset(0, -d);
        inner =
            RectRegion::Combine(RectRegion::Combine(inner, a, RectRegion::Op::And), b, RectRegion::Op::And);
    }
    return RectRegion::Combine(region, inner, RectRegion::Op::Diff);
}

} // namespace platform::gdi
