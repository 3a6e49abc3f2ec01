// Rasterising lines, polygons and ellipses into coverage masks.
#include "platform/gdi/shape_raster.h"

#include <algorithm>
#include <cairo.h>
#include <cmath>
#include <cstdlib>

#include "platform/gdi/pen.h"
#include "platform/gdi/region_shapes.h"

namespace platform::gdi {

namespace {

// Needs at least one point, as the box starts from pts[0]; the callers return early on an empty
// list.
RECT boundsOf(const std::vector<POINT>& pts, LONG grow) {
    RECT b{pts[0].x, pts[0].y, pts[0].x, pts[0].y};
    for (const POINT& p : pts) {
        b.left = std::min(b.left, p.x);
        b.top = std::min(b.top, p.y);
        b.right = std::max(b.right, p.x);
        b.bottom = std::max(b.bottom, p.y);
    }
    // The extra 1 turns the last covered column and row into exclusive ends: points (2,3) and
    // (5,3) with grow 0 give [2, 6) x [3, 4). Sums are made in long long so that they cannot wrap
    // before the clamp.
    return RECT{ClampCoord(static_cast<long long>(b.left) - grow),
                ClampCoord(static_cast<long long>(b.top) - grow),
                ClampCoord(static_cast<long long>(b.right) + grow + 1),
                ClampCoord(static_cast<long long>(b.bottom) + grow + 1)};
}

// Dash patterns of one-pixel pens, in pixels: on, off, on, off ...
std::vector<int> dashPattern(int style) {
    // An empty pattern means a solid line. The others have an even number of entries, so a gap
    // ends the pattern and the next round starts with a dash.
    switch (style) {
    case PS_DASH:
        return {18, 6};
    case PS_DOT:
        return {3, 3};
    case PS_DASHDOT:
        return {9, 6, 3, 6};
    case PS_DASHDOTDOT:
        return {9, 3, 3, 3, 3, 3};
    default:
        return {};
    }
}

// Whether step `pos` of the pattern is drawn.
bool dashOn(const std::vector<int>& pattern, int total, long long pos) {
    // total must be the sum of the pattern and not 0. In PS_DASHDOT, with total 24, step 40
    // becomes 16; less 9 and 6 that leaves 1, which falls in the third entry, index 2, so it is
    // drawn.
    long long p = pos % total;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (p < pattern[i]) return i % 2 == 0;
        p -= pattern[i];
    }
    return true;
}

// Lets cairo draw straight into the memory of a Coverage for the lifetime of this object. The
// Coverage must be sized beforehand, and must neither be resized nor go away while this exists.
struct CairoMask {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;

    explicit CairoMask(Coverage& c) {
        // The image is not copied, so the mask's stride has to be one that cairo accepts for A8.
        surface = cairo_image_surface_create_for_data(
            c.alpha.data(), CAIRO_FORMAT_A8, c.box.right - c.box.left, c.box.bottom - c.box.top, c.stride);
        cr = cairo_create(surface);
        // Without antialiasing a pixel is either fully covered or left alone, as in the masks
        // filled by hand.
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        // Moves the origin so that paths can be given in surface coordinates.
        cairo_translate(cr, -static_cast<double>(c.box.left), -static_cast<double>(c.box.top));
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
    }
    // The context goes before its surface, and the flush makes sure that pending drawing has
    // reached the mask's memory.
    ~CairoMask() {
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        cairo_surface_destroy(surface);
    }
    // A copy would destroy the same cairo objects twice.
    CairoMask(const CairoMask&) = delete;
    CairoMask& operator=(const CairoMask&) = delete;
};

// Cairo keeps coordinates in 24.8 fixed point, so paths are clipped to a little more than
// the mask before they reach it; GDI's 27-bit coordinates would overflow otherwise.
using Pt = PointF;

RECT grown(const RECT& r, LONG by) {
    return RECT{r.left - by, r.top - by, r.right + by, r.bottom + by};
}

// Liang-Barsky: the part of segment a-b inside r, or false.
bool clipSegment(Pt& a, Pt& b, const RECT& r) {
    // The segment is a + t * (b - a), and t0..t1 is the part still inside. Each side of r gives a
    // p, the speed towards that side, and a q, the distance to it. With a = (-5, 2), b = (5, 2)
    // and r = [0, 10) x [0, 10), the left side gives t = 0.5, so the result runs from (0, 2) to
    // (5, 2).
    double t0 = 0, t1 = 1, dx = b.x - a.x, dy = b.y - a.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - r.left, r.right - a.x, a.y - r.top, r.bottom - a.y};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: it lies wholly within the side or wholly beyond it.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        double t = q[i] / p[i];
        // A negative p means the segment enters across this side and raises the start; a positive
        // one means it leaves and lowers the end.
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    // Both ends are computed before either is stored, since nb still needs the old a. With t0 = 0
    // the start comes back unchanged, which strokePath tests for.
    Pt na{a.x + dx * t0, a.y + dy * t0}, nb{a.x + dx * t1, a.y + dy * t1};
    a = na;
    b = nb;
    return true;
}

} // namespace

void ThinPolyline(const std::vector<POINT>& pts, bool closed, int penStyle, const RECT& limit, Coverage& on,
                  Coverage* gaps) {
    if (pts.empty()) {
        on.Reset(RECT{0, 0, 0, 0});
        if (gaps) gaps->Reset(RECT{0, 0, 0, 0});
        return;
    }
    RECT box = IntersectRects(boundsOf(pts, 0), limit);
    on.Reset(box);
    std::vector<int> pattern = dashPattern(penStyle);
    int total = 0;
    for (int n : pattern)
        total += n;
    // A solid line has no gaps, so its gap mask is left empty.
    if (gaps) gaps->Reset(pattern.empty() ? RECT{0, 0, 0, 0} : box);
    if (on.Empty()) return;

    long long phase = 0;
    // An open line of one point has no segment and draws nothing.
    std::size_t count = closed ? pts.size() : pts.size() - 1;
    for (std::size_t k = 0; k < count; ++k) {
        POINT a = pts[k], b = pts[(k + 1) % pts.size()];
        long long dx = static_cast<long long>(b.x) - a.x, dy = static_cast<long long>(b.y) - a.y;
        long long adx = std::llabs(dx), ady = std::llabs(dy);
        long long n = std::max(adx, ady);
        // A segment without length has no steps, and n divides below.
        if (n == 0) continue;
        int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
        bool xMajor = adx >= ady;
        // Only the steps whose major coordinate lies inside the box are visited, so a line
        // thousands of pixels long costs no more than its visible part.
        long long lo = xMajor ? box.left : box.top, hi = (xMajor ? box.right : box.bottom) - 1;
        long long start = xMajor ? a.x : a.y;
        int s = xMajor ? sx : sy;
        // Step i sits at start + s * i on the major axis. This turns the inclusive range lo..hi
        // into a range of steps, with the ends swapped when the line runs backwards. With columns
        // 0..9, a start of -5 and s = 1, steps 5..14 are visible.
        long long i0 = s > 0 ? lo - start : start - hi;
        long long i1 = s > 0 ? hi - start : start - lo;
        i0 = std::max<long long>(i0, 0);
        // Step n would be the end pixel; leaving it to the next segment keeps a shared vertex from
        // being drawn by both.
        i1 = std::min<long long>(i1, n - 1);
        long long minor = xMajor ? ady : adx;
        for (long long i = i0; i <= i1; ++i) {
            // From (0,0) to (4,2), n is 4 and minor is 2, so steps 0..3 give offsets 0, 1, 1, 2.
            long long off = (2 * i * minor + n) / (2 * n); // the minor step, rounded half up
            LONG x = static_cast<LONG>(xMajor ? a.x + sx * i : a.x + sx * off);
            LONG y = static_cast<LONG>(xMajor ? a.y + sy * off : a.y + sy * i);
            // Only the major coordinate was limited above, so Set has to cope with a minor
            // coordinate outside the mask.
            if (pattern.empty() || dashOn(pattern, total, phase + i))
                on.Set(x, y);
            else if (gaps)
                gaps->Set(x, y);
        }
        // Counts the hidden steps as well, so the dashes do not shift when the limit cuts the line
        // differently.
        phase += n;
    }
}

namespace {

// Caps and joins that match no named case become round, among them the value 0 that StrokeStyle
// starts with. The miter limit is left at cairo's default.
void setStyle(cairo_t* cr, const StrokeStyle& style) {
    cairo_set_line_width(cr, style.width);
    cairo_set_line_cap(cr, style.endCap == PS_ENDCAP_FLAT     ? CAIRO_LINE_CAP_BUTT
                           : style.endCap == PS_ENDCAP_SQUARE ? CAIRO_LINE_CAP_SQUARE
                                                              : CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, style.join == PS_JOIN_MITER   ? CAIRO_LINE_JOIN_MITER
                            : style.join == PS_JOIN_BEVEL ? CAIRO_LINE_JOIN_BEVEL
                                                          : CAIRO_LINE_JOIN_ROUND);
}

// Strokes the path into `out` (already sized), clipping each segment to a window around the
// mask; segments that stay whole keep their joins.
void strokePath(const std::vector<Pt>& pts, bool closed, const StrokeStyle& style, LONG grow, Coverage& out) {
    CairoMask m(out);
    setStyle(m.cr, style);
    // The margin exceeds the line width, so the caps at cut ends fall outside the mask.
    RECT window = grown(out.box, grow);
    // Closing a path of a single point makes cairo draw a dot if the cap is round; with the other
    // caps nothing appears.
    if (pts.size() == 1) {
        cairo_move_to(m.cr, pts[0].x, pts[0].y);
        cairo_close_path(m.cr);
        cairo_stroke(m.cr);
        return;
    }
    std::size_t count = closed ? pts.size() : pts.size() - 1;
    bool open = false; // whether the path's current point is the end of the previous segment
    // Stays true while no segment has been cut or dropped.
    bool whole = true;
    for (std::size_t k = 0; k < count; ++k) {
        Pt a = pts[k], b = pts[(k + 1) % pts.size()];
        Pt ca = a, cb = b;
        if (!clipSegment(ca, cb, window)) {
            open = false;
            whole = false;
            continue;
        }
        bool startsWhole = ca.x == a.x && ca.y == a.y;
        // Continuing from the current point gives a join. A new subpath starts if either the
        // previous end or this start was cut, as a line from there would bridge the part outside
        // the window.
        if (!open || !startsWhole) cairo_move_to(m.cr, ca.x, ca.y);
        cairo_line_to(m.cr, cb.x, cb.y);
        open = cb.x == b.x && cb.y == b.y;
        whole = whole && startsWhole && open;
    }
    // The last segment already leads back to the first point; closing adds the join there in place
    // of two caps. If anything was cut, the current point may belong to another subpath, so it
    // stays open.
    if (closed && whole) cairo_close_path(m.cr);
    cairo_stroke(m.cr);
}

} // namespace

void WidePolylineF(const std::vector<PointF>& pts, bool closed, const StrokeStyle& style, const RECT& limit,
                   Coverage& out) {
    std::vector<PointF> finite;
    for (const PointF& p : pts)
        if (std::isfinite(p.x) && std::isfinite(p.y)) finite.push_back(p);
    if (finite.empty()) {
        out.Reset(RECT{0, 0, 0, 0});
        return;
    }
    // The line itself needs half its width on each side; the whole width plus 2 leaves room for
    // caps and rounding.
    LONG grow = static_cast<LONG>(std::ceil(style.width)) + 2;
    double x0 = finite[0].x, y0 = finite[0].y, x1 = x0, y1 = y0;
    for (const PointF& p : finite) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // Limits the double first, so that the cast to long long is defined.
    auto clampD = [](double v) { return ClampCoord(static_cast<long long>(std::clamp(v, -2e9, 2e9))); };
    RECT box{clampD(std::floor(x0) - grow), clampD(std::floor(y0) - grow), clampD(std::ceil(x1) + grow + 1),
             clampD(std::ceil(y1) + grow + 1)};
    out.Reset(IntersectRects(box, limit));
    if (out.Empty()) return;
    // Points are passed on as they are, without the half pixel that WidePolyline adds.
    strokePath(finite, closed, style, grow, out);
}

std::vector<PointF> RoundRectOutline(double l, double t, double r, double b, double rx, double ry) {
    std::vector<PointF> pts;
    // Radii end at half the side, so the arcs of neighbouring corners meet but do not overlap.
    rx = std::clamp(rx, 0.0, (r - l) / 2);
    ry = std::clamp(ry, 0.0, (b - t) / 2);
    // A quarter arc per corner, fine enough that its chords stay within a tenth of a pixel.
    int n = static_cast<int>(std::clamp(std::sqrt(std::max(rx, ry)) * 4, 2.0, 256.0));
    // Corner order is top right, top left, bottom left, bottom right, matching the quarter turns
    // of the angle below.
    const double cx[4] = {r - rx, l + rx, l + rx, r - rx}, cy[4] = {t + ry, t + ry, b - ry, b - ry};
    // Both ends of each arc are included, so the straight sides arise between one corner's last
    // point and the next one's first. Radii of 4 give n = 8, hence 9 points per corner and 36 in
    // all. The right side appears only when the caller closes the outline.
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= n; ++i) {
            double a = (corner + static_cast<double>(i) / n) * M_PI / 2;
            pts.push_back(PointF{cx[corner] + rx * std::cos(a), cy[corner] - ry * std::sin(a)});
        }
    return pts;
}

void WidePolyline(const std::vector<POINT>& pts, bool closed, const StrokeStyle& style, const RECT& limit,
                  Coverage& out) {
    if (pts.empty()) {
        out.Reset(RECT{0, 0, 0, 0});
        return;
    }
    LONG grow = static_cast<LONG>(std::ceil(style.width)) + 2;
    out.Reset(IntersectRects(boundsOf(pts, grow), limit));
    if (out.Empty()) return;
    std::vector<Pt> path;
    path.reserve(pts.size());
    // A point names a pixel, so half a pixel is added to reach its centre.
    for (const POINT& p : pts)
        path.push_back(Pt{p.x + 0.5, p.y + 0.5});
    strokePath(path, closed, style, grow, out);
}

void FillPolygons(const std::vector<std::vector<POINT>>& polygons, bool winding, const RECT& limit,
                  Coverage& out) {
    // One rule for drawn polygons, paths and regions: the pixels whose centres lie inside.
    std::vector<std::vector<PointF>> polys;
    for (const auto& p : polygons) {
        std::vector<PointF> f;
        for (const POINT& q : p)
            f.push_back(PointF{static_cast<double>(q.x), static_cast<double>(q.y)});
        polys.push_back(std::move(f));
    }
    // The limit goes in twice: here it saves scanning rows that cannot be seen, and in CoverageOf
    // it cuts the columns.
    CoverageOf(PolygonRegion(polys, winding, &limit), limit, out);
}

void EllipseFill(LONG l, LONG t, LONG r, LONG b, const RECT& limit, Coverage& out) {
    out.Reset(IntersectRects(RECT{l, t, r, b}, limit));
    // Corners in the wrong order are not swapped, unlike in EllipseRegion; they give no covered
    // pixels.
    if (out.Empty() || r <= l || b <= t) return;
    double cx = (static_cast<double>(l) + r) / 2, cy = (static_cast<double>(t) + b) / 2;
    double rx = (static_cast<double>(r) - l) / 2, ry = (static_cast<double>(b) - t) / 2;
    for (LONG y = out.box.top; y < out.box.bottom; ++y) {
        double v = (y + 0.5 - cy) / ry;
        double k = 1 - v * v;
        if (k < 0) continue;
        double half = rx * std::sqrt(k);
        // Pixel x is inside when its centre x + 0.5 lies within cx +- half.
        double x0 = std::ceil(cx - half - 0.5), x1 = std::floor(cx + half - 0.5);
        // Limited to the mask while still double, so the cast stays in range. Both ends are
        // inclusive, and from > to leaves the row untouched.
        LONG from = static_cast<LONG>(std::max<double>(x0, out.box.left));
        LONG to = static_cast<LONG>(std::min<double>(x1, out.box.right - 1));
        std::uint8_t* row = out.Row(y);
        for (LONG x = from; x <= to; ++x)
            row[x - out.box.left] = 255;
    }
}

void OutlineOf(const Coverage& fill, Coverage& outline) {
    // The two masks must be different objects, as fill is still read after this.
    outline.Reset(fill.box);
    if (fill.Empty()) return;
    LONG w = fill.box.right - fill.box.left, h = fill.box.bottom - fill.box.top;
    // Works in mask coordinates and treats pixels beyond the mask as uncovered. A fill cut off by
    // the mask would thus get an outline along the cut, unless the caller leaves a margin of one
    // pixel.
    auto covered = [&](LONG x, LONG y) {
        return x >= 0 && y >= 0 && x < w && y < h &&
               fill.alpha[static_cast<std::size_t>(y) * fill.stride + x] != 0;
    };
    // Diagonal neighbours do not count. In a fully covered 4 x 4 mask the outline is the 12 border
    // pixels.
    for (LONG y = 0; y < h; ++y)
        for (LONG x = 0; x < w; ++x)
            if (covered(x, y) &&
                (!covered(x - 1, y) || !covered(x + 1, y) || !covered(x, y - 1) || !covered(x, y + 1)))
                outline.alpha[static_cast<std::size_t>(y) * outline.stride + x] = 255;
}

void WideEllipse(double cx, double cy, double rx, double ry, double width, const RECT& limit, Coverage& out) {
    LONG grow = static_cast<LONG>(std::ceil(width)) + 2;
    RECT box{ClampCoord(static_cast<long long>(std::floor(cx - rx)) - grow),
             ClampCoord(static_cast<long long>(std::floor(cy - ry)) - grow),
             ClampCoord(static_cast<long long>(std::ceil(cx + rx)) + grow),
             ClampCoord(static_cast<long long>(std::ceil(cy + ry)) + grow)};
    out.Reset(IntersectRects(box, limit));
    // Checked after Reset, so a width that eats up a radius yields a mask without a stroke.
    if (out.Empty() || rx <= 0 || ry <= 0) return;
    // As a fine polygon, so that huge ellipses clip like any other path.
    double perimeter = 2 * M_PI * std::max(rx, ry);
    // About one vertex for every two pixels of the larger radius's circle: radii 50 and 20 give
    // 314 / 2, so 157 vertices.
    int n = static_cast<int>(std::clamp(perimeter / 2, 16.0, 8192.0));
    std::vector<Pt> path;
    path.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        double a = 2 * M_PI * i / n;
        path.push_back(Pt{cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    StrokeStyle style;
    style.width = width;
    strokePath(path, true, style, grow, out);
}

void Subtract(Coverage& a, const Coverage& b) {
    if (a.Empty() || b.Empty()) return;
    // Pixels outside b's box count as uncovered there, so only the overlap needs a visit.
    RECT r = IntersectRects(a.box, b.box);
    for (LONG y = r.top; y < r.bottom; ++y) {
        std::uint8_t* ra = a.Row(y);
        const std::uint8_t* rb = b.alpha.data() + static_cast<std::size_t>(y - b.box.top) * b.stride;
        for (LONG x = r.left; x < r.right; ++x)
            if (rb[x - b.box.left]) ra[x - a.box.left] = 0;
    }
}

} // namespace platform::gdi
